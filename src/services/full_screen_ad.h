#pragma once

#include "engine/base/event.h"
#include "services/ad_network_type.h"

#include <string>

namespace haulton {

class AdMediationController;
class AdNetworkController;

// The mediation's state for one kind of full-screen ad: loading it, retrying a load that takes too
// long, showing it, and showing it by itself at an interval. Moments are real seconds since the start.
class FullScreenAd {
public:
    FullScreenAd(AdMediationController& owner, ADType kind);

    float autoShowInterval = 180;
    float autoShowDelay = 0;
    float timeToWaitBeforeRetryLoad = 60;

    // Follows the network's callbacks for as long as `subscriber` lasts.
    void listenTo(AdNetworkController& network, const engine::Object* subscriber);

    bool isBeingLoaded() const { return beingLoaded; }
    // On screen, or about to be.
    bool isShowing() const { return showed || tryingToShow; }
    bool isOnScreen() const { return showed; }
    bool isAvailable(const std::string& adTag) const;
    bool canLoad() const;
    bool canLoadAndShow() const;

    void load(float delay, bool enableAutoRetryLoad);
    void loadAndShow(float delay, bool enableAutoRetryLoad);
    // False when it is refused; no event follows then.
    bool show(const std::string& adTag);
    void onClosed();

    void enableAutoRetryLoad(bool on);
    void startAutoShow(float guaranteedDelay, bool enableAutoRetryLoad);
    void stopAutoShow();
    bool isAutoShowing() const { return autoShowRegularly; }
    void ensureAutoShowNotFor(float period);

    // Every frame.
    void retrySlowLoad();
    void autoShowWhenDue();

private:
    struct Wiring;
    static const Wiring& wiringOf(ADType kind);

    void beginLoad(float delay, bool enableRetry, bool thenShow);
    void askNetworkToLoad();
    void onLoaded(const std::string& adTag);
    void onFailedLoading();
    void onShowed();
    void onFailedShowing();
    void announceEnd(engine::Event<>& event);
    void updateNextAutoShowTime();

    AdMediationController& mediation;
    const ADType type;
    const Wiring& wiring;

    bool beingLoaded = false, showAfterLoaded = false, tryingToShow = false, showed = false;
    bool autoRetryLoad = false, autoShowRegularly = false;
    double nextAutoRetryLoadTime = 0, nextAutoShowTime = 0;
};

} // namespace haulton
