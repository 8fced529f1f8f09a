/*
 * Sets up the mediation and carries out its work on full-screen ads. initMediation reads intervals
 * and networks from the configuration, then adopts a network and lets the three ads listen to it.
 * From then on update drives the timed work: banner refreshes, slow loads and automatic shows. The
 * checks near the end decide when an ad may be shown and when the network may change.
 */
#include "services/ad_mediation_controller.h"

#include "engine/assets/data_folder.h"
#include "engine/scene/engine.h"
#include "platform/reachability.h"
#include "platform/services.h"
#include "services/app_config.h"
#include "services/ironsource_controller.h"

namespace haulton {

void AdMediationController::initMediation() {
    engine::log::info("- AMC - initMediation");
    const AdMediationProfile profile =
        engine::data().has(AppConfig::File) ? engine::document<AppConfig>().adMediationProfile : AdMediationProfile{};

    const auto take = [](float& interval, int configured) {
        // Zero or a negative number leaves the interval as it was: a configured 0 does not turn
        // off the banner retry, which stays at 30 by default.
        if (configured > 0) interval = static_cast<float>(configured);
    };
    take(interstitial.autoShowInterval, profile.autoShowInterstitialInterval);
    take(video.autoShowInterval, profile.autoShowVideoInterval);
    take(incentivized.autoShowInterval, profile.autoShowIncentivizedAdInterval);
    take(autoRetryBannerInterval, profile.autoRetryBannerInterval);
    take(refreshBannerInterval, profile.refreshBannerInterval);

    // The rotas must be filled before switchAdNetwork asks one for its next network.
    networks.configure(profile.adNetworkProfiles);
    bannerNetworks.configure(profile.bannerNetworkProfiles);
    switchAdNetwork();
    *IsInited = true;
    // Raised even when no network could be adopted, so it does not promise that there are ads.
    OnInited();
}

void AdMediationController::onGetRemoteAppConfigFailed() {
    // onCreate has already tried once, so another attempt is made only if that left no network.
    if (!_adNetworkController) initMediation();
}

void AdMediationController::update() {
    refreshBannerWhenDue();
    for (FullScreenAd* ad : fullScreenAds()) ad->retrySlowLoad();
    for (FullScreenAd* ad : fullScreenAds()) ad->autoShowWhenDue();
}

AdNetworkController* AdMediationController::adapterFor(AdNetworkType type) {
    // Types other than Ironsource have no adapter; the callers then keep the network they had.
    return type == AdNetworkType::Ironsource ? &IronsourceController::GetInstance() : nullptr;
}

void AdMediationController::switchAdNetwork() {
    engine::log::info("- AMC - switchAdNetwork");
    if (networks.isEmpty()) return engine::log::warning("- AMC - No ad network is configured, so there are no ads.");
    switchAdNetwork_routine(networks.next());
}

void AdMediationController::switchAdNetwork_routine(AdNetworkType type) {
    // A switch cuts off the old network's callbacks, so an ad being loaded or shown would never
    // hear its outcome.
    if (!canSwitchAdNetwork()) return engine::log::error("- AMC - Cannot switch adnetwork currently.");
    engine::log::info("- AMC - Switch adnetwork to: {0}", type);
    // Returning here keeps the existing subscriptions as they are.
    if (_adNetworkController && _adNetworkController->getAdNetworkType() == type)
        return engine::log::info("- AMC - Attempt to switch to same adnetwork, ignore.");

    AdNetworkController* adapter = adapterFor(type);
    if (!adapter) return;
    _adNetworkController = adapter;
    // Must come before the ads subscribe again, or they would go on hearing the old network too.
    networkListeners.end();
    for (FullScreenAd* ad : fullScreenAds()) ad->listenTo(*adapter, &networkListeners);
}

bool AdMediationController::isIncentivizedAdAvailable(Tag adTag) const {
    return engine::isDevelopment() || incentivized.isAvailable(adTag);
}

void AdMediationController::startForceClose() {
    // The timer remembers the number of its own interstitial. If the one numbered 3 closes and
    // number 4 is on screen when timer 3 fires, the numbers differ and number 4 stays open.
    callAfter(_forceCloseTimeAfterInterstitialShown, [this, id = ++_interstitialID] {
        if (!interstitial.isOnScreen() || id != _interstitialID) return;
        engine::log::info("- AMC - forceCloseInterstitial: {0}", id);
        interstitial.onClosed();
    });
}

bool AdMediationController::isFullScreenAdShowing() const {
    return interstitial.isShowing() || video.isShowing() || incentivized.isShowing();
}

bool AdMediationController::canShowFullScreenAd() const {
    return _adNetworkController && !isFullScreenAdShowing() && platform::services().reachability->isNetworkReachable();
}

bool AdMediationController::canLoadAndShowFullScreenAd() const {
    return canLoadAndShowInterstitialAd() && canLoadAndShowVideoAd() && canLoadAndShowIncentivizedAd();
}

bool AdMediationController::canSwitchAdNetwork() const {
    return !isFullScreenAdShowing() && !interstitial.isBeingLoaded() && !video.isBeingLoaded() &&
           !incentivized.isBeingLoaded();
}

void AdMediationController::stopAllAutoAds() {
    for (FullScreenAd* ad : fullScreenAds())
        if (ad->isAutoShowing()) ad->stopAutoShow();
}

void AdMediationController::ensureAllAutoAdsNotShownFor(float period) {
    for (FullScreenAd* ad : fullScreenAds())
        if (ad->isAutoShowing()) ad->ensureAutoShowNotFor(period);
}

} // namespace haulton
