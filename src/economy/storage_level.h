#pragma once

#include "engine/base/record.h"

namespace haulton {

// What it takes to leave a warehouse level for the next.
struct StorageUpgrade {
    int requiredPopulation = 0; // of all maps together
    int coins = 0;
    ENGINE_FIELDS(requiredPopulation, coins)
};

struct StorageLevel {
    int lv = 1;
    int capacity = 0;
    bool canUpgrade = true;
    StorageUpgrade upgrade;
    ENGINE_FIELDS(lv, capacity, canUpgrade, upgrade)
};

struct StorageLevelsProfile {
    static constexpr auto File = "warehouse.json";

    std::vector<StorageLevel> levels;
    ENGINE_FIELDS(levels)

    // The largest capacity that a city of this population may upgrade to.
    int reachableCapacity(int population) const;

    // The designers' rules for filling the rows. The game itself takes the table as it finds it.
    void populate();
    static int ComputeTotalPopulation(int lv);
};

} // namespace haulton
