#include "app/scenes.h"

#include "core/game_controller.h"
#include "core/input_controller.h"
#include "core/pool_system.h"
#include "economy/fragment_controller.h"
#include "economy/item_controller.h"
#include "economy/manufacture_controller.h"
#include "economy/products_controller.h"
#include "economy/storage_controller.h"
#include "missions/building_missions_controller.h"
#include "missions/event_missions_controller.h"
#include "tutorial/tutorial_controller.h"
#include "world/buildings_controller.h"
#include "world/logistics_controller.h"
#include "world/maps_controller.h"
#include "world/population_controller.h"
#include "world/tax_controller.h"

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
    scene.spawn<StorageController>("StorageController");
    scene.spawn<ProductsController>("ProductsController");
    scene.spawn<ManufactureController>("ManufactureController");
    scene.spawn<FragmentController>("FragmentController");
    scene.spawn<ItemController>("ItemController");

    // Missions, then the world, which sets up each map's missions
    scene.spawn<BuildingMissionsController>("BuildingMissionsController");
    scene.spawn<EventMissionsController>("EventMissionsController");
    scene.spawn<LogisticsController>("LogisticsController");
    scene.spawn<BuildingsController>("BuildingsController");
    scene.spawn<PopulationController>("PopulationController");
    scene.spawn<TaxController>("TaxController");
    scene.spawn<MapsController>("MapsController");

    // Vehicles

    // Shop and rewards

    // The hub, after everything that it calls
    scene.spawn<GameController>("GameController");

    // Screens
}

} // namespace haulton
