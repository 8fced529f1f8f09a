/*
 * Plays the station popup through the interface: tests prepare missions in the controller, tap the
 * buttons of the cards and read back texts, enabled states and open popups. Five tracks with
 * different levels and opening rules are laid down before the start. A scripted ad network lets a
 * test finish, break off or withhold a video, and a listener counts how often the popup reports
 * that it closed.
 */
#include "economy/products_controller.h"
#include "missions/event_missions_controller.h"
#include "missions/views/event_mission_popup_info.h"
#include "missions/views/event_mission_set.h"
#include "support/scripted_services.h"
#include "ui/shell_test.h"
#include "world/buildings_controller.h"

using namespace haulton;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr MapType Map1 = MapType::Map1;
constexpr double Hour = 3600;

class StationPopup : public ShellTest {
protected:
    StationPopup() {
        data.document<EventMissionsProfile>() = {
            {{Map1, "1"}, {Map1, "2", 9}, {Map1, "3", 1, EventMissionSlotType::Ad}, {Map1, "4", 7}, {Map1, "5"}}};
        rig.options.prepare = [this](platform::Services& services) {
            ads = scripted::install<scripted::AdNetwork>(services.adNetwork);
        };
    }
    void SetUp() override {
        ShellTest::SetUp();
        // A request needs three different goods; the last test takes the milk farm away again to
        // get none.
        for (const auto farm : {BuildingType::EggFarm, BuildingType::MilkFarm})
            BuildingsController::Instance->buyBuilding(Map1, farm);
        EventMissionSet::OnEventMissionClosed.subscribe(&listener, [this] { ++closings; });
    }

    static EventMissionsController& events() { return *EventMissionsController::Instance; }
    static void stock(int times) {
        for (const auto& [product, amount] : events().getMissionProducts(Map1, "1"))
            ProductsController::Instance->addProductsOwned(product, amount * times);
    }
    void open() {
        EventMissionPopupInfo::Instance->showPopupEventMission();
        wait(Animation);
    }
    void openWithFullTrain() {
        events().startMission(Map1, "1");
        stock(1);
        open();
    }

    scripted::AdNetwork* ads = nullptr;
    int closings = 0;
};

TEST_F(StationPopup, TracksWhoseLevelIsReachedComeFirst) {
    open();
    // Only the split into reached and locked tracks changes the order. Within each group the
    // profile's order stays, so track 2 at level 9 comes before track 4 at level 7.
    EXPECT_THAT(textsOf("tmp_track"), ElementsAre("1", "3", "5", "2", "4"));
    EXPECT_TRUE(sight().showsText("Unlocks at level 7"));
}

TEST_F(StationPopup, ACardFollowsItsCountdownsAndNeverShowsThePriceOfNoWait) {
    open();
    EventMissionPopupInfo::Instance->tutorial_clickedStart();
    skip(4 * Hour + 1);
    wait(1.2);
    EXPECT_EQ(textOf("tmp_btn_reset"), "12");
    skip(Hour);
    EXPECT_EQ(textOf("tmp_btn_reset"), "6");
    skip(Hour);
    // The rest has just ended but the card still offers the old price. Tapping it must cost
    // nothing and open no further popup.
    EXPECT_EQ(textOf("tmp_btn_reset"), "6") << "the card turns a second later";
    const int diamonds = gameData().diamonds;
    hand.tap("btn_reset");
    EXPECT_EQ(gameData().diamonds, diamonds);
    EXPECT_THAT(sight().popups, ElementsAre("popup_eventMission"));
    EXPECT_EQ(textOf("tmp_btn_reset"), "<absent>");
}

TEST_F(StationPopup, AClaimKeepsThePopupOpenUntilItsRewardsLandAndIsReportedOnce) {
    openWithFullTrain();
    const CurrencyAmount reward = events().getRewards(Map1, "1").back();
    const int before = hub().getCurrency(reward.type);
    hand.tap("btn_claim");
    EXPECT_FALSE(sight().find("btn_close")->enabled);
    // A point at the left edge, halfway down. The same tap closes the reopened popup further
    // below, which shows that here it was the running claim that held it open.
    const engine::Vec2 backdrop{10, engine::screen().size.y / 2.f};
    hand.tapAt(backdrop);
    wait(Animation);
    EXPECT_THAT(sight().popups, ElementsAre("popup_eventMission")) << "nor does the backdrop close it";
    wait(Flight);
    EXPECT_THAT(sight().popups, IsEmpty());
    EXPECT_EQ(closings, 1);
    EXPECT_EQ(hub().getCurrency(reward.type), before + reward.amount);

    open();
    EXPECT_TRUE(sight().find("btn_close")->enabled);
    hand.tapAt(backdrop);
    wait(Animation);
    EXPECT_THAT(sight().popups, IsEmpty());
}

TEST_F(StationPopup, NothingFliesUnlessItWasPaid) {
    openWithFullTrain();
    tap("btn_claimDouble");
    ads->OnRewardedVideoClosed();
    tap("btn_claimDouble");
    ASSERT_EQ(ads->rewardedShown, 2) << "an early close unlocks the card";
    // The goods go while the second video plays, so its end must pay nothing. The long wait below
    // would give a wrong payment time to fly and close the popup.
    stock(-1);
    ads->finishRewardedVideo();
    wait(2 * Flight + Animation);
    EXPECT_EQ(closings, 0);
    EXPECT_FALSE(sight().find("btn_claim")->enabled);
    EXPECT_TRUE(sight().find("btn_giveup")->enabled);
}

TEST_F(StationPopup, WithoutAnAdATrackStaysLockedAndADoubleClaimPaysOnce) {
    ads->rewardedAvailable = false;
    openWithFullTrain();
    // Notices lie on top of the mission popup, and the loop ends once that one is last in the
    // list.
    const auto dismissNotices = [this] {
        while (sight().popups.back() == "uiPopup_notice") tap("btn_close");
    };
    tap("btn_unlockByAd");
    dismissNotices();
    EXPECT_TRUE(sight().find("btn_unlockByAd")->enabled);

    const CurrencyAmount reward = events().getRewards(Map1, "1").back();
    const int before = hub().getCurrency(reward.type);
    // With no video to show, the claim pays the plain amount, not twice as much.
    tap("btn_claimDouble");
    wait(Flight);
    EXPECT_EQ(hub().getCurrency(reward.type), before + reward.amount);
    EXPECT_EQ(closings, 1);
}

TEST_F(StationPopup, TooFewGoodsLeaveEveryCardSayingSo) {
    BuildingsController::Instance->getBuildingData(Map1, BuildingType::MilkFarm)->lv = 0;
    open();
    // One message for each card, also for the tracks above the player's level, where it replaces
    // the unlock text.
    EXPECT_EQ(textsOf("tmp_event_tooSmall").size(), textsOf("tmp_track").size());
    for (const char* hidden : {"btn_start", "btn_unlockByAd", "btn_subscribe"}) EXPECT_FALSE(sight().find(hidden));
    EXPECT_FALSE(sight().showsText("Unlocks at level"));
}

} // namespace
