/*
 * Plays the whole game through its own buttons and checks the screens for ads, settings, rating
 * and scanning. A test taps buttons by name, lets game time pass, and then compares three things:
 * what Sight finds on the screen, what the hub holds, and what the service doubles or the log
 * recorded. The doubles belong to one run of the game, so after a restart a test has to install
 * its own again. Tables and rig options are changed before the restart that is to use them.
 */
#include "services/ads_test.h"

#include "driver/sight.h"
#include "economy/products_controller.h"
#include "economy/storage_controller.h"
#include "engine/assets/localization.h"
#include "engine/widgets/image.h"
#include "engine/widgets/popup.h"
#include "platform/camera.h"
#include "platform/link_opener.h"
#include "services/app_audio_controller.h"
#include "services/daily_ads_controller.h"
#include "services/interstitial_controller.h"
#include "services/rating_controller.h"
#include "services/views/preview_controller.h"
#include "services/views/qr_reader.h"
#include "services/watch_ad_controller.h"
#include "ui/ui_controller.h"

#include <gmock/gmock.h>

namespace haulton {
namespace {

using driver::Sight;
using testing::ElementsAre;
using testing::IsEmpty;

// In seconds, the unit that skip and restart take, so 48 * Hour is two days away.
constexpr double Hour = 3600;

class ServiceScreens : public AdsTest {
protected:
    // Two taps in a row lie 1.5 seconds of game time apart: half a second after the first and a
    // full one before the second.
    void tap(const std::string& name) {
        wait(1);
        hand.tap(name);
        wait(0.5);
    }
    static std::vector<std::string> popups() { return Sight::take().popups; }

    // With no prepare, the next start puts no doubles in place. The tests that call this therefore
    // read neither network nor audio afterwards.
    void useTheHouseAd() {
        rig.options.prepare = nullptr;
        restart();
    }

