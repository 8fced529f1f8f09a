/*
 * Drives the event mission controller in a town whose clock, wallet and ads the tests control. The
 * constructor lays down four slots and three product tiers before SetUp prepares the town. A test
 * then starts missions, moves the clock or finishes an ad, and reads the slot's state back as a
 * word. A mission runs for four hours and its slot then rests for two; rewards come from a level
 * and a seed kept in the slot's save.
 */
#include "core/feature_stores.h"
#include "missions/event_missions_controller.h"
#include "world/town_test.h"

namespace haulton {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;
using enum CurrencyType;
using Events = EventMissionsController;

constexpr double Hour = 3600;
const std::string ByLevel = "1", ByAd = "2", BySubscription = "3", FromLevelTen = "4";

class EventMissions : public TownTest {
protected:
    EventMissions() {
        data.document<EventMissionsProfile>() = {
            {{Map1, ByLevel},
             {Map1, ByAd, 1, EventMissionSlotType::Ad},
             {Map1, BySubscription, 1, EventMissionSlotType::Subscription, "haulton.train_pass"},
             {Map1, FromLevelTen, 10}}};
        profileOf(ProductType::Wheat).tier = 6;
        profileOf(ProductType::Egg).tier = 8;
        profileOf(ProductType::Milk).tier = 10;
        setCapacity(100);
    }
    void SetUp() override {
        TownTest::SetUp();
        ownThreeGoods();
    }

