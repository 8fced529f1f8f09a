/*
 * Checks how a request for an ad travels from the watch controller through the mediation to a
 * network, and how its result comes back to the caller. The scripted network lets a test raise
 * each event by hand, in odd orders or not at all, while the clock is moved to reach retries and
 * intervals. Callbacks add a word to one shared list, which shows both how often and in which
 * order callers were answered. Sound is checked too, as an ad has to silence the game and give the
 * volumes back.
 */
#include "services/ads_test.h"

#include "engine/save/preferences.h"
#include "services/ad_mediation_controller.h"
#include "services/app_audio_controller.h"
#include "services/app_config.h"
#include "services/watch_ad_controller.h"

#include <gmock/gmock.h>

namespace haulton {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Ads : public AdsTest {
protected:
    static AdMediationController& mediation() { return *AdMediationController::Instance; }

    engine::Action note(std::string outcome) {
        // The word is copied into the callback, which can run long after note() has returned.
        return [this, outcome] { outcomes.push_back(outcome); };
    }
    void askForReward() { WatchAdController::Instance->showRewardAd("AD_Frag", note("paid"), note("failed")); }
    void askForInterstitial() {
        WatchAdController::Instance->showInterstitial("AD_Sponsor", note("sponsored"), note("unsponsored"));
    }
    std::vector<std::string> takeOutcomes() { return std::exchange(outcomes, {}); }

