#pragma once

#include "platform/ad_network.h"
#include "platform/presenter.h"

namespace platform::desktop {

// An ad network with one ad, the game's own, which the presenter draws. It has no banners.
class HouseAds : public AdNetwork {
public:
    explicit HouseAds(const Presenter& screens) : presenter(screens) {}

    void init(const std::string&, const std::vector<AdUnit>&) override {}

    bool isRewardedVideoAvailable() const override { return presenter.showHouseAd != nullptr; }
    void showRewardedVideo() override;

    void loadInterstitial() override;
    bool isInterstitialReady() const override { return interstitialLoaded; }
    void showInterstitial() override;

    void loadBanner(BannerEdge edge) override;
    void displayBanner() override {}
    void hideBanner() override {}

private:
    const Presenter& presenter;
    bool interstitialLoaded = false;
};

} // namespace platform::desktop
