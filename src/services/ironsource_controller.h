#pragma once

#include "engine/base/run_local.h"
#include "services/ad_network_controller.h"

namespace platform {
struct AdError;
}

namespace haulton {

// The adapter for the platform's ad network: rewarded ads, interstitials and banners, but no plain
// videos. It ignores ad tags, and its callbacks carry the empty one.
class IronsourceController final : public AdNetworkController {
public:
    // The first call starts the network.
    static IronsourceController& GetInstance() { return *_Instance; }

    AdNetworkType getAdNetworkType() const override { return AdNetworkType::Ironsource; }

    // An ad that is not ready is shown as soon as it is.
    void showInterstitial(const std::string& adTag) override;
    void loadInterstitial(const std::string& adTag) override;
    bool isInterstitialAvailable(const std::string& adTag) override;

    void showVideo(const std::string&) override {}
    void loadVideo(const std::string&) override {}
    bool isVideoAvailable(const std::string&) override { return false; }

    void showIncentivizedAd(const std::string& adTag) override;
    void loadIncentivizedAd(const std::string& adTag) override;
    bool isIncentivizedAdAvailable(const std::string& adTag) override;

    void showBannerAd(BannerPosition position, const std::string& adTag) override;
    void refreshBannerAd(BannerPosition position, const std::string& adTag) override;
    void hideBannerAd(const std::string& adTag) override;

private:
    friend class engine::RunLocal<IronsourceController>;

    IronsourceController();
    void addListeners();
    void forward(engine::Event<>& from, const char* name, std::vector<Callback*> to);
    void forward(engine::Event<const platform::AdError&>& from, const char* name, Callback& to);

    void RewardedVideoAvailabilityChangedEvent(bool available);
    void InterstitialAdReadyEvent();
    void BannerAdLoadedEvent();

    static inline engine::RunLocal<IronsourceController> _Instance;

    bool _attemptToShowIncentivizedAd = false;
    bool _attemptToShowInterstitial = false;
    bool _attemptToShowBanner = false;
    bool _bannerCreated = false;
};

} // namespace haulton
