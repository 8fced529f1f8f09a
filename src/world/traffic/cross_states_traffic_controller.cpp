/*
 * Keeps a list of sub-vehicle IDs and one of vehicles up to date from two events; a vehicle joins
 * the second list if its ID was new to the first.
 */
#include "world/traffic/cross_states_traffic_controller.h"

#include "vehicles/vehicle.h"

namespace haulton {

void CrossStatesTrafficController::onEnable() {
    listen(Vehicle::OnVehicleAppeared, [this](Vehicle* vehicle) {
        if (engine::addOnce(_subVehiclesAppearingOnMap, vehicle->subVehicleID()))
            _vehiclesAppearingOnMap.push_back(vehicle);
    });
    listen(Vehicle::OnVehicleDisappeared, [this](Vehicle* vehicle) {
        std::erase(_subVehiclesAppearingOnMap, vehicle->subVehicleID());
        std::erase(_vehiclesAppearingOnMap, vehicle);
    });
}

} // namespace haulton
