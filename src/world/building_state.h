#pragma once

#include "economy/product_type.h"
#include "ui/scene_state.h"

namespace haulton {

struct BuildingData;

// What the player can do at a building, as its indicator tells it.
ENGINE_ENUM(StateBuildingType, Normal_Resource, Normal_Mission_onGoing, Normal_Mission_claim, Normal_Special,
            Normal_UpgradeOnly, Normal_Tax, None, Upgrade_Info);

// These are about a building of the current map.
namespace building_state {

StateBuildingType choose(const BuildingData& building, DisplayIndicatorMode mode);
// The player has all that its next upgrade asks for.
bool isUpgradeReady(const BuildingData& building);
// The goods that wait in its machines, each once.
std::vector<ProductType> completedProducts(const BuildingData& building);

} // namespace building_state

} // namespace haulton
