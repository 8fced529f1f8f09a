/*
 * Works out how large the warehouse can get for a given population, and fills the level table by
 * formula.
 */
#include "economy/storage_level.h"

#include "engine/base/numbers.h"

namespace haulton {

int StorageLevelsProfile::reachableCapacity(int population) const {
    int capacity = 0;
    for (const StorageLevel& level : levels) {
        // Taken before the test, since a row's requirement is for leaving it. If row 1 asks for 30
        // people and row 2 for 110, then 50 people get the capacity of row 2.
        capacity = level.capacity;
        if (!level.canUpgrade || level.upgrade.requiredPopulation > population) break;
    }
    return capacity;
}

void StorageLevelsProfile::populate() {
    int lv = 0;
    for (StorageLevel& row : levels) {
        row.lv = ++lv;
        row.capacity = 500 + 100 * lv;
        const int population = ComputeTotalPopulation(lv);
        row.upgrade = {.requiredPopulation = population, .coins = engine::toInt((lv / 100.0 + 1) * 10 * population)};
    }
}

int StorageLevelsProfile::ComputeTotalPopulation(int lv) {
    // Sums 10 * lv, 10 * lv - 2 and so on, over at most 21 terms: level 1 gives 10 + 8 + 6 + 4 + 2
    // = 30.
    const int terms = std::min(5 * lv, 21);
    return terms * (10 * lv - terms + 1);
}

} // namespace haulton
