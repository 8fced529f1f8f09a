#pragma once

#include "engine/scene/singleton.h"
#include "services/ad_network_type.h"

namespace haulton {

// Stands between the game and the ad networks. Features go through WatchAdController.
class AdMediationController : public engine::Singleton<AdMediationController> {
public:
    static inline engine::Event<> OnIncentivizedAdCompleted, OnIncentivizedAdClosed, OnInterstitialClosed;

    bool isIncentivizedAdAvailable(const std::string& adTag = "") const;
};

} // namespace haulton
