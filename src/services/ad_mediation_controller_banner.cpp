/*
 * Runs the banners. Every show or refresh moves the banner rota on, picks the network and sets the
 * time of the next refresh, all in beginBanner, before it calls the network. update calls
 * refreshBannerWhenDue to repeat the refresh, and a failure leads to a retry after its own
 * interval. Both the timer and the retry do nothing while the banner is hidden.
 */
#include "services/ad_mediation_controller.h"

#include "engine/scene/engine.h"
#include "services/ad_network_controller.h"

namespace haulton {

AdNetworkController* AdMediationController::getBannerController() const {
    return _bannerController ? _bannerController : _adNetworkController;
}

void AdMediationController::switchBannerNetwork() {
    engine::log::info("- AMC - switchBannerNetwork");
    if (!canSwitchBannerNetwork()) return;
    const AdNetworkType type = bannerNetworks.next();
    // Has to come before the change, while getBannerController still returns the old network;
    // otherwise its banner would stay up. It is hidden even if the same network is drawn again,
    // and the caller then shows it anew.
    if (AdNetworkController* current = getBannerController()) current->hideBannerAd("Default");

    engine::log::info("- AMC - Switch banner network to: {0}", type);
    if (_bannerController && _bannerController->getAdNetworkType() == type)
        return engine::log::info("- AMC - Attempt to switch to same banner network, ignore.");
    // A type without an adapter leaves the previous network and its listeners in place.
    if (AdNetworkController* adapter = adapterFor(type)) {
        _bannerController = adapter;
        listenToBanners(*adapter);
    }
}

void AdMediationController::listenToBanners(AdNetworkController& network) {
    // Without this, callbacks of the previous banner network would still arrive.
    bannerListeners.end();
    network.onBannerLoaded.subscribe(&bannerListeners, [this] {
        engine::log::info("- AMC - onBannerLoaded");
        // Cleared before the event, so that a handler which starts another refresh does not have
        // its flag wiped afterwards.
        _isRefreshingBanner = false;
        OnBannerLoaded();
    });
    network.onBannerFailed.subscribe(&bannerListeners, [this] { onBannerFailed(); });
    network.onBannerClicked.subscribe(&bannerListeners, [] { OnBannerClicked(); });
}

// What showing and refreshing have in common. Null when there is no network.
AdNetworkController* AdMediationController::beginBanner(const char* verb, BannerPosition position) {
    switchBannerNetwork();
    AdNetworkController* network = getBannerController();
    if (!network) {
        engine::log::error("- AMC - Cannot {0} the bannerAd: null adnetworkcontroller.", verb);
        return nullptr;
    }
    // The verb gets "ing" appended, so it must be one that allows this, as "show" and "refresh"
    // do.
    engine::log::info("- AMC - Start {0}ing the BannerAd", verb);
    _bannerPosition = position;
    // Counts afresh from each show or refresh: at 100 with an interval of 60, the next is due at
    // 160.
    if (refreshBannerInterval > 0) _nextRefreshBannerTime = engine::time().unscaledElapsed + refreshBannerInterval;
    return network;
}

void AdMediationController::showBannerAd(BannerPosition position, Tag adTag) {
    if (AdNetworkController* network = beginBanner("show", position)) {
        _isHidingBanner = false;
        network->showBannerAd(position, adTag);
    }
}

void AdMediationController::refreshBannerAd(BannerPosition position, Tag adTag) {
    if (AdNetworkController* network = beginBanner("refresh", position)) {
        // Set before the call, because a network may report the load during it. Set afterwards,
        // the flag would stay on and block the timer.
        _isRefreshingBanner = true;
        network->refreshBannerAd(position, adTag);
    }
}

void AdMediationController::hideBannerAd(Tag adTag) {
    AdNetworkController* network = getBannerController();
    if (!network) return engine::log::error("- AMC - Cannot hide the bannerAd: null adnetworkcontroller.");
    engine::log::info("- AMC - Start hiding the BannerAd");
    _isHidingBanner = true;
    network->hideBannerAd(adTag);
}

void AdMediationController::refreshBannerWhenDue() {
    if (!_bannerController || _isRefreshingBanner || _isHidingBanner) return;
    if (engine::time().unscaledElapsed < _nextRefreshBannerTime) return;
    // beginBanner sets the following time if an interval is configured.
    _nextRefreshBannerTime = Never;
    // Only the position is remembered; the tag is the default one.
    refreshBannerAd(_bannerPosition);
}

void AdMediationController::onBannerFailed() {
    OnBannerFailed();
    if (autoRetryBannerInterval <= 0) return;
    // Stops the timer, so that a refresh does not fall due while the retry is waiting.
    _nextRefreshBannerTime = Never;
    callAfter(autoRetryBannerInterval, [this] {
        // Checked when the time is up, so a hide during the wait cancels the retry.
        if (_isHidingBanner) return;
        // A failure does not clear the flag, so a failed refresh is tried again as a refresh.
        _isRefreshingBanner ? refreshBannerAd(_bannerPosition) : showBannerAd(_bannerPosition);
    });
}

} // namespace haulton