    // The table is edited before the restart, because the controllers that work from it are made
    // anew there. With a single entry in the list, the gift on offer can only be the one given.
    void getSponsorOffer(const InterstialRewardsOption& gift) {
        data.document<InterstitialRewardsProfile>().rewards = {gift};
        restart(48 * Hour);
        wait(2);
        skip(Hour);
        UIController::Instance->setState(SceneState::Game);
        wait(1);
    }
};

TEST_F(ServiceScreens, AskingTwiceShowsOneHouseAdWhichALongFrameFinishes) {
    useTheHouseAd();
    int paid = 0, failed = 0;
    for (int asked = 0; asked < 2; ++asked)
        WatchAdController::Instance->showRewardAd(
            "AD_Frag", [&] { ++paid; }, [&] { ++failed; });
    // One frame of sixty seconds and three ordinary ones. Going back afterwards must leave the ad
    // open, since its close button is what ends it.
    skip(60);
    hand.back();
    EXPECT_THAT(popups(), ElementsAre("uiPopup_houseAd"));
    // Loading an interstitial while the reward is still owed must neither lose it nor pay it.
    WatchAdController::Instance->loadInterstitial();
    tap("btn_close");
    // Of the two requests one is paid, and the other is neither paid nor reported as failed.
    EXPECT_EQ(std::pair(paid, failed), std::pair(1, 0));
    EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(ServiceScreens, AnAdThatOpensAndThenFailsGivesBackTheSoundAndTheCard) {
    AppAudioController::playBGM("inGame");
    tap("btn_dailyAds");
    tap("btn_watchAd");
    EXPECT_EQ(audio->loudnessOf("inGame.wav"), 0);
    // The network double raised its opened event as soon as the ad was shown, so this failure
    // comes after the music was muted and has to bring it back.
    network->OnRewardedVideoShowFailed({"the player broke", 1});
    EXPECT_GT(audio->loudnessOf("inGame.wav"), 0);
    tap("btn_close");
    tap("btn_watchAd");
    // The first showing failed, so a count of 2 means that the same button could start an ad
    // again.
    EXPECT_EQ(network->rewardedShown, 2);
}

TEST_F(ServiceScreens, AFinishedLadderStartsAgainAtMidnightWhileItIsOpen) {
    tap("btn_dailyAds");
    // Asks the controller after each ad instead of counting, so the test holds for a ladder of any
    // length.
    while (!DailyAdsController::Instance->areAllStepsCompleted()) {
        tap("btn_watchAd");
        network->finishRewardedVideo();
        wait(1);
    }
    tap("btn_close");
    EXPECT_TRUE(log.has("Daily ads - finished all ads"));
    tap("btn_dailyAds");
    EXPECT_FALSE(Sight::take().find("btn_watchAd"));
    EXPECT_TRUE(Sight::take().showsText("Finished All! Reset in: 14h"));

    // The countdown stood at 14h, so fifteen more hours end after midnight. Nothing is tapped
    // before the checks, which means the open popup has to renew itself.
    skip(15 * Hour);
    wait(2);
    EXPECT_TRUE(Sight::take().find("btn_watchAd"));
    EXPECT_TRUE(Sight::take().showsText("Offer Ends in: 23h"));
}

TEST_F(ServiceScreens, TheSponsorsGiftIsGrantedAndCountedOnceItsAdHasRun) {
    useTheHouseAd();
    // Read before the offer's restart, so the later comparison covers the save as well as the
    // gift: exactly 7351 more, whatever the balance was.
    const int diamonds = hub().diamonds();
    getSponsorOffer({.currency = {CurrencyType::Diamond, 7351}});
    tap("btn_watchAd");
    EXPECT_FALSE(Sight::take().find("btn_close")) << "a sponsor's ad cannot be skipped";
    // The close button was absent a moment ago; one frame of five seconds is enough for the ad to
    // run out and offer it.
    skip(5);
    tap("btn_close");
    // The balance is also compared as text on the screen, so a display that counts upwards has
    // these two seconds to arrive.
    wait(2);
    EXPECT_EQ(hub().diamonds(), diamonds + 7351);
    EXPECT_TRUE(Sight::take().showsText(std::to_string(hub().diamonds())));
    EXPECT_THAT(popups(), IsEmpty());

    // The gift's size is a range, so the test can only ask that the free room shrinks, not by how
    // much.
    const int room = StorageController::Instance->getAvailableStorage();
    getSponsorOffer({.products_min = 2, .products_max = 3});
    tap("btn_watchAd");
    skip(5);
    tap("btn_close");
    EXPECT_LT(StorageController::Instance->getAvailableStorage(), room);
    EXPECT_THAT(popups(), IsEmpty());
    EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(ServiceScreens, GoodsThatNoLongerFitAreNeitherGivenNorFlownButExplained) {
    useTheHouseAd();
    getSponsorOffer({.products_min = 2, .products_max = 3});
    const auto goods = ProductsController::Instance->getMissionableProductsUnlocked();
    // The warehouse is filled after the offer has appeared and before it is accepted. Adding as
    // many goods as there is room for leaves exactly 0.
    ProductsController::Instance->addProductsOwned(goods.front()->type,
                                                   StorageController::Instance->getAvailableStorage());
    tap("btn_watchAd");
    skip(5);
    tap("btn_close");
    EXPECT_EQ(StorageController::Instance->getAvailableStorage(), 0);
    EXPECT_THAT(popups(), ElementsAre("uiPopup_notice"));
    EXPECT_TRUE(Sight::take().showsText("The warehouse is full"));
    // The log line stands for the flight of the goods, which must not start when nothing was
    // given.
    EXPECT_FALSE(log.has("Show product vfx"));
}

TEST_F(ServiceScreens, ASponsorWithoutAnAdTakesItsOfferBack) {
    const int diamonds = hub().diamonds();
    getSponsorOffer({.currency = {CurrencyType::Diamond, 2}});
    // The network double is still in place here, and no step has made an interstitial ready, so
    // accepting the offer finds no ad to run.
    tap("btn_watchAd");
    EXPECT_THAT(popups(), IsEmpty());
    EXPECT_EQ(hub().diamonds(), diamonds);
}

TEST_F(ServiceScreens, AVolumeIsHeardAtOnceAndStoredWhenThePageCloses) {
    AppAudioController::playBGM("inGame");
    tap("btn_settings");
    tap("slider_music");
    tap("btn_notifications");
    EXPECT_NEAR(audio->loudnessOf("inGame.wav"), 0.5, 0.02);
    // The music is already at about half, but the saved value is still 1 because the page is open.
    EXPECT_EQ(hub().bgm(), 1);
    tap("btn_close");
    // The new run has only the save to go by, so the values below are those that closing the page
    // stored. The effects volume was not touched and stays 1.
    restart();
    EXPECT_NEAR(hub().bgm(), 0.5, 0.02);
    EXPECT_EQ(hub().sfx(), 1);
    EXPECT_TRUE(hub().notiOn());
}

TEST_F(ServiceScreens, WithoutASoundDeviceTheSettingsSaySo) {
    // The page is opened again for each state, so the notice must be missing with a device and
    // present without one.
    for (const bool silent : {false, true}) {
        audio->silent = silent;
        tap("btn_settings");
        EXPECT_EQ(Sight::take().showsText("No sound device was found, so the game is silent."), silent);
        tap("btn_close");
    }
}

TEST_F(ServiceScreens, ANewLanguageReachesEveryTextAsARestartWould) {
    const auto texts = [] {
        std::vector<std::string> all;
        for (const auto& seen : Sight::take().texts) all.push_back(seen.text);
        return all;
    };
    tap("btn_settings");
    tap("btn_language_zh");
    tap("btn_close");
    // Collected while the game is still running. A text that missed the change of language would
    // differ from its counterpart after the restart.
    const auto switched = texts();
    restart();
    wait(2);
    EXPECT_EQ(engine::Localization::selected(), 1);
    // The order is ignored, because a new run may build its nodes in another one; repeated texts
    // must still occur equally often.
    EXPECT_THAT(switched, testing::UnorderedElementsAreArray(texts()));
}

TEST_F(ServiceScreens, FiveStarsLeadToTheStoreAndFewerToSuggestions) {
    struct Browser : platform::LinkOpener {
        // The comma stores the address and then returns true, so the game believes that the
        // browser opened.
        bool openInBrowser(const std::string& url) override { return opened.emplace_back(url), true; }
        std::vector<std::string> opened;
    };
    const auto* browser = scripted::install<Browser>(platform::services().linkOpener);
    RatingController::Instance->setShowChecker({});
    // The first visit closes without confirming and leaves no trace. The second changes five stars
    // to two, so it sends stars=2 and opens the contact page. The third sends stars=5 and opens
    // the rating page.
    const std::vector<std::string> visits[] = {{"btn_star3", "btn_close"},
                                               {"btn_star5", "btn_star2", "btn_confirm", "btn_confirm"},
                                               {"btn_star5", "btn_confirm"}};
    for (const auto& taps : visits) {
        RatingController::Instance->showRating(true);
        wait(1);
        // Confirming is not on offer until a star has been chosen.
        EXPECT_FALSE(Sight::take().find("btn_confirm"));
        for (const std::string& name : taps) tap(name);
        EXPECT_THAT(popups(), IsEmpty());
        EXPECT_FALSE(hub().isUIOpened());
    }
    EXPECT_THAT(outbox.parameters["ask_for_rating"], ElementsAre("stars=2", "stars=5"));
    EXPECT_THAT(browser->opened, ElementsAre(testing::EndsWith("/contact"), testing::EndsWith("/rate")));
}

TEST_F(ServiceScreens, TheScannerWaitsForPermissionAndClosingItStopsTheCamera) {
    // Permission is granted as soon as it is requested, but the picture runs only between start
    // and stop.
    struct GuardedCamera : platform::Camera {
        bool hasPermission() const override { return permitted; }
        void requestPermission() override { permitted = true; }
        bool start() override { return playing = true; }
        void stop() override { playing = false; }
        bool isPlaying() const override { return playing; }
        // Counts the look and returns no frame, so the reader keeps asking without ever having a
        // picture to decode.
        std::shared_ptr<const platform::CameraFrame> latestFrame() override { return ++looks, nullptr; }
        bool permitted = false, playing = false;
        int looks = 0;
    };
    const auto* camera = scripted::install<GuardedCamera>(platform::services().camera);
    QRReader::Instance->startReader();
    wait(3);
    EXPECT_FALSE(camera->playing);
    tap("btn_confirm");
    wait(1);
    // The question about permission has gone and only the scanner is left.
    EXPECT_THAT(popups(), ElementsAre(QRReader::PopupName));

    tap("btn_close");
    // Sampled after closing. If the count is the same three seconds later, the reader has stopped
    // asking for frames, which a stopped camera alone would not show.
    const int looks = camera->looks;
    wait(3);
    EXPECT_FALSE(camera->playing);
    EXPECT_EQ(camera->looks, looks);
    EXPECT_THAT(popups(), IsEmpty());
}

TEST_F(ServiceScreens, TheScannersPictureTakesTheShapeOfTheScreen) {
    struct TurnedCamera : platform::Camera {
        bool start() override { return true; }
        void stop() override {}
        bool isPlaying() const override { return true; }
        std::shared_ptr<const platform::CameraFrame> latestFrame() override { return frame; }
        int rotationDegrees() const override { return degrees; }
        std::shared_ptr<const platform::CameraFrame> frame;
        int degrees = 0;
    };
    // The height is fixed and the other side follows from it: 4/3 of it on a wide screen, 3/4 on a
    // tall one.
    const float high = PreviewController::sizeDeltaY, wide = high * 4 / 3, narrow = high * 3 / 4;
    const struct {
        glm::ivec2 screen, picture;
        int degrees;
        ui::Vec2 size;
    } cases[] = {
        {{1280, 720}, {640, 480}, 0, {wide, high}},   {{1280, 720}, {480, 640}, 0, {wide, high}},
        {{1280, 720}, {640, 480}, 90, {high, wide}},  {{720, 1280}, {640, 480}, 90, {high, narrow}},
        {{720, 1280}, {640, 480}, 0, {narrow, high}},
    };
    for (const auto& [screen, picture, degrees, size] : cases) {
        SCOPED_TRACE(testing::Message() << screen.x << " " << picture.x << " " << degrees);
        rig.options.size = screen;
        restart();
        // Installed after the restart, since a double put in place earlier would go with the run
        // that ended.
        auto* camera = scripted::install<TurnedCamera>(platform::services().camera);
        // Four bytes for each pixel, so 640 by 480 takes 1,228,800, all zero.
        camera->frame = std::make_shared<platform::CameraFrame>(
            platform::CameraFrame{picture.x, picture.y, std::vector<std::uint8_t>(4 * picture.x * picture.y)});
        camera->degrees = degrees;
        QRReader::Instance->startReader();
        wait(1);
        const engine::Node* shown = ui::PopupDatabase::Instance->node().findNode(QRReader::PopupName);
        const ui::Vec2 fitted = shown->findNode("img_camera")->get<ui::Image>()->layout().size;
        EXPECT_NEAR(fitted.x, size.x, 0.01f);
        EXPECT_NEAR(fitted.y, size.y, 0.01f);
    }
}

} // namespace
} // namespace haulton
