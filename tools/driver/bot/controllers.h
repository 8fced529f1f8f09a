/*
 * Gives the bot's sources one-word access to the game's controllers and opens the game's namespace
 * inside theirs. Each function follows the controller's Instance pointer anew on every call and
 * stores nothing, so a replaced instance is picked up at once. The pointer is not checked, so the
 * controllers must exist before a function here is called.
 */
#pragma once

#include "core/game_controller.h"
#include "economy/manufacture_controller.h"
#include "economy/products_controller.h"
#include "economy/storage_controller.h"
#include "missions/building_missions_controller.h"
#include "missions/event_missions_controller.h"
#include "vehicles/drivers_controller.h"
#include "vehicles/vehicles_controller.h"
#include "world/buildings_controller.h"

// Short names for the controllers that the bot works all the time.
namespace driver::bot {

using namespace haulton;

inline GameController& hub() {
    return *GameController::Instance;
}
inline ProductsController& goods() {
    return *ProductsController::Instance;
}
inline StorageController& warehouse() {
    return *StorageController::Instance;
}
inline ManufactureController& factory() {
    return *ManufactureController::Instance;
}
inline BuildingsController& city() {
    return *BuildingsController::Instance;
}
inline VehiclesController& fleet() {
    return *VehiclesController::Instance;
}
inline DriversController& drivers() {
    return *DriversController::Instance;
}
inline BuildingMissionsController& missions() {
    return *BuildingMissionsController::Instance;
}
inline EventMissionsController& station() {
    return *EventMissionsController::Instance;
}

// The station's slots are looked up under this map, and the bot travels here before it works them.
inline constexpr MapType StationMap = MapType::Map1;

} // namespace driver::bot
