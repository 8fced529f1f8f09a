/*
 * Turns a feature's request for an ad into calls on the mediation, and the mediation's events back
 * into one of the two callbacks that came with the request. The request is parked in a field
 * before the ad starts; a later event empties the field and runs the matching callback. When an ad
 * closes or cannot be shown, the next one of its kind is loaded. In development, routines raise
 * the mediation's events after a delay, so the listeners work the same there.
 */
#include "services/watch_ad_controller.h"

#include "engine/scene/engine.h"
#include "services/ad_mediation_controller.h"
#include "services/analytics_controller.h"
#include "services/app_audio_controller.h"

namespace haulton {

using Mediation = AdMediationController;

void WatchAdController::onEnable() {
    listen(Mediation::OnIncentivizedAdAudioStarted, &AppAudioController::MuteAudioSetting);
    listen(Mediation::OnIncentivizedAdAudioFinished, &AppAudioController::ReturnAudioSetting);
    listen(Mediation::OnIncentivizedAdClosed, &WatchAdController::onIncentivizedAdClosed);
    listen(Mediation::OnIncentivizedAdCompleted, &WatchAdController::onIncentivizedAdCompleted);
    listen(Mediation::OnIncentivizedAdIncompleted, &WatchAdController::onIncentivizedAdFailedShowing);
    listen(Mediation::OnIncentivizedAdFailedShowing, &WatchAdController::onIncentivizedAdFailedShowing);
    listen(Mediation::OnInterstitialFailedLoading, &WatchAdController::onInterstitialFailedLoading);
    listen(Mediation::OnInterstitialFailedShowing, &WatchAdController::onInterstitialFailedShowing);
    listen(Mediation::OnInterstitialClosed, &WatchAdController::onInterstitialClosed);
}

// The up flag is raised before startRewardAd, because a start that fails lowers it again inside
// the call. Raised afterwards, it would stay up and keep later requests from starting an ad.
void WatchAdController::showRewardAd(std::string_view adReason, engine::Action action_success,
                                     engine::Action action_failure) {
    engine::log::info("Show reward ad for {0}", adReason);
    // Stored before the ad starts, since a start that fails runs the failure callback from here.
    _rewardAd = {std::move(action_success), std::move(action_failure)};
    _completedAd = false;
    // The ad that is up already serves the later request.
    if (!std::exchange(_isRewardAdUp, true)) startRewardAd();

    AnalyticsController::Instance->logEvent("watch_ad", {{"reason", adReason}});
    AnalyticsController::Instance->logEvent("total_watched_ads");
}

void WatchAdController::startRewardAd() {
    if (engine::isDevelopment())
        startRoutine(simulateRewardAd());
    else if (!Mediation::Instance->isIncentivizedAdAvailable() || !Mediation::Instance->showIncentivizedAd())
        onIncentivizedAdFailedShowing();
}

void WatchAdController::onIncentivizedAdCompleted() {
    engine::log::info("AD completed");
    _completedAd = true;
    engine::run(std::exchange(_rewardAd, {}).success);
}

// The request stays pending: a network may report the reward after the close.
void WatchAdController::onIncentivizedAdClosed() {
    _isRewardAdUp = false;
    engine::log::info("AD closed");
    if (!_completedAd) engine::log::warning("AD closed but ad is not completed");
    loadRewardAd();
}

void WatchAdController::onIncentivizedAdFailedShowing() {
    // Lowered before the failure callback runs, so that a callback that asks for another ad gets
    // one started.
    _isRewardAdUp = false;
    engine::run(std::exchange(_rewardAd, {}).failure);
    loadRewardAd();
}

void WatchAdController::loadRewardAd() {
    if (engine::isDevelopment())
        Mediation::OnIncentivizedAdLoaded();
    else
        Mediation::Instance->loadIncentivizedAd(0, true);
}

engine::Routine WatchAdController::simulateRewardAd() {
    co_await engine::seconds(simulationTime);
    // Completed comes before closed, so _completedAd is set by the time the close handler looks at
    // it. With the default simulationTime both arrive 2 seconds after the start.
    Mediation::OnIncentivizedAdCompleted();
    Mediation::OnIncentivizedAdClosed();
}

void WatchAdController::showInterstitial(std::string_view adReason, engine::Action action_success,
                                         engine::Action action_failure) {
    engine::log::info("Show interstitial for {0}", adReason);
    _interstitial = {std::move(action_success), std::move(action_failure)};

    if (engine::isDevelopment())
        startRoutine(simulateInterstitial());
    else if (!Mediation::Instance->isInterstitialAvailable() || !Mediation::Instance->showInterstitial())
        onInterstitialFailedShowing();

    AnalyticsController::Instance->logEvent("watch_interstitial", {{"reason", adReason}});
    AnalyticsController::Instance->logEvent("total_watched_interstitials");
}

void WatchAdController::onInterstitialClosed() {
    engine::log::info("Interstitial closed");
    // The stored success callback is also what isAdRunning goes by for interstitials. It is taken
    // out before it runs, so the callback already finds no interstitial running and may store a
    // new request that nothing wipes afterwards.
    engine::run(std::exchange(_interstitial, {}).success);
    loadInterstitial();
}

void WatchAdController::onInterstitialFailedShowing() {
    engine::run(std::exchange(_interstitial, {}).failure);
    loadInterstitial();
}

// A network answers a load after a round trip, and the mediation loads nothing while the device is
// offline, so asking again at once cannot spin.
void WatchAdController::onInterstitialFailedLoading() {
    loadInterstitial();
}

void WatchAdController::loadInterstitial() {
    if (engine::isDevelopment())
        Mediation::OnInterstitialLoaded();
    else
        Mediation::Instance->loadInterstitial(0, true);
}

engine::Routine WatchAdController::simulateInterstitial() {
    co_await engine::seconds(simulationTime);
    Mediation::OnInterstitialClosed();
}

} // namespace haulton
