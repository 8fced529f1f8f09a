#pragma once

#include "economy/product_type.h"
#include "engine/base/run_local.h"
#include "world/traffic/traffic_profile.h"

namespace haulton {

class AutoDrivenVehicle;
class Vehicle;

// What makes a truck the gift truck: a tap on it gives one small reward. The ad truck asks for an
// ad first.
class RewardsVehicleModule : public engine::Component {
public:
    // Whether an ad paid for it; then the currency, or else the good and its amount.
    static inline engine::Event<bool, CurrencyAmount, ProductType, int> OnRewardsClaimed;
    // Runs after every claim.
    static inline engine::RunLocal<engine::Action> ClaimRewardsAction;

    RewardsVehicleModule(AutoDrivenVehicle& truck, bool needsAd, engine::Node& highlight,
                         const std::vector<RewardsVehicleOption>& table)
        : vehicle(truck), ad(needsAd), vfx(highlight), rewards(table) {}

    // The tap. False when the reward was taken already, or is being taken.
    bool proceed();
    // When nothing can be given, the truck may be tapped again.
    void claimRewards();
    void enableVFX(bool enable, bool checkSelected);

private:
    void onCreate() override;
    void onEnable() override;
    void onMapLoaded(MapType map);
    void onVehicleReturnedPool(Vehicle* returned);

    void watchAd();
    engine::Routine releaseAfterAd();
    void release() { _selected = _claimed; }
    bool grantOne();
    bool grantProducts(ProductType product, int amount) const;
    void report(const char* what) const;

    AutoDrivenVehicle& vehicle;
    const bool ad;
    engine::Node& vfx;
    const std::vector<RewardsVehicleOption>& rewards;
    bool _selected = false, _claimed = false;
    MapType _workingMap = MapType::Common;
};

} // namespace haulton
