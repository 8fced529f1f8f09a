/*
 * Declares the singleton that mediates between features and ad networks. Three FullScreenAd
 * members do the work for interstitials, videos and incentivized ads, and most public methods just
 * forward to them. Full-screen ads and banners have separate rotas, network pointers and listener
 * lifetimes, so that either side can change its network without cutting off the other's callbacks.
 * Banners fall back on the main network while they have none of their own. The events are static,
 * so subscribing takes no instance.
 */
#pragma once

#include "engine/base/run_local.h"
#include "engine/scene/singleton.h"
#include "services/ad_network_rota.h"
#include "services/full_screen_ad.h"

#include <array>
#include <limits>

namespace haulton {

// Stands between the game and the ad networks: it chooses one from the app configuration, keeps two
// full-screen ads from overlapping, and republishes the network's callbacks as its own events.
// Features go through WatchAdController. A show answers false when it is refused, and no event follows.
class AdMediationController : public engine::Singleton<AdMediationController> {
public:
    using Tag = const std::string&;

    static constexpr engine::SecondCopy IfDuplicated{"! More than 1 AdMediationController. Destroy. Return",
                                                     engine::log::Level::Warning};
    // The tags used when a caller names none, one for each kind of ad.
    static constexpr auto MANAGED_ADTAG_INTERSTITIAL = "";
    static constexpr auto MANAGED_ADTAG_VIDEO = "";
    static constexpr auto MANAGED_ADTAG_INCENTIVIZEDAD = "";
    static constexpr auto MANAGED_ADTAG_BANNERAD = "";

    // Set just before OnInited is raised, so a handler already reads true. OnInited comes with
    // every run of initMediation, at creation and again when the remote configuration arrives, so
    // handlers must bear repeats.
    static inline engine::RunLocal<bool> IsInited;
    static inline engine::Event<> OnInited;
    // These events carry no arguments: the ad tag that comes with a network's callback is not
    // passed on to listeners.
    static inline engine::Event<> OnIncentivizedAdLoaded, OnIncentivizedAdFailedLoading, OnIncentivizedAdShowed,
        OnIncentivizedAdFailedShowing, OnIncentivizedAdLoadAndShowRoutineStarted, OnIncentivizedAdLoadStarted,
        OnIncentivizedAdClicked, OnIncentivizedAdClosed, OnIncentivizedAdAudioStarted, OnIncentivizedAdAudioFinished,
        OnIncentivizedAdCompleted, OnIncentivizedAdIncompleted;
    static inline engine::Event<> OnInterstitialLoaded, OnInterstitialFailedLoading, OnInterstitialShowed,
        OnInterstitialFailedShowing, OnInterstitialLoadAndShowRoutineStarted, OnInterstitialLoadStarted,
        OnInterstitialClicked, OnInterstitialClosed, OnInterstitialAudioStarted, OnInterstitialAudioFinished;
    // Videos have no load-started event, unlike the other two kinds.
    static inline engine::Event<> OnVideoLoaded, OnVideoFailedLoading, OnVideoShowed, OnVideoFailedShowing,
        OnVideoLoadAndShowRoutineStarted, OnVideoClicked, OnVideoClosed, OnVideoAudioStarted, OnVideoAudioFinished;
    // listenToBanners connects these when the banners get a network of their own.
    static inline engine::Event<> OnBannerLoaded, OnBannerFailed, OnBannerClicked;

    // Runs the whole setup again: intervals are reapplied, rotas refilled and a network drawn
    // anew. If a full-screen ad is loading or showing just then, the switch is refused and the
    // current network stays.
    void onGetRemoteAppConfigCompleted() { initMediation(); }
    void onGetRemoteAppConfigFailed();

    // Rewarded ads

    // Always, in the development environment.
    bool isIncentivizedAdAvailable(Tag adTag = MANAGED_ADTAG_INCENTIVIZEDAD) const;
    bool showIncentivizedAd(Tag adTag = MANAGED_ADTAG_INCENTIVIZEDAD) { return incentivized.show(adTag); }
    bool canLoadIncentivizedAd() const { return incentivized.canLoad(); }
    bool canLoadAndShowIncentivizedAd() const { return incentivized.canLoadAndShow(); }
    void loadIncentivizedAd(float delay, bool retry) { incentivized.load(delay, retry); }
    void loadAndShowIncentivizedAd(float delay, bool retry) { incentivized.loadAndShow(delay, retry); }
    void enableAutoRetryLoadIncentivizedAd(bool on) { incentivized.enableAutoRetryLoad(on); }
    void startAutoShowIncentivizedAdRegularly(float delay, bool retry) { incentivized.startAutoShow(delay, retry); }
    void stopAutoShowIncentivizedAdRegularly() { incentivized.stopAutoShow(); }
    void ensureAutoShowIncentivizedAdNotShowFor(float period) { incentivized.ensureAutoShowNotFor(period); }

    // Interstitials

    bool isInterstitialAvailable(Tag adTag = MANAGED_ADTAG_INTERSTITIAL) const {
        return interstitial.isAvailable(adTag);
    }
    bool showInterstitial(Tag adTag = MANAGED_ADTAG_INTERSTITIAL) { return interstitial.show(adTag); }
    bool canLoadInterstitial() const { return interstitial.canLoad(); }
    bool canLoadAndShowInterstitialAd() const { return interstitial.canLoadAndShow(); }
    void loadInterstitial(float delay, bool retry) { interstitial.load(delay, retry); }
    void loadAndShowInterstitial(float delay, bool retry) { interstitial.loadAndShow(delay, retry); }
    void enableAutoRetryLoadInterstitial(bool on) { interstitial.enableAutoRetryLoad(on); }
    void startAutoShowInterstitialRegularly(float delay, bool retry) { interstitial.startAutoShow(delay, retry); }
    void stopAutoShowInterstitialRegularly() { interstitial.stopAutoShow(); }
    void ensureAutoShowIntersitialNotShowFor(float period) { interstitial.ensureAutoShowNotFor(period); }
    // Takes an interstitial for closed if it is still on screen in a while.
    void startForceClose();

