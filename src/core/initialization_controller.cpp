/*
 * Starts the cloud back-end and the loading of the game scene side by side; neither waits for the
 * other. Scene progress decides when the loading view goes, while cloud readiness decides when
 * links are listened for. Links that arrive are handed on to DeepLinkController.
 */
#include "core/initialization_controller.h"

#include "core/scene_loader.h"
#include "engine/widgets/view.h"
#include "platform/cloud.h"
#include "platform/services.h"
#include "platform/untrusted_text.h"
#include "services/deep_link_controller.h"

namespace haulton {

bool InitializationController::isLoadingDone() const {
    return !view_loading.node().isActive();
}

void InitializationController::confirmPlayServices() {
    platform::services().cloud->checkDependencies([this](platform::CloudStatus status) {
        if (status != platform::CloudStatus::Available)
            return engine::log::error("The cloud back-end is not available: {0}", status);
        engine::log::info("The cloud back-end is ready");
        // Set before listening starts, so a link delivered at once already finds the back-end
        // marked as ready.
        isCloudReady = true;
        platform::services().cloud->listenForLinks([this](const std::string& link) { onDynamicLink(link); });
    });
}

// The frame that it waits is the one that shows the loading view.
engine::Routine InitializationController::loadGameScene() {
    co_await engine::nextFrame();
    // Subscribed before loading starts, so that no progress report is missed.
    sceneLoader.OnProgressChanged.subscribe(this, &InitializationController::onSceneProgressChanged);
    sceneLoader.load();
}

void InitializationController::onSceneProgressChanged(float progress) {
    // Only the final report counts, and a repeat of it does nothing once the view is no longer
    // shown.
    if (progress != 1 || !view_loading.isShown()) return;
    engine::log::info("Init - scene loading done");
    // The city takes taps while the view is still fading.
    view_loading.ignoresInput = true;
    view_loading.hide();
}

void InitializationController::onDynamicLink(const std::string& link) {
    engine::log::info("Received dynamic link {0}", platform::maskLink(link));
    engine::log::info("Cloud back-end ready: {0}", cloudReady());
    DeepLinkController::receiveLink(link);
}

} // namespace haulton
