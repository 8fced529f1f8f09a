/*
 * Translates between the game's ad interface and the platform's ad network. Calls go straight to
 * the network when an ad is at hand; otherwise a flag notes the wish, and the matching loaded or
 * available event fulfils it. The remaining network events are logged and passed on to the
 * inherited callbacks.
 */
#include "services/ironsource_controller.h"

#include "core/platform_settings.h"
#include "platform/ad_network.h"
#include "platform/services.h"

namespace haulton {
namespace {

platform::AdNetwork& network() {
    return *platform::services().adNetwork;
}

} // namespace

IronsourceController::IronsourceController() {
    using platform::AdUnit;
    engine::log::info("Starting the ad network");
    network().init(PlatformSettings::GetCurrentPlatformInfo().adMediationAppKey,
                   {AdUnit::RewardedVideo, AdUnit::Interstitial, AdUnit::Banner});
    network().validateIntegration();
    addListeners();
}

// Three events have handlers of their own, since they may have to show an ad that was asked for
// earlier. The others are only forwarded, in two forms: a list of callbacks for events without
// data, a single one for those that bring an error.
void IronsourceController::addListeners() {
    platform::AdNetwork& from = network();

    from.OnRewardedVideoAvailabilityChanged.subscribe(this,
                                                      &IronsourceController::RewardedVideoAvailabilityChangedEvent);
    forward(from.OnRewardedVideoRewarded, "RewardedVideoAdRewardedEvent", {&onIncentivizedAdCompleted});
    forward(from.OnRewardedVideoShowFailed, "RewardedVideoAdShowFailedEvent", onIncentivizedAdFailedShowing);
    // The callbacks run in the order listed, so the audio starts after the ad is reported as
    // shown, and on closing it ends before the ad is reported as closed.
    forward(from.OnRewardedVideoOpened, "RewardedVideoAdOpenedEvent",
            {&onIncentivizedAdShowed, &onIncentivizedAdAudioStarted});
    forward(from.OnRewardedVideoClosed, "RewardedVideoAdClosedEvent",
            {&onIncentivizedAdAudioFinished, &onIncentivizedAdClosed});

    from.OnInterstitialReady.subscribe(this, &IronsourceController::InterstitialAdReadyEvent);
    forward(from.OnInterstitialLoadFailed, "InterstitialAdLoadFailedEvent", onInterstitialFailedLoading);
    forward(from.OnInterstitialShowFailed, "InterstitialAdShowFailedEvent", onInterstitialFailedShowing);
    forward(from.OnInterstitialOpened, "InterstitialAdOpenedEvent",
            {&onInterstitialShowed, &onInterstitialAudioStarted});
    forward(from.OnInterstitialClosed, "InterstitialAdClosedEvent",
            {&onInterstitialAudioFinished, &onInterstitialClosed});

    from.OnBannerLoaded.subscribe(this, &IronsourceController::BannerAdLoadedEvent);
    // A banner that never loaded cannot be displayed again, so the next show must load.
    from.OnBannerLoadFailed.subscribe(this, [this] { _bannerCreated = false; });
    forward(from.OnBannerLoadFailed, "BannerAdLoadFailedEvent", onBannerFailed);
    forward(from.OnBannerClicked, "BannerAdClickedEvent", {&onBannerClicked});
}

void IronsourceController::forward(engine::Event<>& from, const char* name, std::vector<Callback*> to) {
    // The list is copied into the handler, but its entries are addresses: what runs is whatever
    // the callback holds when the event comes. The callbacks must therefore outlive the
    // subscription, and so must the name, which is kept as a bare pointer.
    from.subscribe(this, [name, to] {
        engine::log::info("{0}", name);
        for (Callback* callback : to) (*callback)("");
    });
}

void IronsourceController::forward(engine::Event<const platform::AdError&>& from, const char* name, Callback& to) {
    // The callback is held by reference, so it must be a lasting one, not a temporary. The error
    // itself goes to the log only.
    from.subscribe(this, [name, &to](const platform::AdError& error) {
        engine::log::info("{0}: {1} ({2})", name, error.description, error.code);
        to("");
    });
}

void IronsourceController::RewardedVideoAvailabilityChangedEvent(bool available) {
    engine::log::info("RewardedVideoAvailabilityChangedEvent: {0}", logText(available));
    if (!available) return;
    onIncentivizedAdLoaded("");
    // Reading the flag also clears it, so one request shows one ad; left set, it would start
    // another ad each time one became available.
    if (std::exchange(_attemptToShowIncentivizedAd, false)) network().showRewardedVideo();
}

void IronsourceController::InterstitialAdReadyEvent() {
    engine::log::info("InterstitialAdReadyEvent");
    onInterstitialLoaded("");
    // The flag is set only by a show request, so an ad that was merely preloaded is reported and
    // then kept.
    if (std::exchange(_attemptToShowInterstitial, false)) network().showInterstitial();
}

void IronsourceController::BannerAdLoadedEvent() {
    engine::log::info("BannerAdLoadedEvent");
    onBannerLoaded("");
    // A banner hidden while still loading has lost this flag: it is reported as loaded but not
    // displayed. As _bannerCreated stays true, the next show displays it without a new load.
    if (std::exchange(_attemptToShowBanner, false)) network().displayBanner();
}

void IronsourceController::showInterstitial(const std::string& adTag) {
    engine::log::info("showInterstitial");
    if (network().isInterstitialReady()) return network().showInterstitial();
    // Set before the load, so that a ready event raised during that call already finds the
    // request.
    _attemptToShowInterstitial = true;
    loadInterstitial(adTag);
}

void IronsourceController::loadInterstitial(const std::string&) {
    engine::log::info("loadInterstitial");
    // An ad already at hand is reported at once instead of being loaded again.
    if (network().isInterstitialReady())
        onInterstitialLoaded("");
    else
        network().loadInterstitial();
}

bool IronsourceController::isInterstitialAvailable(const std::string&) {
    const bool ready = network().isInterstitialReady();
    engine::log::info("isInterstitialAvailable {0}", logText(ready));
    return ready;
}

void IronsourceController::showIncentivizedAd(const std::string&) {
    engine::log::info("showIncentivizedAd");
    if (network().isRewardedVideoAvailable())
        network().showRewardedVideo();
    else
        _attemptToShowIncentivizedAd = true;
}

void IronsourceController::loadIncentivizedAd(const std::string&) {
    engine::log::info("loadIncentivizedAd");
    // Asks nothing of the network. Without a video this stays silent, and the availability event
    // reports it later.
    if (network().isRewardedVideoAvailable()) onIncentivizedAdLoaded("");
}

bool IronsourceController::isIncentivizedAdAvailable(const std::string&) {
    const bool available = network().isRewardedVideoAvailable();
    engine::log::info("isIncentivizedAdAvailable {0}", logText(available));
    return available;
}

void IronsourceController::showBannerAd(BannerPosition position, const std::string&) {
    // The position counts only when a banner is loaded. One that exists reappears where it was,
    // whatever is asked; refreshBannerAd is the way to move it.
    if (_bannerCreated) return network().displayBanner();
    // Both flags are set ahead of the load, so that an outcome arriving within the call can still
    // clear them.
    _attemptToShowBanner = _bannerCreated = true;
    network().loadBanner(position == BannerPosition::Top ? platform::BannerEdge::Top : platform::BannerEdge::Bottom);
}

void IronsourceController::refreshBannerAd(BannerPosition position, const std::string& adTag) {
    // Forgetting the banner forces showBannerAd to load a new one, at the given position.
    _bannerCreated = false;
    showBannerAd(position, adTag);
}

void IronsourceController::hideBannerAd(const std::string&) {
    // Withdraws a show that still waits for its load, or the banner would appear after having been
    // hidden.
    _attemptToShowBanner = false;
    network().hideBanner();
}

} // namespace haulton
