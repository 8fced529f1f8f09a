#pragma once

#include "core/currency.h"
#include "vehicles/vehicle_type.h"

namespace haulton {

// Which box a draw is shown as.
ENGINE_ENUM(VehicleDrawRank, N, R, SR, SSR);

// A truck box: its price and the odds of each rank.
struct VehicleDrawProfile {
    static constexpr auto File = "vehicle_draws.json";

    VehicleDrawRank rank = VehicleDrawRank::N;
    CurrencyAmount currencyAmount;
    float p_N = 0;
    float p_R = 0;
    float p_SR = 0;
    float p_SSR = 0;
    ENGINE_FIELDS(rank, currencyAmount, p_N, p_R, p_SR, p_SSR)

    static std::string GetID(VehicleDrawRank rank, CurrencyType currency) {
        return fmt::format("{0}_{1}", rank, currency);
    }
    std::string ID() const { return GetID(rank, currencyAmount.type); }
    // In the order of VehicleRank.
    std::array<float, 4> odds() const { return {p_N, p_R, p_SR, p_SSR}; }
    // The rank that a roll from 0 to 1 gives; None when the odds leave a gap there.
    VehicleRank rankAt(float roll) const;
};

} // namespace haulton