    // Videos

    bool isVideoAvailable(Tag adTag = MANAGED_ADTAG_VIDEO) const { return video.isAvailable(adTag); }
    bool showVideo(Tag adTag = MANAGED_ADTAG_VIDEO) { return video.show(adTag); }
    bool canLoadVideo() const { return video.canLoad(); }
    bool canLoadAndShowVideoAd() const { return video.canLoadAndShow(); }
    void loadAndShowVideo(float delay, bool retry) { video.loadAndShow(delay, retry); }
    void enableAutoRetryLoadVideo(bool on) { video.enableAutoRetryLoad(on); }
    void startAutoShowVideoRegularly(float delay, bool retry) { video.startAutoShow(delay, retry); }
    void stopAutoShowVideoRegularly() { video.stopAutoShow(); }
    void ensureAutoShowVideoNotShowFor(float period) { video.ensureAutoShowNotFor(period); }

    // All three

    bool isFullScreenAdShowing() const;
    // Needs an adopted network, no full-screen ad on show and a reachable connection, all at once.
    bool canShowFullScreenAd() const;
    // One kind that cannot load and show is enough to make this false.
    bool canLoadAndShowFullScreenAd() const;
    // False while any of the three kinds is showing or being loaded.
    bool canSwitchAdNetwork() const;
    // Starts interstitials only, with retry on. Videos and incentivized ads have to be started by
    // their own methods, though the two calls below cover all three kinds.
    void startAutoAd(float guaranteedDelay) { startAutoShowInterstitialRegularly(guaranteedDelay, true); }
    void stopAllAutoAds();
    void ensureAllAutoAdsNotShownFor(float period);

    // Banners

    void showBannerAd(BannerPosition position, Tag adTag = MANAGED_ADTAG_BANNERAD);
    // Does not undo a hide: after hideBannerAd the timed refresh stays off until showBannerAd is
    // called.
    void refreshBannerAd(BannerPosition position, Tag adTag = MANAGED_ADTAG_BANNERAD);
    // Also holds back the timed refresh and any retry that is still waiting.
    void hideBannerAd(Tag adTag = MANAGED_ADTAG_BANNERAD);
    // Tells only that banner networks are configured; the next one drawn may be the one already in
    // use.
    bool canSwitchBannerNetwork() const { return !bannerNetworks.isEmpty(); }
    // The banners' own network, or else the main one.
    AdNetworkController* getBannerController() const;

private:
    // Each FullScreenAd is handed this object and may use its private state, such as the chosen
    // network.
    friend class FullScreenAd;
    // Infinity lies behind every clock reading, so a time set to this is never due and needs no
    // extra flag.
    static constexpr double Never = std::numeric_limits<double>::infinity();

    // Does not wait for the remote configuration; onGetRemoteAppConfigCompleted repeats the setup
    // later.
    void onCreate() override { initMediation(); }
    void update() override;
    // The order counts: update visits the ads in it, so an interstitial that is due gets its turn
    // before a video.
    std::array<FullScreenAd*, 3> fullScreenAds() { return {&interstitial, &video, &incentivized}; }
    // Null for a type that has no adapter.
    static AdNetworkController* adapterFor(AdNetworkType type);

    void initMediation();
    // Draws a type from the rota. switchAdNetwork_routine then makes the change, or refuses it.
    void switchAdNetwork();
    void switchAdNetwork_routine(AdNetworkType type);

    // Runs at the start of every show and refresh of a banner, so each of them moves the banner
    // rota on.
    void switchBannerNetwork();
    void listenToBanners(AdNetworkController& network);
    AdNetworkController* beginBanner(const char* verb, BannerPosition position);
    void refreshBannerWhenDue();
    void onBannerFailed();

    AdNetworkRota networks{AdnetworkSwitchType::WeightedRandom};
    // Null until a network is adopted. Not owned: it points to the adapter's own singleton.
    AdNetworkController* _adNetworkController = nullptr;
    // Holds the three ads' subscriptions to the current network, and is ended when another is
    // adopted.
    engine::Lifetime networkListeners;
    FullScreenAd interstitial{*this, ADType::Interstitial};
    FullScreenAd video{*this, ADType::Video};
    FullScreenAd incentivized{*this, ADType::IncentivizedAd};
    // The number of the latest force-close timer, by which an older timer sees that it is out of
    // date.
    int _interstitialID = 0;
    float _forceCloseTimeAfterInterstitialShown = 10;

    AdNetworkRota bannerNetworks{AdnetworkSwitchType::RoundRobin};
    // While this is null the timed refresh does nothing, even if the main network is showing a
    // banner.
    AdNetworkController* _bannerController = nullptr;
    engine::Lifetime bannerListeners;
    float refreshBannerInterval = 0; // 0: never
    float autoRetryBannerInterval = 30;
    // The first is set by a refresh and cleared by a load; in between it blocks the timer and
    // makes a retry refresh instead of show. The second is set by a hide and cleared only by a
    // show.
    bool _isRefreshingBanner = false, _isHidingBanner = false;
    // Compared with unscaledElapsed. It goes back to Never when a refresh falls due or a banner
    // fails.
    double _nextRefreshBannerTime = Never;
    // The last position asked for, reused by timed refreshes and retries.
    BannerPosition _bannerPosition = BannerPosition::Top;
};

} // namespace haulton
