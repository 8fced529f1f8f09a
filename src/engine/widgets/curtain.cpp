#include "engine/widgets/curtain.h"

#include "engine/world3d/camera.h"

namespace ui {
namespace {

// The world may change in the frame that asks the curtain to rise, and again in the next. What is
// still unbuilt after this long is built when it is seen.
constexpr int FewestHeldFrames = 2, MostHeldFrames = 60;

} // namespace

void Curtain::onCreate() {
    View::onCreate();
    OnShowFinished.subscribe(this, [this] { cover(true); });
}

void Curtain::onDisable() {
    View::onDisable();
    cover(false);
}

void Curtain::show(bool instantly) {
    rising = false;
    View::show(instantly);
}

void Curtain::hide(bool instantly) {
    if (!covers || instantly) {
        cover(false);
        rising = false;
        return View::hide(instantly);
    }
    rising = true;
    heldFrames = 0;
}

void Curtain::update() {
    if (!rising) return;
    const engine::Camera* camera = engine::Camera::main();
    const bool building = camera && camera->unbuilt > 0;
    if (++heldFrames < FewestHeldFrames || (building && heldFrames < MostHeldFrames)) return;
    rising = false;
    cover(false);
    View::hide();
}

void Curtain::cover(bool on) {
    if (std::exchange(covers, on) == on) return;
    if (engine::Camera* camera = engine::Camera::main()) {
        camera->covered = on;
        camera->unbuilt = 0;
    }
}

} // namespace ui
