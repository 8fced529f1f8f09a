/*
 * Checks the player level table and the level unlock table, stopping at the first broken rule
 * because a failed require throws. The player levels come first: once their rows are proved to run
 * from 1 without gaps, their count can stand for the highest level. A Progression is built only
 * after that, and the cap is measured against the length of both tables. Last, each unlock row is
 * checked by itself, against the rows before it and against the recipes and buildings it names.
 */
#include "core/data_rules.h"

#include "core/level_unlock.h"
#include "core/player_level.h"
#include "core/progression.h"
#include "economy/manufacture_profile.h"
#include "engine/assets/data_folder.h"

#include <set>

namespace haulton {

namespace {

void checkPlayerLevels() {
    const auto& levels = engine::document<PlayerLevelsProfile>().playerLevels;
    const PlayerLevel* before = nullptr;
    for (const auto& [check, level] : engine::checkedRows(levels, PlayerLevelsProfile::File)) {
        check.require(std::cmp_equal(level.lv, check.row), "lv", "must be {0}: levels run from 1 without gaps",
                      check.row);
        // A gap of 4 leading to level 5 fails, as 4 / 5 rounds down to 0, while a gap of 5 pays 1.
        // Since lv is at least 2 here, the rule also keeps expNeeded strictly rising.
        if (before) {
            // A mission pays this gap divided by the level it leads to, rounded down.
            check.require(level.expNeeded - before->expNeeded >= level.lv, "expNeeded",
                          "must exceed the level before by {0} or more, or missions pay no experience", level.lv);
            check.require(level.maxPopulation >= before->maxPopulation, "maxPopulation", "must not shrink");
        } else {
            check.require(level.expNeeded == 0, "expNeeded", "must be 0 for level 1");
        }
        before = &level;
    }
}

void checkCap(const Progression& progression) {
    const engine::RowCheck check{LevelUnlocksProfile::File};
    const int cap = progression.cap();
    // The cap may lie below the last level of the table, but not beyond it.
    check.require(cap >= 1 && cap <= std::ssize(engine::document<PlayerLevelsProfile>().playerLevels), "levelCap",
                  "is not a level of {0}", PlayerLevelsProfile::File);
    check.require(std::ssize(engine::document<LevelUnlocksProfile>().levelUnlocks) >= cap, "levelUnlocks",
                  "needs a row for each of the {0} levels", cap);
}

void checkUnlockedBuilding(const engine::RowCheck& check, const BuildingLevel& entry, int lv,
                           const Progression& progression) {
    const BuildingProfile* profile = progression.building(entry.map, entry.building);
    // The null test has to come first, because the lines below read the profile.
    check.require(profile, "buildings", "{0} has no {1}", entry.map, entry.building);
    check.require(entry.lv == 0 || entry.lv == 1, "buildings", "{0} must come at lv 0 or 1", entry.building);
    check.require(!profile->isDefault || entry.lv == 1, "buildings", "{0} is a default building: list it with lv 1",
                  entry.building);
    // Equality passes: a building may come at the very level that opens its map.
    check.require(progression.levelOf(entry.map) <= lv, "buildings", "{0} comes before {1} opens", entry.building,
                  entry.map);
}

void checkUnlocks(const Progression& progression) {
    // Both duplicate sets outlive the loop, so a repeat at a later level is caught too. Buildings
    // are keyed by map and type, so one type may appear once in each map.
    std::set<std::pair<MapType, BuildingType>> buildings;
    std::set<ProductType> recipes, outputs;
    for (const auto& recipe : engine::table<ManufactureProfile>()) outputs.insert(recipe.output.product);

    const auto& unlocks = engine::document<LevelUnlocksProfile>().levelUnlocks;
    for (const auto& [check, unlock] : engine::checkedRows(unlocks, LevelUnlocksProfile::File)) {
        check.require(std::cmp_equal(unlock.lv, check.row), "lv", "must be {0}: levels run from 1 without gaps",
                      check.row);
        // Currencies alone do not count, so a row with nothing but gifts fails. MapType::Common
        // stands for opening no map.
        check.require(!unlock.buildings.empty() || !unlock.manufactures.empty() || unlock.drivers > 0 ||
                          unlock.map != MapType::Common,
                      "lv", "must unlock a building, a recipe, a driver or a map");
        check.require(unlock.drivers >= 0, "drivers", "must not be negative");
        for (const BuildingLevel& entry : unlock.buildings) {
            checkUnlockedBuilding(check, entry, unlock.lv, progression);
            check.require(buildings.emplace(entry.map, entry.building).second, "buildings",
                          "{0} of {1} is listed twice", entry.building, entry.map);
        }
        for (const ProductType output : unlock.manufactures) {
            check.require(outputs.contains(output), "manufactures", "{0} has no recipe", output);
            check.require(recipes.insert(output).second, "manufactures", "{0} is listed twice", output);
        }
        for (const CurrencyAmount& gift : unlock.currencies)
            check.require(isStoredCurrency(gift.type) && gift.amount > 0, "currencies",
                          "must be positive amounts of stored currencies");
    }
}

} // namespace

void checkLevelData() {
    checkPlayerLevels();
    const Progression progression;
    checkCap(progression);
    checkUnlocks(progression);
}

} // namespace haulton
