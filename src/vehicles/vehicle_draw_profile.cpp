/*
 * Turns a roll into a rank; odds() must keep the order of VehicleRank.
 */
#include "vehicles/vehicle_draw_profile.h"

#include "core/odds.h"

namespace haulton {

VehicleRank VehicleDrawProfile::rankAt(float roll) const {
    const auto index = pickByOdds(odds(), roll);
    return index ? static_cast<VehicleRank>(*index) : VehicleRank::None;
}

} // namespace haulton
