/*
 * Spawns the controllers of the game under one scene node, group by group, and adds the screens
 * last. Nothing in the code ties one spawn to another: a controller put above something it needs
 * still compiles, and goes wrong only when it is created. A new one therefore belongs below all
 * that it uses and above all that use it. SceneLoader receives this builder from the first scene.
 */
#include "app/scenes.h"

#include "core/game_controller.h"
#include "core/input_controller.h"
#include "core/pool_system.h"
#include "economy/fragment_controller.h"
#include "economy/item_controller.h"
#include "economy/manufacture_controller.h"
#include "economy/products_controller.h"
#include "economy/storage_controller.h"
#include "features/achievement_controller.h"
#include "features/daily_rewards_controller.h"
#include "features/daily_shop_controller.h"
#include "features/frag_purchase_controller.h"
#include "features/promotional_iap_controller.h"
#include "features/shop_controller.h"
#include "features/treasure_box_controller.h"
#include "missions/building_missions_controller.h"
#include "missions/event_missions_controller.h"
#include "services/daily_ads_controller.h"
#include "services/deep_link_controller.h"
#include "services/interstitial_controller.h"
#include "services/notification_controller.h"
#include "services/watch_ad_controller.h"
#include "tutorial/tutorial_controller.h"
#include "ui/screens.h"
#include "vehicles/drivers_controller.h"
#include "vehicles/vehicle_draw_controller.h"
#include "vehicles/vehicle_level_controller.h"
#include "vehicles/vehicle_pools.h"
#include "vehicles/vehicles_controller.h"
#include "world/buildings_controller.h"
#include "world/camera_controller.h"
#include "world/logistics_controller.h"
#include "world/maps_controller.h"
#include "world/population_controller.h"
#include "world/tax_controller.h"
#include "world/traffic/cross_states_traffic_controller.h"

namespace haulton {

// The order matters: a controller may use those above it as soon as it is created.
void buildGameScene(engine::Node& scene) {
    // First, because it may delete the save.
    scene.spawn<TutorialController>("TutorialController");
    // The tutorial has kept or deleted the save by now, so what the controllers from here on load
    // cannot come from a save that is then deleted under them.
    scene.spawn<PoolSystem>("PoolSystem");
    // A drag pans pixel by pixel for as long as it lasts.
    scene.spawn<InputController>(
        "InputController",
        InputController::Options{.continuousSwipe = true, .controlProfiles = {{ControlMode::Swipe, 0.5f, 0.5f}}});

    // Services
    scene.spawn<WatchAdController>("WatchAdController");
    scene.spawn<InterstitialController>("InterstitialController");
    scene.spawn<DailyAdsController>("DailyAdsController");
    scene.spawn<NotificationController>("NotificationController");
    scene.spawn<DeepLinkController>("DeepLinkController");

    // Goods
    scene.spawn<StorageController>("StorageController");
    scene.spawn<ProductsController>("ProductsController");
    scene.spawn<ManufactureController>("ManufactureController");
    scene.spawn<FragmentController>("FragmentController");
    // The goods are complete with this one. Missions, vehicles and the shop may use them while
    // being created, but none of these five may use a mission or a vehicle at that point.
    scene.spawn<ItemController>("ItemController");

    // Missions, then the world, which sets up each map's missions
    scene.spawn<BuildingMissionsController>("BuildingMissionsController");
    scene.spawn<EventMissionsController>("EventMissionsController");
    scene.spawn<LogisticsController>("LogisticsController");
    scene.spawn<BuildingsController>("BuildingsController");
    scene.spawn<PopulationController>("PopulationController");
    scene.spawn<TaxController>("TaxController");
    scene.spawn<CameraController>("CameraController");
    // Last of its group, so the missions, buildings and camera exist before the maps are set up.
    // Whatever that setup is to reach must be spawned above this line.
    scene.spawn<MapsController>("MapsController");

    // Vehicles
    scene.spawn<VehicleLevelController>("VehicleLevelController");
    scene.spawn<VehiclesController>("VehiclesController");
    scene.spawn<DriversController>("DriversController");
    scene.spawn<VehicleDrawController>("VehicleDrawController");
    scene.spawn<CrossStatesTrafficController>("CrossStatesTrafficController");
    // Unlike the calls around it, this one is not handed the scene, so only its place ties it to
    // PoolSystem and the vehicle controllers above.
    addVehiclePools();

    // Shop and rewards
    scene.spawn<ShopController>("ShopController");
    scene.spawn<FragPurchaseController>("FragPurchaseController");
    scene.spawn<DailyShopController>("DailyShopController");
    scene.spawn<TreasureBoxController>("TreasureBoxController");
    scene.spawn<DailyRewardsController>("DailyRewardsController");
    scene.spawn<AchievementController>("AchievementController");
    // A further controller that the hub calls belongs up here with these, not below
    // GameController.
    scene.spawn<PromotionalIAPController>("PromotionalIAPController");

    // The hub, after everything that it calls
    scene.spawn<GameController>("GameController");

    // Screens
    addScreens(scene.addChild("Screens"));
}

} // namespace haulton