    static Events& events() { return *Events::Instance; }
    // Joins the word of every predicate that holds, so two states at once would fail a comparison;
    // a slot locked by level gives an empty string.
    static std::string stateOf(const std::string& slot) {
        return std::string(events().isInWaitForStart(Map1, slot) ? "waiting" : "") +
               (events().isInProgress(Map1, slot) ? "running" : "") +
               (events().isInWaitForResetPeriod(Map1, slot) ? "resting" : "");
    }
    // Stocks one unit more than each line asks for: taking two away leaves a line one short, and a
    // claim leaves one of each good. The emptied wallet later holds just what was paid.
    static void startWithStock() {
        events().startMission(Map1, ByLevel);
        for (const auto& [product, amount] : events().getMissionProducts(Map1, ByLevel))
            products().addProductsOwned(product, amount + 1);
        for (const CurrencyType currency : StoredCurrencies) setWallet(currency, 0);
    }
    // Keeps the order of StoredCurrencies and leaves out zeros, as the comparison with getRewards
    // needs. Dividing by 2 turns a doubled payment back into the plain one.
    static std::vector<CurrencyAmount> wallet(int dividedBy = 1) {
        std::vector<CurrencyAmount> held;
        for (const CurrencyType currency : StoredCurrencies)
            if (hub().getCurrency(currency) > 0) held.push_back({currency, hub().getCurrency(currency) / dividedBy});
        return held;
    }
};

TEST_F(EventMissions, ASlotRunsFourHoursAndRestsTwoAlsoWhileTheGameIsClosed) {
    events().startMission(Map1, FromLevelTen);
    EXPECT_EQ(stateOf(FromLevelTen), "");
    EXPECT_EQ(stateOf(ByLevel), "waiting");
    events().startMission(Map1, ByLevel);
    const engine::DateTime start = clock.now();
    restart();
    EXPECT_TRUE(EventMissionSave::Instance->hasCustomData("Mission__Map1_1"));

    // Both limits are inclusive: at exactly 4 hours the mission still runs, at exactly 6 the slot
    // still rests.
    for (const auto& [seconds, state] :
         {std::pair{4 * Hour, "running"}, {4 * Hour + 1, "resting"}, {6 * Hour, "resting"}}) {
        clock.set(start.addSeconds(seconds));
        // Were this start accepted in the row for 4 hours, a new run would begin and the next row
        // would not read "resting".
        events().startMission(Map1, ByLevel); // refused
        EXPECT_EQ(stateOf(ByLevel), state) << seconds;
    }
    clock.set(start.addSeconds(6 * Hour + 1));
    EXPECT_EQ(stateOf(ByLevel), "waiting");
}

TEST_F(EventMissions, TheRequestIsThreeGoodsSizedToHalfTheWarehouse) {
    using Line = ProductAmount;
    EXPECT_EQ(Events::getNeededValue(profileOf(ProductType::Milk)), 375);
    events().startMission(Map1, ByLevel);
    EXPECT_THAT(
        events().getMissionProducts(Map1, ByLevel),
        UnorderedElementsAre(Line{ProductType::Milk, 9}, Line{ProductType::Egg, 12}, Line{ProductType::Wheat, 17}));

    reachLevel(3);
    own(Map1, Sawmill); // wood is worth so little that no request with it fits
    for (int draw = 0; draw < 300; ++draw) {
        frames(1);
        events().instantResetMission(Map1, ByLevel, true);
        watchAd();
        const auto request = events().getMissionProducts(Map1, ByLevel);
        ASSERT_EQ(engine::findBy(request, &Line::product, ProductType::Wood), nullptr);
    }
    // Shows that draws were turned down for their size; the loop alone would also pass if wood had
    // never been a candidate.
    EXPECT_TRUE(log.has("Always break half-storage limit for Map1 1."));
}

TEST_F(EventMissions, NoSlotStartsWithoutThreeGoodsThatFit) {
    profileOf(ProductType::Wheat).tier = 1;
    events().startMission(Map1, ByLevel);
    startAfresh();
    events().startMission(Map1, ByLevel);
    EXPECT_EQ(log.count("Map1 1 smoke test failed"), 2);
    EXPECT_EQ(stateOf(ByLevel), "waiting");
}

TEST_F(EventMissions, RewardsFollowTheSavedLevelAndSeed) {
    // The reference leads into the save: value_float is the level, value_int the seed. Writing
    // them changes the rewards without starting a mission.
    CustomSaveData& slot = events().getSlotSave(Map1, ByLevel);
    // Level 50 pays five times level 10. A tenth of level 10 would be 0.3, 3.6 and 0.5 for some
    // currencies; the expected 1, 3 and 1 drop the fraction but never go below 1.
    for (const auto& [lv, amounts] :
         {std::pair{1, std::array{10, 1, 3, 1, 1, 1}}, {10, {100, 3, 36, 5, 5, 5}}, {50, {500, 15, 180, 25, 25, 25}}}) {
        slot.value_float = static_cast<float>(lv);
        for (std::size_t i = 0; i < amounts.size(); ++i)
            EXPECT_EQ(events().getRewardsAmount(Map1, ByLevel, StoredCurrencies[i]), amounts[i]) << lv;
    }

    // Each seed adds 1/6000 for each reward it pays, so a share ends as the fraction of seeds with
    // that currency. The standard deviation is at most about 0.0065, which leaves ample room
    // within 0.03.
    constexpr int Seeds = 6000;
    std::map<CurrencyType, double> share;
    for (slot.value_int = 0; slot.value_int < Seeds; ++slot.value_int)
        for (const CurrencyAmount& reward : events().getRewards(Map1, ByLevel)) share[reward.type] += 1.0 / Seeds;
    for (const auto& [currency, odds] :
         {std::pair{Coin, 2. / 3}, {Diamond, 2. / 3}, {Key, 2. / 3}, {Blueprint, .5}, {Research, .25}, {Ticket, .25}})
        EXPECT_NEAR(share[currency], odds, 0.03) << engine::enumName(currency);
}

TEST_F(EventMissions, AClaimPaysWhatWasShownOnceEvenIfTheClockStandsStill) {
    startWithStock();
    const auto shown = events().getRewards(Map1, ByLevel);
    reachLevel(10);
    restart(Hour);

    const ProductType last = events().getMissionProducts(Map1, ByLevel).back().product;
    products().addProductsOwned(last, -2);
    events().completeMission(Map1, ByLevel, false);
    EXPECT_EQ(events().areMissionProductsEnough(Map1, ByLevel).back(), ProductType::None);
    EXPECT_EQ(stateOf(ByLevel), "running");

    products().addProductsOwned(last, 2);
    events().completeMission(Map1, ByLevel, false);
    EXPECT_EQ(stateOf(ByLevel), "resting");
    EXPECT_EQ(wallet(), shown);
    EXPECT_EQ(StorageController::Instance->getOccupiedStorage(), 3);
}

TEST_F(EventMissions, AnAdDoublesTheRewardsAndAFailedOneStillPaysThem) {
    startWithStock();
    events().completeMission(Map1, ByLevel, true);
    watchAd();
    EXPECT_EQ(wallet(2), events().getRewards(Map1, ByLevel));

    skip(3 * Hour);
    startWithStock();
    runOutOfAds();
    events().completeMission(Map1, ByLevel, true);
    EXPECT_EQ(wallet(), events().getRewards(Map1, ByLevel));
}

TEST_F(EventMissions, NothingIsPaidWhenTheGoodsOrTheMissionWentDuringTheAd) {
    const int& paid = tally(Events::OnCompleteMissionCompleted);
    startWithStock();
    events().completeMission(Map1, ByLevel, true);
    products().addProductsOwned(ProductType::Egg, -2);
    watchAd();
    EXPECT_EQ(paid, 0);

    products().addProductsOwned(ProductType::Egg, 2);
    // The plain claim on the next line pays this mission while its ad is still open. When the ad
    // ends, a new and fully stocked mission runs in the slot, and that one must not be paid.
    events().completeMission(Map1, ByLevel, true);
    events().completeMission(Map1, ByLevel, false);
    skip(3 * Hour);
    startWithStock();
    watchAd();
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(stateOf(ByLevel), "running");
}

TEST_F(EventMissions, GivingUpStartsTheRestAndDiamondsSkipIt) {
    const int& refused = tally(Events::OnInstantResetMissionSlotFailed);
    EXPECT_EQ(events().getInstantResetCost(Map1, ByLevel), 999999);
    events().instantResetMission(Map1, ByLevel, false);
    events().startMission(Map1, ByLevel);
    events().giveUpMission(Map1, ByLevel);
    EXPECT_EQ(stateOf(ByLevel), "resting");

    const engine::DateTime restEnds = clock.now().addHours(2);
    // One diamond for every ten minutes begun: 0.5 minutes cost 1, 61 cost 7 and 120 cost 12.
    for (const auto& [minutesLeft, price] : {std::pair{0.5, 1}, {120., 12}, {61., 7}}) {
        clock.set(restEnds.addMinutes(-minutesLeft));
        EXPECT_EQ(events().getInstantResetCost(Map1, ByLevel), price) << minutesLeft;
    }
    setWallet(Diamond, 6);
    events().instantResetMission(Map1, ByLevel, false);
    EXPECT_EQ(refused, 2);
    setWallet(Diamond, 7);
    events().instantResetMission(Map1, ByLevel, false);
    EXPECT_EQ(stateOf(ByLevel), "running");
    EXPECT_EQ(hub().diamonds(), 0);

    // The mission ended 30 minutes ago, so 90 minutes of rest are left and cost 9; a rest counted
    // from the give-up would cost 12.
    clock.set(clock.now().addMinutes(4 * 60 + 30));
    events().giveUpMission(Map1, ByLevel);
    EXPECT_TRUE(log.has("time is up already"));
    EXPECT_EQ(events().getInstantResetCost(Map1, ByLevel), 9)
        << "the rest counts from the end, not from a late give-up";
}

TEST_F(EventMissions, AnAdOpensItsSlotForADayAndStartsIt) {
    const int& refused = tally(Events::OnEnableMissionSlotFailed);
    events().getSlotSave(Map1, ByAd).value_text = "31/12/2099 10:00";
    events().startMission(Map1, ByAd);
    EXPECT_EQ(stateOf(ByAd), "waiting") << "an unreadable date means closed";

    events().enableSlotByAd(Map1, ByAd);
    watchAd();
    EXPECT_EQ(stateOf(ByAd), "running");
    // Refused because the slot is open already; the next call is refused because its slot is not
    // opened by ads.
    events().enableSlotByAd(Map1, ByAd);
    events().enableSlotByAd(Map1, ByLevel);
    EXPECT_EQ(refused, 2);

    // After 23 hours the first mission and its rest are over but the slot is still open, so a
    // second can start. Two hours later the day has passed while that mission is halfway through.
    restart(23 * Hour);
    events().startMission(Map1, ByAd);
    skip(2 * Hour);
    EXPECT_FALSE(events().getRemainingTimeToDisable(Map1, ByAd));
    EXPECT_EQ(stateOf(ByAd), "running") << "a mission outlasts the opening";
}

TEST_F(EventMissions, ASubscriptionOpensItsSlotWithoutStartingIt) {
    const int& opened = tally(Events::OnEnableMissionSlotSucceeded);
    const int& refused = tally(Events::OnEnableMissionSlotFailed);
    EXPECT_FALSE(events().isSlotSubscribedOrHaveRemainingTime(Map1, BySubscription));
    auto& showSheet = platform::services().presenter.showPurchaseSheet;
    // With no sheet to show, the purchase fails at once. The replacement below confirms within the
    // call, so nothing has to be awaited.
    showSheet = nullptr;
    events().enableSlotBySubscription(Map1, BySubscription);
    EXPECT_EQ(refused, 1);
    showSheet = [](const platform::PurchaseSheet& sheet) { sheet.confirm(); };
    events().enableSlotBySubscription(Map1, BySubscription);
    EXPECT_EQ(opened, 1);
    EXPECT_GT(events().getDisableHours(Map1, BySubscription), 0);
    EXPECT_EQ(stateOf(BySubscription), "waiting");
    events().enableSlotBySubscription(Map1, BySubscription);
    EXPECT_EQ(refused, 2);
}

} // namespace
} // namespace haulton
