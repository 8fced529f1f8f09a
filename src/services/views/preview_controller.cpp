#include "services/views/preview_controller.h"

#include "engine/scene/engine.h"
#include "engine/widgets/image.h"
#include "platform/camera.h"
#include "platform/services.h"
#include "ui/popup_ui_controller.h"

namespace haulton {
namespace {

constexpr double SecondsBetweenPictures = 0.05;
// A camera that is still starting reports a placeholder no wider than this.
constexpr int PlaceholderWidth = 100;

platform::Camera& camera() {
    return *platform::services().camera;
}

} // namespace

void PreviewController::StartWork() {
    if (!camera().hasPermission()) {
        const auto request = [] { camera().requestPermission(); };
        PopupUIController::Instance->showPopupDoubleBtn2("qr_permission", "qr_permissionMessage", "ok", request,
                                                         request);
        return callEvery(0, 1, &PreviewController::checkPermission);
    }
    cancelCall(&PreviewController::checkPermission);
    if (!camera().isPlaying() && !camera().start()) return onNoCamera();
    callEvery(0, SecondsBetweenPictures, &PreviewController::showPicture);
    onStartedWork();
}

void PreviewController::StopWork() {
    cancelCalls();
    camera().stop();
    shown = nullptr;
    if (rawimg) rawimg->setSprite({});
}

void PreviewController::checkPermission() {
    if (camera().hasPermission()) StartWork();
}

void PreviewController::showPicture() {
    const auto frame = camera().latestFrame();
    if (!rawimg || !frame || frame == shown || frame->width <= PlaceholderWidth) return;
    const bool isFirst = !std::exchange(shown, frame);
    rawimg->setPixels({frame->width, frame->height}, frame->rgba);
    if (isFirst) fitPicture();
}

void PreviewController::fitPicture() {
    const int degrees = camera().rotationDegrees();
    rawimg->node().rotation = glm::angleAxis(glm::radians(static_cast<float>(degrees)), engine::Vec3(0, 0, 1));
    rawimg->node().scale.y = camera().isMirroredVertically() ? -1.f : 1.f;

    // A phone's camera gives a wide picture, which stands on its side on a tall screen: there the
    // smaller ratio, swapped below, is the picture's own shape. An image draws its picture whole,
    // so a shape that is not the picture's only makes it smaller.
    const auto [shorter, longer] = std::minmax(shown->width, shown->height);
    const float wide = static_cast<float>(longer) / static_cast<float>(shorter);
    const bool isLandscape = engine::screen().size.x > engine::screen().size.y;
    const float width = sizeDeltaY * (isLandscape ? wide : 1 / wide);
    const bool onItsSide = degrees % 180 != 0;
    rawimg->changeLayout().size = onItsSide ? ui::Vec2(sizeDeltaY, width) : ui::Vec2(width, sizeDeltaY);
}

} // namespace haulton
