#pragma once

#include "economy/fragment.h"
#include "vehicles/vehicle_type.h"

namespace haulton {

struct VehicleUpgradeCost {
    int coins = 0;
    std::vector<FragmentAmount> fragAmounts; // the common fragment first, then that of the truck's rank
};

// What a truck of one rank can do at one level.
struct VehicleLevelProfile {
    VehicleRank rank = VehicleRank::N;
    int lv = 1;
    int capacity = 0;
    float speedUp = 0; // a fraction; it is shown and sorted by, but shortens no job
    bool canUpgrade = true;
    std::optional<VehicleUpgradeCost> upgradeCost;
};

} // namespace haulton
