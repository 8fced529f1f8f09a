/*
 * Declares an abstract source of ads that answers through events: showing and loading return
 * nothing, so success, failure and closing are learned only by subscribing, and that has to happen
 * before the call. Interstitials and banners are loaded first and shown by a second call, while a
 * rewarded video has no load call, only a check for availability. Failures bring an AdError.
 */
#pragma once

#include "engine/base/event.h"

#include <string>
#include <vector>

namespace platform {

enum class AdUnit { RewardedVideo, Interstitial, Banner };
enum class BannerEdge { Top, Bottom };

struct AdError {
    std::string description;
    int code = 0;
};

// Serves ads. It loads rewarded videos by itself, and reports on the main thread.
class AdNetwork {
public:
    virtual ~AdNetwork() = default;

    engine::Event<bool> OnRewardedVideoAvailabilityChanged;
    engine::Event<> OnRewardedVideoOpened, OnRewardedVideoRewarded, OnRewardedVideoClosed;
    engine::Event<const AdError&> OnRewardedVideoShowFailed;
    engine::Event<> OnInterstitialReady, OnInterstitialOpened, OnInterstitialClosed;
    engine::Event<const AdError&> OnInterstitialLoadFailed, OnInterstitialShowFailed;
    engine::Event<> OnBannerLoaded, OnBannerClicked;
    engine::Event<const AdError&> OnBannerLoadFailed;

    virtual void init(const std::string& appKey, const std::vector<AdUnit>& units) = 0;
    // Does nothing unless overridden, so a network with nothing to check can leave it out.
    virtual void validateIntegration() {}

    virtual bool isRewardedVideoAvailable() const = 0;
    virtual void showRewardedVideo() = 0;

    virtual void loadInterstitial() = 0;
    virtual bool isInterstitialReady() const = 0;
    virtual void showInterstitial() = 0;

    virtual void loadBanner(BannerEdge edge) = 0;
    virtual void displayBanner() = 0;
    virtual void hideBanner() = 0;
};

} // namespace platform
