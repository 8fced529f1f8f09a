#pragma once

#include "economy/product_type.h"

namespace haulton {

// One step of a building's schedule, which follows from the level unlocks and is never saved.
struct BuildingUpgrade {
    int playerLv = 0; // from which it is offered
    int lv = 0;       // to which it leads
    // The recipe that it unlocks, if any.
    ProductType manufacture = ProductType::None;

    bool operator==(const BuildingUpgrade&) const = default;
};

struct BuildingUpgradeInput {
    ProductType inputType = ProductType::None;
    int neededAmount = 0;
    ENGINE_FIELDS(inputType, neededAmount)

    bool operator==(const BuildingUpgradeInput&) const = default;
};

} // namespace haulton
