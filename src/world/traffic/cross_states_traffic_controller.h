#pragma once

#include "engine/base/lists.h"
#include "engine/scene/singleton.h"

namespace haulton {

class Vehicle;

// Knows which vehicles are on the roads of any map, so that one truck of the player's never shows twice.
class CrossStatesTrafficController : public engine::Singleton<CrossStatesTrafficController> {
public:
    bool isSubVehicleAppearingOnAnyMap(const std::string& subVehicleID) const {
        return engine::contains(_subVehiclesAppearingOnMap, subVehicleID);
    }
    bool isVehicleAppearingOnAnyMap(const Vehicle& vehicle) const {
        return engine::contains(_vehiclesAppearingOnMap, &vehicle);
    }

private:
    void onEnable() override;

    std::vector<std::string> _subVehiclesAppearingOnMap;
    std::vector<const Vehicle*> _vehiclesAppearingOnMap;
};

} // namespace haulton
