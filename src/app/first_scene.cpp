#include "app/scenes.h"

#include "core/initialization_controller.h"
#include "core/platform_settings.h"
#include "core/scene_loader.h"
#include "core/views/loading_view.h"

namespace haulton {

void buildFirstScene(engine::Node& scene) {
    scene.spawn<PlatformSettings>("PlatformSettings");

    auto& loader = scene.spawn<SceneLoader>("SceneLoader", buildGameScene);
    scene.spawn<InitializationController>("InitializationController", showLoadingView(scene), loader);
}

} // namespace haulton
