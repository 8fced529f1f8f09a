#pragma once

#include "core/currency.h"
#include "economy/product_type.h"
#include "world/building_level.h"

namespace haulton {

// What reaching a player level grants.
struct LevelUnlock {
    int lv = 1;
    std::vector<BuildingLevel> buildings;
    // Recipes whose building upgrade is offered from this level on.
    std::vector<ProductType> manufactures;
    int drivers = 0;
    MapType map = MapType::Common; // Common: none
    std::vector<CurrencyAmount> currencies;
    ENGINE_FIELDS(lv, buildings, manufactures, drivers, map, currencies)
};

struct LevelUnlocksProfile {
    static constexpr auto File = "level_unlocks.json";
    static constexpr int NoCap = -1;

    int levelCap = NoCap;
    std::vector<LevelUnlock> levelUnlocks;
    ENGINE_FIELDS(levelCap, levelUnlocks)

    // The designers' rule for the rows' levels and currencies. The game takes the table as it finds it.
    void populate();
};

} // namespace haulton
