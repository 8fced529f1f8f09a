#pragma once

#include "economy/product_type.h"
#include "engine/base/record.h"

#include <string>
#include <vector>

namespace haulton {

// The main record of the save; the defaults are those of a new game.
struct GameData {
    using Index = std::vector<std::string>;

    std::string debutVersionCode; // the version that the player started with
    int version = 1;
    bool dirty = false;
    std::string ID;   // the player's identity
    int sessions = 0; // game starts so far
    int coins = 1000;
    int diamonds = 0;
    int bestScore = 0;
    std::string selectedItem;
    std::vector<std::string> items;
    std::vector<std::string> notifications;
    int dailyRewardsCycle = 0;
    int keys = 100;
    int blueprints = 10;
    int tickets = 10;
    int researches = 10;
    int playerLv = 1;
    int exp = 0;
    int exp_acc = 0; // banked above the level cap
    int drivers = 2;
    int storageLv = 1;
    int storage = 0;
    std::vector<ProductType> unlockedManufactures;

    // The entry names of the per-entity records, in order of their first save.
    Index manufactureData, manufactureTypeData, mapData, buildingData, vehicleJobData, buildingMissionData, vehicleData,
        productData, driverPurchaseData, fragPurchaseData, buildingMissionMasterMapData;

    ENGINE_FIELDS(debutVersionCode, version, dirty, ID, sessions, coins, diamonds, bestScore, selectedItem, items,
                  notifications, dailyRewardsCycle, keys, blueprints, tickets, researches, playerLv, exp, exp_acc,
                  drivers, storageLv, storage, unlockedManufactures, manufactureData, manufactureTypeData, mapData,
                  buildingData, vehicleJobData, buildingMissionData, vehicleData, productData, driverPurchaseData,
                  fragPurchaseData, buildingMissionMasterMapData)

    std::vector<std::string> indexedEntries() const;
};

// Running totals for analytics.
struct GameCountData {
    static constexpr auto ID = "__GCD";
    static constexpr GameData::Index GameData::*Index = nullptr;

    int vehicleCount = 0;
    int ad_drivers = 0;
    int ad_frags = 0;
    int drawVehicles = 0;
    int drawFrags = 0;
    int doneMissions = 0;
    int buildingUpgradeRefresh = 0;
    int buildingUpgradeInstant = 0;
    ENGINE_FIELDS(vehicleCount, ad_drivers, ad_frags, drawVehicles, drawFrags, doneMissions, buildingUpgradeRefresh,
                  buildingUpgradeInstant)
};

} // namespace haulton
