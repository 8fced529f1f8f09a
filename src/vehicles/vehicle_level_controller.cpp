#include "vehicles/vehicle_level_controller.h"

#include "vehicles/vehicles_controller.h"

namespace haulton {
namespace {

// VehicleRank::None has a value of zero.
template <class T> T byRank(VehicleRank rank, const std::array<T, 4>& values) {
    return rank == VehicleRank::None ? T{} : values.at(static_cast<std::size_t>(rank));
}

} // namespace

int VehicleLevelController::maxLv(VehicleRank rank) const {
    return byRank<int>(rank, {maxLv_vehicle_N, maxLv_vehicle_R, maxLv_vehicle_SR, maxLv_vehicle_SSR});
}

int VehicleLevelController::getCapacity(VehicleRank rank, int lv) const {
    return byRank<int>(rank, {lv + 3, lv + 7, lv + 15, lv + 39});
}

float VehicleLevelController::getSpeedUp(VehicleRank rank, int lv) const {
    // In whole percent, so that equal bonuses of different ranks sort as equal.
    const int earned = (lv - 1) * 5;
    return static_cast<float>(byRank<int>(rank, {earned, earned + 20, earned + 40, earned + 80})) / 100;
}

std::optional<VehicleUpgradeCost> VehicleLevelController::getUpgradeCost(VehicleRank rank, int currentLv) const {
    if (!getCanUpgrade(rank, currentLv)) return std::nullopt;
    const int lv = currentLv;
    const auto parts = [](FragmentRank kind, int amount) {
        return FragmentAmount{VehiclesController::UpgradeFragName(kind), amount};
    };
    // Only the rank's own cost is made: a truck's profile is asked for often, by long lists.
    using enum FragmentRank;
    switch (rank) {
    case VehicleRank::N: return VehicleUpgradeCost{lv / 2 + 10, {parts(N, lv / 2 + 8)}};
    case VehicleRank::R: return VehicleUpgradeCost{2 * lv + 13, {parts(N, 3 * lv + 7), parts(R, 2 * lv + 4)}};
    case VehicleRank::SR: return VehicleUpgradeCost{5 * lv + 15, {parts(N, 5 * lv + 15), parts(SR, 2 * lv + 1)}};
    case VehicleRank::SSR: return VehicleUpgradeCost{10 * lv + 30, {parts(N, 10 * lv + 30), parts(SSR, 2 * lv - 1)}};
    case VehicleRank::None: break;
    }
    return VehicleUpgradeCost{};
}

VehicleLevelProfile VehicleLevelController::getVehicleLevelProfile(VehicleRank rank, int lv) const {
    return {rank, lv, getCapacity(rank, lv), getSpeedUp(rank, lv), getCanUpgrade(rank, lv), getUpgradeCost(rank, lv)};
}

} // namespace haulton
