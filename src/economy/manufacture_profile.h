#pragma once

#include "economy/manufacture_type.h"
#include "economy/product_type.h"
#include "engine/assets/sprite.h"
#include "world/building_type.h"
#include "world/map_type.h"

namespace haulton {

// A recipe: what one job on a machine takes and gives.
struct ManufactureProfile {
    static constexpr auto File = "recipes.json";

    // The building whose upgrade unlocks the recipe.
    MapType unlockMap = MapType::Common;
    BuildingType unlockBuilding = BuildingType::None;
    ProductAmount output;
    std::vector<ProductAmount> inputs;
    int time = 0; // seconds
    ManufactureType manufactureType = ManufactureType::None;
    int unlockLv = 0; // only orders the machines' tabs
    ENGINE_FIELDS(unlockMap, unlockBuilding, output, inputs, time, manufactureType, unlockLv)
};

struct ManufactureUpgradeCost {
    int diamonds = 0;
    ENGINE_FIELDS(diamonds)
};

struct ManufactureLevel {
    int lv = 1;
    // How many jobs may be unfinished at once, and also how many may wait to be harvested.
    int slots = 1;
    bool canUpgrade = true;
    ManufactureUpgradeCost upgradeCost; // the price of leaving this level
    ENGINE_FIELDS(lv, slots, canUpgrade, upgradeCost)
};

// A machine.
struct ManufactureLevelProfile {
    static constexpr auto File = "machines.json";

    ManufactureType type = ManufactureType::None;
    BuildingType location = BuildingType::Warehouse;
    engine::Sprite icon;    // on its tab
    engine::Sprite display; // on the factory page
    std::vector<ManufactureLevel> levels;
    ENGINE_FIELDS(type, location, icon, display, levels)

    // Throws for a level outside the table.
    const ManufactureLevel& getLevel(int lv) const { return levels.at(static_cast<std::size_t>(lv - 1)); }
};

} // namespace haulton
