/*
 * Defines what an adapter for an ad network must offer: operations to show, load and query ads,
 * and events for what becomes of them. The mediation calls the operations and subscribes to the
 * events. Showing and loading return nothing, so the events are the only way to report an outcome.
 */
#pragma once

#include "engine/base/event.h"
#include "services/ad_network_type.h"

#include <string>

namespace haulton {

// One ad network as the mediation sees it. Every operation and callback carries an ad tag.
class AdNetworkController : public engine::Object {
public:
    using Callback = engine::Event<const std::string&>;

    Callback onInterstitialShowed, onInterstitialClosed, onInterstitialClicked, onInterstitialFailedShowing,
        onInterstitialLoaded, onInterstitialFailedLoading, onInterstitialAudioStarted, onInterstitialAudioFinished;
    Callback onVideoShowed, onVideoClosed, onVideoClicked, onVideoFailedShowing, onVideoLoaded, onVideoFailedLoading,
        onVideoAudioStarted, onVideoAudioFinished;
    // Only this kind tells a completed ad from an incompleted one.
    Callback onIncentivizedAdShowed, onIncentivizedAdClosed, onIncentivizedAdClicked, onIncentivizedAdFailedShowing,
        onIncentivizedAdLoaded, onIncentivizedAdFailedLoading, onIncentivizedAdCompleted, onIncentivizedAdIncompleted,
        onIncentivizedAdAudioStarted, onIncentivizedAdAudioFinished;
    Callback onBannerLoaded, onBannerFailed, onBannerClicked;

    // The mediation compares this with the type it has drawn to detect a switch to the same
    // network, so it must match the type that adapterFor maps to the adapter.
    virtual AdNetworkType getAdNetworkType() const = 0;

    virtual void showInterstitial(const std::string& adTag) = 0;
    virtual void loadInterstitial(const std::string& adTag) = 0;
    // Not const, so an adapter may update its own state when asked.
    virtual bool isInterstitialAvailable(const std::string& adTag) = 0;

    virtual void showVideo(const std::string& adTag) = 0;
    virtual void loadVideo(const std::string& adTag) = 0;
    virtual bool isVideoAvailable(const std::string& adTag) = 0;

    virtual void showIncentivizedAd(const std::string& adTag) = 0;
    virtual void loadIncentivizedAd(const std::string& adTag) = 0;
    virtual bool isIncentivizedAdAvailable(const std::string& adTag) = 0;

    // Can be called again for the same position, since a failed banner is retried.
    virtual void showBannerAd(BannerPosition position, const std::string& adTag) = 0;
    virtual void refreshBannerAd(BannerPosition position, const std::string& adTag) = 0;
    // Also called before a banner is shown or refreshed, with the tag "Default", so it must cope
    // with there being no banner.
    virtual void hideBannerAd(const std::string& adTag) = 0;
};

// How the ad logs spell a flag.
inline const char* logText(bool flag) {
    return flag ? "True" : "False";
}

} // namespace haulton
