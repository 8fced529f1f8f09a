#include "app/scenes.h"

#include "core/input_controller.h"
#include "core/pool_system.h"
#include "tutorial/tutorial_controller.h"

namespace haulton {

// The order matters: a controller may use those above it as soon as it is created.
void buildGameScene(engine::Node& scene) {
    // First, because it may delete the save.
    scene.spawn<TutorialController>("TutorialController");
    scene.spawn<PoolSystem>("PoolSystem");
    // A drag pans pixel by pixel for as long as it lasts.
    scene.spawn<InputController>(
        "InputController",
        InputController::Options{.continuousSwipe = true, .controlProfiles = {{ControlMode::Swipe, 0.5f, 0.5f}}});

    // Services

    // Goods

    // Missions, then the world, which sets up each map's missions

    // Vehicles

    // Shop and rewards

    // The hub, after everything that it calls

    // Screens
}

} // namespace haulton
