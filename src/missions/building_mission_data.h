#pragma once

#include "core/game_data.h"
#include "economy/product_type.h"
#include "world/building_type.h"
#include "world/map_type.h"

namespace haulton {

// Only deliveries of goods are generated.
ENGINE_ENUM(BuildingMissionType, None, GoodsDelivery, PublicTransport);

// The saved mission of one building. Every building has one; its type is None while it is idle.
struct BuildingMissionData {
    static constexpr auto Index = &GameData::buildingMissionData;

    std::string ID;
    MapType mapType = MapType::Common;
    BuildingType bulidingType = BuildingType::None;
    int inputAmount = 0;
    int inputCollected = 0;
    // Enough is delivered, and the mission waits to be claimed.
    bool workingStepDone = false;
    // The trucks that are on their way, in order of dispatch.
    std::vector<std::string> subVehicleIDs;
    // Seconds for one trip.
    int timeNeeded = 0;
    ProductType inputType = ProductType::None;
    // Sizes the rewards, whatever level the player has at the claim.
    int startPlayerLv = 0;
    int missionValue = 0;
    BuildingMissionType missionType = BuildingMissionType::None;
    // The good may be one whose building or recipe the player has yet to buy.
    bool usePossibleInsteadOfUnlockedProducts = false;
    ENGINE_FIELDS(ID, mapType, bulidingType, inputAmount, inputCollected, workingStepDone, subVehicleIDs, timeNeeded,
                  inputType, startPlayerLv, missionValue, missionType, usePossibleInsteadOfUnlockedProducts)
};

// The saved list of one map's running missions.
struct BuildingMissionMasterMapData {
    static constexpr auto Index = &GameData::buildingMissionMasterMapData;

    std::string ID;
    MapType mapType = MapType::Common;
    // In the order in which their missions started.
    std::vector<BuildingType> inMissionBuildings;
    int numBuildingMissionsUsingUnlockedProducts = 0;
    ENGINE_FIELDS(ID, mapType, inMissionBuildings, numBuildingMissionsUsingUnlockedProducts)

    bool operator==(const BuildingMissionMasterMapData&) const = default;
};

} // namespace haulton
