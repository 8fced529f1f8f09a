#pragma once

#include "economy/product_type.h"

namespace haulton {

// One step of a building's schedule, which follows from the level unlocks and is never saved.
struct BuildingUpgrade {
    int playerLv = 0; // from which it is offered
    int lv = 0;       // to which it leads
    // The recipe that it unlocks, if any.
    ProductType manufacture = ProductType::None;

    // The worth of the goods that it asks for.
    float missionValue(int tier) const {
        return static_cast<float>(lv * 10 - 10) * 1.05f * static_cast<float>(playerLv) * static_cast<float>(tier);
    }

    bool operator==(const BuildingUpgrade&) const = default;
};

struct BuildingUpgradeInput {
    ProductType inputType = ProductType::None;
    int neededAmount = 0;
    ENGINE_FIELDS(inputType, neededAmount)

    bool operator==(const BuildingUpgradeInput&) const = default;
};

} // namespace haulton
