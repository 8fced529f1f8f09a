/*
 * Plays the part of an ad network with ads that the presenter draws. A show call raises the opened
 * event and then gives the presenter actions that raise the later ones. If the presenter cannot
 * show ads, showing and loading fail with one common error.
 */
#include "platform/desktop/house_ads.h"

namespace platform::desktop {
namespace {

constexpr float RewardedSeconds = 10;
constexpr float InterstitialSeconds = 5;

AdError noAd() {
    return {"There is no ad to show", 1};
}

// However often a view reports it, an ad pays once and closes once.
engine::Action once(engine::Event<>& event) {
    // Copies of the action share the flag, so they raise the event once between them. The flag is
    // set before the event is raised, which also covers a handler that calls the action again. The
    // event is held by reference and must outlive the action.
    return [&event, raised = std::make_shared<bool>()] {
        if (!std::exchange(*raised, true)) event();
    };
}

} // namespace

void HouseAds::showRewardedVideo() {
    if (!presenter.showHouseAd) return OnRewardedVideoShowFailed(noAd());
    OnRewardedVideoOpened();
    presenter.showHouseAd({.rewarded = true,
                           .seconds = RewardedSeconds,
                           .finish = once(OnRewardedVideoRewarded),
                           .close = once(OnRewardedVideoClosed)});
}

void HouseAds::loadInterstitial() {
    // There is nothing to fetch, so the event is raised before this call returns.
    interstitialLoaded = presenter.showHouseAd != nullptr;
    interstitialLoaded ? OnInterstitialReady() : OnInterstitialLoadFailed(noAd());
}

void HouseAds::showInterstitial() {
    // One load is good for one show: the flag is cleared even if the show then fails.
    if (!std::exchange(interstitialLoaded, false) || !presenter.showHouseAd) return OnInterstitialShowFailed(noAd());
    OnInterstitialOpened();
    presenter.showHouseAd({.seconds = InterstitialSeconds, .finish = [] {}, .close = once(OnInterstitialClosed)});
}

void HouseAds::loadBanner(BannerEdge) {
    OnBannerLoadFailed(noAd());
}

} // namespace platform::desktop
