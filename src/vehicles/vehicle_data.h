#pragma once

#include "core/game_data.h"
#include "engine/base/record.h"

namespace haulton {

// One owned truck, called a unit.
struct SubVehicleData {
    std::string subID;
    int lv = 1;
    int trafficOrder = 0; // its serial number, which settles right of way on the map
    ENGINE_FIELDS(subID, lv, trafficOrder)
};

// The saved record of one model, with its units in the order they were acquired.
struct VehicleData {
    static constexpr auto Index = &GameData::vehicleData;

    std::string vehicleID;
    bool owned = false;
    std::list<SubVehicleData> subVehicleDatas;
    ENGINE_FIELDS(vehicleID, owned, subVehicleDatas)

    std::string ID() const { return "vd_" + vehicleID; }
};

} // namespace haulton