    std::vector<std::string> outcomes;
};

TEST_F(Ads, OneAdPaysOnceAndOneClosedEarlyNotAtAll) {
    askForReward();
    // The reward is reported here and again by the finish below, yet the caller is paid once.
    network->OnRewardedVideoRewarded();
    network->finishRewardedVideo();
    EXPECT_THAT(takeOutcomes(), ElementsAre("paid"));

    frames(2);
    askForReward();
    network->OnRewardedVideoClosed();
    EXPECT_EQ(network->rewardedShown, 2);
    // Closing early calls neither callback. It leaves only a line in the log, and that is not an
    // error.
    EXPECT_THAT(takeOutcomes(), IsEmpty());
    EXPECT_EQ(log.count("AD closed but ad is not completed"), 1);
    EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(Ads, AnAdThatCannotBeShownFailsAtOnceAndIsStillReported) {
    outbox.events.clear();
    network->rewardedAvailable = false;
    askForReward();
    EXPECT_THAT(takeOutcomes(), ElementsAre("failed"));
    // The events are sent although no ad could be shown.
    EXPECT_THAT(outbox.events, ElementsAre("watch_ad", "total_watched_ads"));

    network->rewardedAvailable = true;
    reachability->online = false;
    askForReward();
    EXPECT_THAT(takeOutcomes(), ElementsAre("failed"));

    reachability->online = true;
    network->interstitialReady = true;
    askForInterstitial();
    // Asked for while the interstitial is on screen, so it fails at once. That is why "failed"
    // stands before "sponsored", which comes with the closing.
    askForReward();
    network->OnInterstitialClosed();
    EXPECT_THAT(takeOutcomes(), ElementsAre("failed", "sponsored"));
    EXPECT_EQ(network->rewardedShown, 0);
}

// The network is chosen again after the listeners have asked for the next load, so with that load
// under way it stays as it is, and says so.
TEST_F(Ads, AFailedInterstitialLoadIsAskedForAgainAtOnceAndAHangingOneAfterAMinute) {
    askForInterstitial();
    EXPECT_THAT(takeOutcomes(), ElementsAre("unsponsored"));
    frames(2);
    EXPECT_EQ(network->interstitialLoads, 1);
    network->OnInterstitialLoadFailed({"no fill", 509});
    frames(2);
    EXPECT_EQ(network->interstitialLoads, 2);
    EXPECT_THAT(log.errors, ElementsAre(testing::HasSubstr("- AMC - Cannot switch adnetwork currently.")));
    EXPECT_FALSE(log.has("Attempt to switch to same adnetwork"));

    // A load that gets no answer is given up after about 60 seconds. In the first round there are
    // still 2 loads at 58 seconds and 3 at 61. The second round repeats this from the new load.
    for (const int loads : {2, 3}) {
        skip(58);
        EXPECT_EQ(network->interstitialLoads, loads);
        skip(3);
        EXPECT_EQ(network->interstitialLoads, loads + 1);
    }
    network->finishLoadingInterstitial();
    // The caller was already told "unsponsored", so a load that finishes later must not put an ad
    // on screen.
    EXPECT_EQ(network->interstitialsShown, 0);
}

TEST_F(Ads, AutomaticInterstitialsKeepTheirDelayAndTheirInterval) {
    network->interstitialReady = true;
    mediation().startAutoAd(30);
    skip(29);
    EXPECT_EQ(network->interstitialsShown, 0);
    skip(2);
    EXPECT_EQ(network->interstitialsShown, 1);

    network->OnInterstitialClosed();
    // The next ad has to be loaded before the interval ends, or there would be nothing to show. It
    // then appears between 178 and 181 seconds after the first one closed.
    network->finishLoadingInterstitial();
    skip(178);
    EXPECT_EQ(network->interstitialsShown, 1);
    skip(3);
    EXPECT_EQ(network->interstitialsShown, 2);
}

TEST_F(Ads, ABannerIsLoadedOnceUnlessItsLoadFailed) {
    data.document<AppConfig>().adMediationProfile.bannerNetworkProfiles = {{.network = {AdNetworkType::Ironsource}}};
    restart();
    mediation().showBannerAd(BannerPosition::Top);
    network->OnBannerLoadFailed({"no fill", 509});
    skip(31);
    network->OnBannerLoaded();
    mediation().showBannerAd(BannerPosition::Top);
    // The first load failed and one more followed within 31 seconds. The second call to show the
    // banner uses what is loaded and adds no third.
    EXPECT_EQ(network->bannerLoads, 2);
    EXPECT_EQ(network->bannersDisplayed, 2);
}

TEST_F(Ads, WithoutANetworkForThisDeviceThereAreNoAds) {
    data.document<AppConfig>() = engine::fromJson<AppConfig>(
        R"({"adMediationProfile": {"adNetworkProfiles": [{"platform": 3, "network": "Ironsource"}]}})");
    restart();
    EXPECT_TRUE(log.has("No ad network is configured"));
    EXPECT_FALSE(hub().hasAd());
    askForReward();
    EXPECT_THAT(takeOutcomes(), ElementsAre("failed"));
}

TEST_F(Ads, TheDevelopmentEnvironmentSimulatesThem) {
    rig.options.development = true;
    restart();
    askForReward();
    // The simulated ad pays between 1.9 and 2.1 seconds after it is asked for, without touching
    // the network.
    wait(1.9);
    EXPECT_THAT(outcomes, IsEmpty());
    wait(0.2);
    EXPECT_THAT(outcomes, ElementsAre("paid"));
    EXPECT_EQ(network->rewardedShown, 0);
}

TEST_F(Ads, TheHouseAdPaysThroughTheRealMediation) {
    // Dropping the hook leaves out the scripted network, so the request runs through to the
    // presenter's house ad.
    rig.options.prepare = nullptr;
    restart();
    platform::services().presenter.showHouseAd = [](const platform::HouseAd& ad) {
        // Finishing comes before closing, since an ad closed unfinished pays nothing.
        ad.finish();
        ad.close();
    };
    for (int ad = 0; ad < 2; ++ad, frames(2)) askForReward();
    // Unlike the rewarded ad, an interstitial has to be loaded beforehand, or the request is
    // answered "unsponsored".
    WatchAdController::Instance->loadInterstitial();
    frames(2);
    askForInterstitial();
    EXPECT_THAT(outcomes, ElementsAre("paid", "paid", "sponsored"));
    EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(Ads, TheGameIsSilentDuringAnAdAndThenAsLoudAsItsSliders) {
    // Stored before the restart, so the new run has to read the music volume from the preferences.
    // The sound volume is set on the running game instead.
    engine::preferences().setFloat("BGM", 0.25f);
    restart();
    AppAudioController::setSoundVolume(0.5f);
    AppAudioController::playBGM("unknown");
    AppAudioController::playSFX("warning");
    const auto loudness = [&] { return std::pair(audio->loudnessOf("inGame.wav"), audio->loudnessOf("warning.wav")); };
    // Both numbers are exact in binary, so comparing floats for equality is sound here. The
    // unknown name has left the music playing.
    EXPECT_EQ(loudness(), std::pair(0.25f, 0.5f));
    EXPECT_TRUE(log.has("No audio is named unknown"));

    askForReward();
    network->OnRewardedVideoRewarded();
    EXPECT_EQ(loudness(), std::pair(0.f, 0.f));
    // Starts a change of music during the ad. The wait gives a fade time to raise the volume,
    // which must stay at zero until the ad closes.
    AppAudioController::switchBGM("inGame");
    wait(3);
    EXPECT_EQ(loudness(), std::pair(0.f, 0.f)) << "a cross-fade sounds through the ad";
    network->OnRewardedVideoClosed();
    EXPECT_EQ(loudness(), std::pair(0.25f, 0.5f));

    engine::Engine::current().setPaused(true);
    EXPECT_EQ(loudness().first, 0);
    engine::Engine::current().setPaused(false);
    EXPECT_EQ(loudness().first, 0.25f);
}

} // namespace
} // namespace haulton
