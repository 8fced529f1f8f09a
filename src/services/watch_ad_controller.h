#pragma once

#include "engine/scene/singleton.h"

namespace haulton {

// The one entry through which a feature is paid for with an ad. It grants nothing itself. There is
// one pending request for each kind of ad, which a later one replaces; at most one of its two
// callbacks runs, once. In the development environment ads are only simulated.
class WatchAdController : public engine::Singleton<WatchAdController> {
public:
    float simulationTime = 2;

    // Succeeds when the reward is earned, which may be before the ad closes. Fails, before it
    // returns, when no ad can be shown. An ad that the player closes early does neither.
    void showRewardAd(std::string_view adReason, engine::Action action_success, engine::Action action_failure);
    // Succeeds when the ad closes.
    void showInterstitial(std::string_view adReason, engine::Action action_success, engine::Action action_failure);

    void loadInterstitial();
    // From the request until the ad has ended, however it ends.
    bool isAdRunning() const { return _isRewardAdUp || _interstitial.success; }

private:
    struct Request {
        engine::Action success, failure;
    };

    void onEnable() override;

    void startRewardAd();
    void onIncentivizedAdCompleted();
    void onIncentivizedAdClosed();
    void onIncentivizedAdFailedShowing();
    void onInterstitialClosed();
    void onInterstitialFailedShowing();
    void onInterstitialFailedLoading();
    void loadRewardAd();
    engine::Routine simulateRewardAd();
    engine::Routine simulateInterstitial();

    bool _completedAd = false, _isRewardAdUp = false;
    Request _rewardAd, _interstitial;
};

} // namespace haulton
