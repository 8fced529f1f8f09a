/*
 * Runs one kind of full-screen ad through its life: a load is begun, asked of the network after a
 * delay, answered by onLoaded or onFailedLoading, and the ad is then shown until it closes or
 * fails. A table of member pointers picks the network calls and mediation events, so the same code
 * serves all three kinds. beingLoaded and showAfterLoaded decide what an answer to a load leads
 * to; showed and tryingToShow tell that the screen is taken. Two per-frame calls, retrySlowLoad
 * and autoShowWhenDue, compare the clock with the next retry and the next automatic showing.
 */
#include "services/full_screen_ad.h"

#include "engine/scene/engine.h"
#include "platform/reachability.h"
#include "platform/services.h"
#include "services/ad_mediation_controller.h"
#include "services/ad_network_controller.h"

#include <limits>

namespace haulton {
namespace {

using Mediation = AdMediationController;
using Network = AdNetworkController;

double realTime() {
    return engine::time().unscaledElapsed;
}

} // namespace

// Which operations and callbacks of a network, and which events of the mediation, belong to a kind.
struct FullScreenAd::Wiring {
    struct Signal {
        Network::Callback Network::*callback;
        engine::Event<>* event;
    };

    void (Network::*load)(const std::string&);
    void (Network::*show)(const std::string&);
    bool (Network::*isAvailable)(const std::string&);
    engine::Event<>* loadStarted;
    engine::Event<>* loadAndShowStarted;
    Signal loaded, failedLoading, showed, failedShowing, closed, clicked, audioStarted, audioFinished;
};

// The tables are static locals, built on first use, so the reference each ad keeps in wiring stays
// valid. A kind other than Interstitial and Video gets the incentivized table.
const FullScreenAd::Wiring& FullScreenAd::wiringOf(ADType kind) {
    static const Wiring interstitial{
        .load = &Network::loadInterstitial,
        .show = &Network::showInterstitial,
        .isAvailable = &Network::isInterstitialAvailable,
        .loadStarted = &Mediation::OnInterstitialLoadStarted,
        .loadAndShowStarted = &Mediation::OnInterstitialLoadAndShowRoutineStarted,
        .loaded = {&Network::onInterstitialLoaded, &Mediation::OnInterstitialLoaded},
        .failedLoading = {&Network::onInterstitialFailedLoading, &Mediation::OnInterstitialFailedLoading},
        .showed = {&Network::onInterstitialShowed, &Mediation::OnInterstitialShowed},
        .failedShowing = {&Network::onInterstitialFailedShowing, &Mediation::OnInterstitialFailedShowing},
        .closed = {&Network::onInterstitialClosed, &Mediation::OnInterstitialClosed},
        .clicked = {&Network::onInterstitialClicked, &Mediation::OnInterstitialClicked},
        .audioStarted = {&Network::onInterstitialAudioStarted, &Mediation::OnInterstitialAudioStarted},
        .audioFinished = {&Network::onInterstitialAudioFinished, &Mediation::OnInterstitialAudioFinished},
    };
    // beginLoad dereferences loadStarted for a plain load, so load must not be called for a video;
    // loadAndShow is its way in.
    static const Wiring video{
        .load = &Network::loadVideo,
        .show = &Network::showVideo,
        .isAvailable = &Network::isVideoAvailable,
        .loadStarted = nullptr, // a video is only ever loaded to be shown
        .loadAndShowStarted = &Mediation::OnVideoLoadAndShowRoutineStarted,
        .loaded = {&Network::onVideoLoaded, &Mediation::OnVideoLoaded},
        .failedLoading = {&Network::onVideoFailedLoading, &Mediation::OnVideoFailedLoading},
        .showed = {&Network::onVideoShowed, &Mediation::OnVideoShowed},
        .failedShowing = {&Network::onVideoFailedShowing, &Mediation::OnVideoFailedShowing},
        .closed = {&Network::onVideoClosed, &Mediation::OnVideoClosed},
        .clicked = {&Network::onVideoClicked, &Mediation::OnVideoClicked},
        .audioStarted = {&Network::onVideoAudioStarted, &Mediation::OnVideoAudioStarted},
        .audioFinished = {&Network::onVideoAudioFinished, &Mediation::OnVideoAudioFinished},
    };
    static const Wiring incentivizedAd{
        .load = &Network::loadIncentivizedAd,
        .show = &Network::showIncentivizedAd,
        .isAvailable = &Network::isIncentivizedAdAvailable,
        .loadStarted = &Mediation::OnIncentivizedAdLoadStarted,
        .loadAndShowStarted = &Mediation::OnIncentivizedAdLoadAndShowRoutineStarted,
        .loaded = {&Network::onIncentivizedAdLoaded, &Mediation::OnIncentivizedAdLoaded},
        .failedLoading = {&Network::onIncentivizedAdFailedLoading, &Mediation::OnIncentivizedAdFailedLoading},
        .showed = {&Network::onIncentivizedAdShowed, &Mediation::OnIncentivizedAdShowed},
        .failedShowing = {&Network::onIncentivizedAdFailedShowing, &Mediation::OnIncentivizedAdFailedShowing},
        .closed = {&Network::onIncentivizedAdClosed, &Mediation::OnIncentivizedAdClosed},
        .clicked = {&Network::onIncentivizedAdClicked, &Mediation::OnIncentivizedAdClicked},
        .audioStarted = {&Network::onIncentivizedAdAudioStarted, &Mediation::OnIncentivizedAdAudioStarted},
        .audioFinished = {&Network::onIncentivizedAdAudioFinished, &Mediation::OnIncentivizedAdAudioFinished},
    };
    return kind == ADType::Interstitial ? interstitial : kind == ADType::Video ? video : incentivizedAd;
}

FullScreenAd::FullScreenAd(AdMediationController& owner, ADType kind)
    : mediation(owner), type(kind), wiring(wiringOf(kind)) {}

// The listeners hold this, so the ad must live as long as the subscriber does. Loading, showing
// and closing pass through the state changes below before the mediation's listeners hear of them;
// clicks and audio change no state and are passed straight on.
void FullScreenAd::listenTo(AdNetworkController& network, const engine::Object* subscriber) {
    const auto handle = [&](const Wiring::Signal& signal, auto listener) {
        (network.*signal.callback).subscribe(subscriber, listener);
    };
    handle(wiring.loaded, [this](const std::string& adTag) { onLoaded(adTag); });
    handle(wiring.failedLoading, [this] { onFailedLoading(); });
    handle(wiring.showed, [this] { onShowed(); });
    handle(wiring.failedShowing, [this] { onFailedShowing(); });
    handle(wiring.closed, [this] { onClosed(); });

    const auto passOn = [&](const Wiring::Signal& signal, const char* what) {
        // The event pointer is copied out of the signal, since the two incentivized signals below
        // are temporaries that are gone when the callback comes.
        handle(signal, [this, event = signal.event, what] {
            engine::log::info("- AMC - on{0}{1}", type, what);
            (*event)();
        });
    };
    passOn(wiring.clicked, "Clicked");
    passOn(wiring.audioStarted, "AudioStarted");
    passOn(wiring.audioFinished, "AudioFinished");
    if (type != ADType::IncentivizedAd) return;
    passOn({&Network::onIncentivizedAdCompleted, &Mediation::OnIncentivizedAdCompleted}, "Completed");
    passOn({&Network::onIncentivizedAdIncompleted, &Mediation::OnIncentivizedAdIncompleted}, "Incompleted");
}

bool FullScreenAd::isAvailable(const std::string& adTag) const {
    return mediation._adNetworkController && (mediation._adNetworkController->*wiring.isAvailable)(adTag);
}

bool FullScreenAd::canLoad() const {
    return !beingLoaded && mediation._adNetworkController && platform::services().reachability->isNetworkReachable();
}

bool FullScreenAd::canLoadAndShow() const {
    return canLoad() && mediation.canShowFullScreenAd();
}

void FullScreenAd::load(float delay, bool enableAutoRetryLoad) {
    if (!canLoad()) return;
    engine::log::info("- AMC - Start cache {0}", type);
    beginLoad(delay, enableAutoRetryLoad, false);
}

void FullScreenAd::loadAndShow(float delay, bool enableAutoRetryLoad) {
    if (!canLoadAndShow()) return;
    engine::log::info("- AMC - Start cache & show {0}", type);
    beginLoad(delay, enableAutoRetryLoad, true);
}

void FullScreenAd::beginLoad(float delay, bool enableRetry, bool thenShow) {
    engine::log::info("- AMC - Start loading the {0} after {1} seconds", type, delay);
    beingLoaded = true;
    showAfterLoaded = thenShow;
    enableAutoRetryLoad(enableRetry);
    if (enableRetry) {
        // The delay is added because the network is asked only after it: at 100 s, with a delay of
        // 5 and a wait of 60, the retry is due at 165 s.
        const double retryTime = realTime() + timeToWaitBeforeRetryLoad + delay;
        engine::log::info("- AMC - Update next auto-retry-load {0} time from {1:.1f} to {2:.1f}", type,
                          nextAutoRetryLoadTime, retryTime);
        nextAutoRetryLoadTime = retryTime;
    }
    (*(thenShow ? wiring.loadAndShowStarted : wiring.loadStarted))();
    mediation.callAfter(delay, [this] { askNetworkToLoad(); });
}

void FullScreenAd::askNetworkToLoad() {
    if (type == ADType::Interstitial && showAfterLoaded) {
        // An interstitial the network already holds under the managed tag is shown without a new
        // load. The flags are cleared first, as no load is asked for that could clear them, and
        // the loaded event is not raised.
        if (isAvailable(Mediation::MANAGED_ADTAG_INTERSTITIAL)) {
            engine::log::info("- AMC - have cached interstitial, show now");
            beingLoaded = showAfterLoaded = false;
            show(Mediation::MANAGED_ADTAG_INTERSTITIAL);
            return;
        }
        engine::log::info("- AMC - no cached interstitial, load.");
    }
    (mediation._adNetworkController->*wiring.load)("");
}

// Loads are asked for with an empty tag, so an answer with any other tag is a fetch of the
// network's own and changes nothing. An answer that comes when beingLoaded is already false raises
// no event and shows nothing.
void FullScreenAd::onLoaded(const std::string& adTag) {
    if (!adTag.empty()) return engine::log::info("- AMC - on{0}Loaded (Server Auto Fetch): {1}. Ignore.", type, adTag);
    engine::log::info("- AMC - on{0}Loaded: {1}", type, adTag);
    if (!beingLoaded) {
        return type == ADType::Interstitial ? engine::log::warning("- AMC - Only happen if there is double cache")
                                            : engine::log::warning("- AMC - Should not be happening...");
    }
    beingLoaded = false;
    (*wiring.loaded.event)();
    if (std::exchange(showAfterLoaded, false)) show(adTag);
}

void FullScreenAd::onFailedLoading() {
    engine::log::info("- AMC - on{0}FailedLoading", type);
    beingLoaded = false;
    // Without a new time, autoShowWhenDue would find the old one still past and start another load
    // at its next call.
    if (autoShowRegularly) updateNextAutoShowTime();
    // An incentivized ad's listeners hear of the failure after the switch, so a load they start
    // goes to the network chosen next; the other kinds' listeners run before it.
    const bool switchFirst = type == ADType::IncentivizedAd;
    if (switchFirst) mediation.switchAdNetwork();
    (*wiring.failedLoading.event)();
    if (!switchFirst) mediation.switchAdNetwork();
}

bool FullScreenAd::show(const std::string& adTag) {
    if (!mediation._adNetworkController) {
        engine::log::error("- AMC - Cannot show the {0}: null adnetworkcontroller.", type);
        return false;
    }
    if (!mediation.canShowFullScreenAd()) {
        engine::log::info("- AMC - Cannot show the {0}: other full-screen ad showing or attempting to show.", type);
        return false;
    }
    engine::log::info("- AMC - Start showing the {0}", type);
    // Set before the network is called: if it answers inside the call, onShowed or onFailedShowing
    // clears the flag, and setting it afterwards would leave the ad marked as showing.
    tryingToShow = true;
    (mediation._adNetworkController->*wiring.show)(adTag);
    return true;
}

void FullScreenAd::onShowed() {
    engine::log::info("- AMC - on{0}Showed", type);
    showed = true;
    tryingToShow = false;
    // The interval runs from the opening, also of an ad shown by hand: opened at 100 s with the
    // default 180, the next is due at 280 s, whenever this one closes.
    updateNextAutoShowTime();
    (*wiring.showed.event)();
}

void FullScreenAd::onFailedShowing() {
    engine::log::info("- AMC - On{0}FailedShowing", type);
    tryingToShow = false;
    // One that fails after it has opened is never closed.
    if (std::exchange(showed, false)) (*wiring.audioFinished.event)();
    updateNextAutoShowTime();
    announceEnd(*wiring.failedShowing.event);
}

void FullScreenAd::onClosed() {
    engine::log::info("- AMC - on{0}Closed", type);
    showed = false;
    announceEnd(*wiring.closed.event);
}

// Listeners load the next ad, so the next network is chosen before they hear. Videos have no plain load.
void FullScreenAd::announceEnd(engine::Event<>& event) {
    if (type != ADType::Video) mediation.switchAdNetwork();
    event();
    if (type == ADType::Video) mediation.switchAdNetwork();
}

// With retry off the time is infinity, which the clock never reaches. Turning it on does not bring
// a time back; the next beginLoad sets one.
void FullScreenAd::enableAutoRetryLoad(bool on) {
    engine::log::info("- AMC - Set auto-retry-load {0} to: {1}", type, logText(on));
    autoRetryLoad = on;
    if (!on) nextAutoRetryLoadTime = std::numeric_limits<double>::infinity();
}

void FullScreenAd::retrySlowLoad() {
    if (!autoRetryLoad || !beingLoaded || realTime() < nextAutoRetryLoadTime) return;
    const std::string name = type == ADType::IncentivizedAd ? "Incentivized Ad" : engine::enumName(type);
    engine::log::info("- AMC - Auto Retry Load {0} time reached. Prepare to {1} again.", name,
                      showAfterLoaded ? "load & show" : "load");
    // load refuses while beingLoaded is true, so the slow load is given up first. For an ad that
    // was to be shown, this also makes onLoaded ignore a late answer.
    beingLoaded = false;
    // An ad that was to be shown waits for the next automatic showing.
    if (!showAfterLoaded) load(0, true);
}

// nextAutoShowTime starts at 0, so without a guaranteed delay the first ad is due at once.
void FullScreenAd::startAutoShow(float guaranteedDelay, bool enableRetry) {
    engine::log::info("- AMC - Start auto show {0} regularly, with guaranteedDelay: {1}", type, guaranteedDelay);
    enableAutoRetryLoad(enableRetry);
    autoShowRegularly = true;
    ensureAutoShowNotFor(guaranteedDelay);
}

// A load already under way goes on and may still be shown; only its retry and further automatic
// showings end.
void FullScreenAd::stopAutoShow() {
    engine::log::info("- AMC - STOP auto show {0} regularly", type);
    enableAutoRetryLoad(false);
    autoShowRegularly = false;
}

// Only ever moves the time later. At 100 s with the next showing due at 250 s, a period of 60
// changes nothing, while 200 moves it to 300 s.
void FullScreenAd::ensureAutoShowNotFor(float period) {
    if (period <= 0 || period <= nextAutoShowTime - realTime()) return;
    nextAutoShowTime = realTime() + period;
    engine::log::info("- AMC - Adjusted nextAutoShow{0}Time to: {1:.1f}", type, nextAutoShowTime);
}

// loadAndShow refuses quietly while a load runs or the network is unreachable; the time stays
// past, so each frame tries again. That is also how a slow load given up by retrySlowLoad gets its
// new start. The retry setting is handed on because beginLoad would otherwise switch it off, and a
// video has it on regardless.
void FullScreenAd::autoShowWhenDue() {
    if (autoShowRegularly && realTime() >= nextAutoShowTime)
        loadAndShow(autoShowDelay, autoRetryLoad || type == ADType::Video);
}

void FullScreenAd::updateNextAutoShowTime() {
    const double next = realTime() + autoShowInterval;
    engine::log::info("- AMC - Update next auto show {0} time from {1:.1f} to {2:.1f}", type, nextAutoShowTime, next);
    nextAutoShowTime = next;
}

} // namespace haulton
