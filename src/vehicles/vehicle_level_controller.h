#pragma once

#include "engine/scene/singleton.h"
#include "vehicles/vehicle_level_profile.h"

namespace haulton {

// The level rules of trucks. They depend on the rank alone, never on the model.
class VehicleLevelController : public engine::Singleton<VehicleLevelController> {
public:
    int maxLv_vehicle_N = 17;
    int maxLv_vehicle_R = 23;
    int maxLv_vehicle_SR = 35;
    int maxLv_vehicle_SSR = 41;

    int maxLv(VehicleRank rank) const;
    int getCapacity(VehicleRank rank, int lv) const;
    float getSpeedUp(VehicleRank rank, int lv) const;
    bool getCanUpgrade(VehicleRank rank, int currentLv) const { return currentLv < maxLv(rank); }
    // Empty at the top level.
    std::optional<VehicleUpgradeCost> getUpgradeCost(VehicleRank rank, int currentLv) const;
    VehicleLevelProfile getVehicleLevelProfile(VehicleRank rank, int lv) const;
};

} // namespace haulton
