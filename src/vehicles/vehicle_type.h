#pragma once

#include "engine/base/enum.h"

namespace haulton {

// Decides which goods a truck may carry.
ENGINE_ENUM(VehicleType, None, MaterialTruck, ProductTruck, FarmTruck, WildTruck, FoodTruck, FurnitureTruck);

ENGINE_ENUM(VehicleRank, N, R, SR, SSR, None);

// Who granted a truck.
ENGINE_ENUM(VehicleDrawSource, Box, DailyShop, Code, Tutorial, PromoIAP, DailyRewards, Achievement);

} // namespace haulton
