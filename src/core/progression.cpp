/*
 * Turns the unlock, product and level tables into lookups of the level at which a map, building,
 * recipe or good opens. The constructor fills them once and the queries only read. Never stands
 * for what no level lists, so comparisons and minimums need no special case. The mission queries
 * walk stockedByValue, which is sorted from the highest tier down. Goods are held as pointers into
 * the product table, which must therefore stay in place.
 */
#include "core/progression.h"

#include "core/level_unlock.h"
#include "core/player_level.h"
#include "economy/storage_level.h"
#include "engine/assets/data_folder.h"

#include <algorithm>
#include <cmath>

namespace haulton {

namespace {

template <class Key> int levelIn(const std::map<Key, int>& levels, const Key& key) {
    const auto found = levels.find(key);
    return found == levels.end() ? Progression::Never : found->second;
}

} // namespace

Progression::Progression() {
    const auto& unlocks = engine::document<LevelUnlocksProfile>();
    levelCap = unlocks.levelCap != LevelUnlocksProfile::NoCap
                   ? unlocks.levelCap
                   : static_cast<int>(engine::document<PlayerLevelsProfile>().playerLevels.size());

    mapLevels.emplace(MapType::Common, 1);
    // emplace keeps the first entry, so a building listed at levels 3 and 7 takes the one whose
    // row comes first, and Common stays at 1.
    for (const LevelUnlock& unlock : unlocks.levelUnlocks) {
        mapLevels.emplace(unlock.map, unlock.lv);
        for (const BuildingLevel& entry : unlock.buildings)
            buildingLevels.emplace(Place{entry.map, entry.building}, unlock.lv);
        for (const ProductType output : unlock.manufactures) recipeLevels.emplace(output, unlock.lv);
    }

    // Has to come after the unlocks, because levelOf reads buildingLevels and recipeLevels.
    for (const ProductProfile& profile : engine::table<ProductProfile>()) {
        goods.emplace(profile.type, &profile);
        if (profile.storageRatio > 0) stockedByValue.emplace_back(levelOf(profile.type), &profile);
    }
    std::ranges::stable_sort(stockedByValue, std::greater{}, [](const auto& entry) { return entry.second->tier; });
}

int Progression::levelOf(MapType map) const {
    return levelIn(mapLevels, map);
}

int Progression::levelOf(MapType map, BuildingType building) const {
    return levelIn(buildingLevels, Place{map, building});
}

int Progression::levelOf(ProductType type) const {
    const ProductProfile* profile = good(type);
    // A good collected from level 4 on and made from level 2 on has level 2.
    return profile ? std::min(levelOf(profile->map, profile->collectionSource), levelOfRecipe(type)) : Never;
}

int Progression::levelOfRecipe(ProductType output) const {
    return levelIn(recipeLevels, output);
}

const BuildingProfile* Progression::building(MapType map, BuildingType type) const {
    for (const BuildingProfile& profile : engine::table<BuildingProfile>())
        if (profile.map == map && profile.type == type) return &profile;
    return nullptr;
}

const ProductProfile* Progression::good(ProductType type) const {
    const auto found = goods.find(type);
    return found == goods.end() ? nullptr : found->second;
}

std::vector<const ProductProfile*> Progression::goodsAt(int lv) const {
    std::vector<const ProductProfile*> found;
    for (const auto& [from, profile] : stockedByValue)
        if (from <= lv) found.push_back(profile);
    return found;
}

int Progression::fewestItemsWorth(float value, int lv) const {
    constexpr int Kinds = 3;
    int kinds = 0, items = 0;
    for (const auto& [from, profile] : stockedByValue) {
        if (from > lv) continue;
        // Each share is rounded up by itself: for a value of 90 and a missionValue of 8, the share
        // of 30 takes 3.75 and so 4 items.
        items += static_cast<int>(std::ceil(value / Kinds / profile->missionValue()));
        if (++kinds == Kinds) return items;
    }
    // Fewer than three stocked goods are open at this level.
    return Never;
}

int Progression::reachableStorage(int lv) const {
    const auto& playerLevels = engine::document<PlayerLevelsProfile>().playerLevels;
    // Level 1 is row 0; at throws for a level outside the table.
    const int population = playerLevels.at(static_cast<std::size_t>(lv - 1)).maxPopulation;
    return engine::document<StorageLevelsProfile>().reachableCapacity(population);
}

} // namespace haulton
