#pragma once

#include "core/game_data.h"
#include "economy/product_type.h"
#include "world/building_type.h"
#include "world/map_type.h"

namespace haulton {

ENGINE_ENUM(VehicleJobType, ResourceCollection, BuildingMission, None = 9);

// What one unit is doing. While it is idle, map, building and sessionID mean nothing.
struct VehicleJobData {
    static constexpr auto Index = &GameData::vehicleJobData;

    std::string subVehicleID;
    std::string vehicleID;
    VehicleJobType jobType = VehicleJobType::None;
    bool isWorking = false;   // it holds a driver
    bool canComplete = false; // a collection is back and waits to be claimed
    MapType map = MapType::Common;
    BuildingType building = BuildingType::None;
    ProductType product = ProductType::None;
    int deliveryAmount = 0; // for a collection, what is still to be claimed
    engine::DateTime completeDate;
    std::string sessionID; // new with every dispatch; names the truck on the map
    ENGINE_FIELDS(subVehicleID, vehicleID, jobType, isWorking, canComplete, map, building, product, deliveryAmount,
                  completeDate, sessionID)

    std::string ID() const { return "vjd_" + subVehicleID; }
    bool isUnderWay() const { return isWorking && !canComplete; }

    void reset() {
        jobType = VehicleJobType::None;
        product = ProductType::None;
        deliveryAmount = 0;
        isWorking = canComplete = false;
        completeDate = {};
    }
};

} // namespace haulton
