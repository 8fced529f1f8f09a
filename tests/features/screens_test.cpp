/*
 * Drives the shop, calendar, achievement and offer screens by tapping buttons and reading what is
 * visible. Data is changed first and the game restarted where a screen should start from it; then
 * taps, waits and ad endings follow, and a snapshot of the screen gives the popups, texts and
 * buttons to compare. Much of it concerns order: what may open by itself, what has to wait, and
 * what a second tap may do.
 */
#include "core/utils.h"
#include "driver/sight.h"
#include "engine/widgets/navigation_graph.h"
#include "features/achievement_controller.h"
#include "features/daily_rewards_controller.h"
#include "features/frag_purchase_controller.h"
#include "features/promotional_iap_controller.h"
#include "features/views/shop_ui_controller.h"
#include "support/scripted_services.h"
#include "support/wallet_test.h"
#include "ui/popup_ui_controller.h"
#include "ui/ui_controller.h"

using namespace haulton;
using driver::Sight;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

namespace {

// In seconds, as skip takes it.
constexpr double Day = 86400;

class FeatureScreens : public WalletTest {
protected:
    // The wait lets the screen react before the next step. Tests that need taps to follow each
    // other without a pause use the hand directly.
    void tap(const std::string& name, int index = 0) {
        hand.tap(name, index);
        wait(0.5);
    }
    // A button that is missing counts the same as one that is disabled, so a false result does not
    // tell which it was.
    static bool canTap(const std::string& name) {
        const Sight sight = Sight::take();
        return sight.find(name) && sight.find(name)->enabled;
    }
    static std::vector<std::string> popups() { return Sight::take().popups; }

    void openShop(ShopPageType page) {
        UIController::Instance->toShopPage(page);
        wait(0.5);
    }
    // The calendar opens by itself.
    void startAtLevel(int level) {
        gameData().playerLv = level;
        // The experience is set to match the level, so the two agree in the save that the restart
        // reads.
        gameData().exp = hub().getLvExp(level);
        GameSave::SaveCore(true, false);
        restart();
        wait(1);
    }
    // The claim needs its three seconds before the close button is tapped, as the rewards are
    // still on their way.
    void leaveCalendar() {
        tap("btn_claim");
        wait(3);
        tap("btn_close");
    }
    // Call it before startAtLevel, so that the game starts with these days. The calendar does not
    // loop.
    void setCalendar(std::vector<DailyRewards> days) {
        data.document<DailyRewardsCalendar>() = {false, std::move(days)};
    }
    // Throws if no offer is unlocked, so a test cannot go on without one.
    static const PromotionalIAP& offer() { return *PromotionalIAPController::Instance->getUnlockedIAPs().at(0); }
};

TEST_F(FeatureScreens, PayingCoinsRefreshesTheShopsCounter) {
    hold(5777, Coin);
    openShop(ShopPageType::Coins);
    tap("btn_convert", 3);
    EXPECT_TRUE(Sight::take().showsText("777"));
    // The old balance ends in the new one's digits, so 777 alone would not prove that the counter
    // has changed.
    EXPECT_FALSE(Sight::take().showsText("5777"));
}

// What was paid shows at once; what was got, when it has flown to its counter.
TEST_F(FeatureScreens, PayingDiamondsForCoinsShowsTheDiamondsAtOnceAndTheCoinsOnArrival) {
    hold(1234, Diamond);
    hold(4321, Coin);
    openShop(ShopPageType::Coins);
    tap("btn_convert");
    EXPECT_THAT(popups(), ElementsAre("uiPopup_getCurrency"));
    // The 10 diamonds are gone from the counter already, while the 500 coins wait until the popup
    // is closed and they have flown: 4321 becomes 4821.
    EXPECT_TRUE(Sight::take().showsText("1224"));
    EXPECT_TRUE(Sight::take().showsText("4321"));
    tap("btn_close");
    wait(3);
    EXPECT_TRUE(Sight::take().showsText("4821"));
}

TEST_F(FeatureScreens, APurchaseThatFailsAtOnceLeavesNoConnectingPopup) {
    openShop(ShopPageType::Diamonds);
    // The failure comes back within this call, so a connecting popup opened after it would have
    // nobody left to close it.
    ShopUIController::Instance->clickedIAP("no.such.product");
    wait(0.5);
    EXPECT_THAT(popups(), ElementsAre("uiPopup_notice"));
}

// Research has no counter in the shop to fly to, an ad pack without an ad cannot have been offered, and a
// pack that the store does not price has no price to show.
TEST_F(FeatureScreens, WhatTheShopHasNothingToShowForShowsNothing) {
    hold(1000, Coin);
    // Measured and not assumed, since the test does not set it.
    const int research = hub().getCurrency(Research);
    openShop(ShopPageType::Coins);
    tap("btn_convert", 6);
    EXPECT_EQ(hub().getCurrency(Research), research + 10);
    EXPECT_THAT(popups(), IsEmpty());

    // The pack behind the second button now asks for a million coins from a player who began with
    // 1000, so buying it must fail. The screen stays quiet and the log gets a line.
    for (FragPurchase& pack : data.table<FragPurchase>())
        if (pack.ID == "F_P_1") pack.price_currency = {Coin, 1'000'000};
    tap("btn_tabFragment");
    // Cleared so that the line looked for below can come from this tap alone.
    log.clear();
    tap("btn_openPack", 1);
    EXPECT_THAT(popups(), IsEmpty());
    EXPECT_TRUE(log.has("May not happen"));

    // Kept as a copy because the new function calls it: without that call the ad services would be
    // missing, and without the copy the function would call itself.
    const auto withAds = rig.options.prepare;
    rig.options.prepare = [&](platform::Services& to) {
        withAds(to);
        scripted::install<scripted::Store>(to.store);
    };
    // The store is swapped when services are prepared, so the game has to start again.
    restart();
    openShop(ShopPageType::Diamonds);
    const Sight sight = Sight::take();
    const ui::Rect button = sight.find("btn_buyDiamonds")->rect;
    // A text lies wholly on the button if clipping it to the button leaves its size unchanged.
    // Such a text has to be empty; one that sticks out belongs to something else.
    for (const ui::SeenText& text : sight.texts)
        EXPECT_TRUE(text.text.empty() || text.rect.clipped(button).size != text.rect.size) << text.text;
}

// The store is asked first; the popup that waits for its answer comes after, for as long as it waits.
TEST_F(FeatureScreens, ADiamondPackAsksTheStoreAndThenWaitsForItsAnswer) {
    struct Asked : scripted::Store {
        std::vector<std::vector<std::string>> popupsWhenAsked;
        // Notes which popups are open at the moment of asking and then gives no answer, so the
        // purchase stays pending and the waiting popup can be seen.
        void purchase(const std::string&) override { popupsWhenAsked.push_back(Sight::take().popups); }
    };
    Asked* store = nullptr;
    const auto withAds = rig.options.prepare;
    rig.options.prepare = [&](platform::Services& to) {
        withAds(to);
        store = scripted::install<Asked>(to.store);
    };
    restart();
    // This store does not report itself ready, so the test does it; the purchase is meant to reach
    // the store and not fail before it.
    store->OnInitialized();
    openShop(ShopPageType::Diamonds);
    tap("btn_buyDiamonds");
    ASSERT_EQ(store->popupsWhenAsked.size(), 1u);
    EXPECT_THAT(store->popupsWhenAsked[0], IsEmpty());
    EXPECT_THAT(popups(), ElementsAre("uiPopup_connecting"));
}

TEST_F(FeatureScreens, ADriverWhoLacksOnlyGoodsAsksForGoods) {
    startAtLevel(4);
    leaveCalendar();
    // Without diamonds both drivers are refused, but the popup differs: the first lacks goods, the
    // second lacks currency.
    hold(0, Diamond);
    openShop(ShopPageType::Drivers);
    tap("btn_hire", 1);
    EXPECT_THAT(popups(), ElementsAre("uiPopup_noticeWithIcon"));
    tap("btn_close");
    tap("btn_hire", 2);
    EXPECT_THAT(popups(), ElementsAre("uiPopup_currency_doubleBtn"));
}

TEST_F(FeatureScreens, TheShopIsLockedWhileAnAdRunsAndFreedByAnEarlyClose) {
    openShop(ShopPageType::Fragment);
    tap("btn_openPack", 1);
    EXPECT_FALSE(canTap("btn_openPack"));
    closeAd();
    EXPECT_TRUE(canTap("btn_openPack"));
    // The ad did not finish, so the pack's count must not be used up either.
    EXPECT_EQ(FragPurchaseController::Instance->getPurchasedCount("F_P_1"), 0);
}

TEST_F(FeatureScreens, TheTutorialDrawsATruckWithTheKeysItGives) {
    hold(0, Key);
    openShop(ShopPageType::Vehicles);
    ShopUIController& shop = *ShopUIController::Instance;
    shop.tutorial_giftKey();
    shop.tutorial_freeVehicle1();
    // Starting from none, the gift must be exactly the price of the draw; a key left over or
    // missing would show here.
    EXPECT_EQ(hub().keys(), 0);
    EXPECT_EQ(UIController::Instance->getCurrentState(), SceneState::DrawResult);
}

TEST_F(FeatureScreens, AnAdClosedEarlyUnlocksTheAchievementsAndOneClaimPaysOnce) {
    auto& goals = data.table<AchievementUnitProfile>();
    goals.resize(1);
    // The reward is a currency without an item, because one with an item is paid without an ad and
    // the doubling could not be tried.
    goals[0].rewardsProfile = {.randomOneCurrency = {{Key, 25}}};
    startAtLevel(3);
    leaveCalendar();
    hold(0, Key);
    AchievementController::Instance->batchIncreaseCount("WatchAds");
    tap("btn_achievements");

    tap("btn_claimDouble");
    EXPECT_FALSE(canTap("btn_claim"));
    closeAd();
    EXPECT_EQ(hub().keys(), 0);

    // No time passes between these taps, so the later ones arrive before the screen has shown the
    // first claim. They must not pay again: 25 keys, not 50 or more.
    hand.tap("btn_claim");
    hand.tap("btn_claim");
    hand.tap("btn_claimDouble");
    wait(2);
    EXPECT_EQ(hub().keys(), 25);
    EXPECT_TRUE(canTap("btn_resetByAd"));
}

TEST_F(FeatureScreens, ACalendarDayOfOnlyBoxesCanBeLeft) {
    // The first day holds a box and nothing else, so no currency, part or item is there to carry
    // the claim on to its end.
    setCalendar({{.treasureBoxes = {{TreasureBoxRank::N}}}, {.currencies = {{Coin, 1}}}});
    startAtLevel(2);
    tap("btn_claim");
    tap("btn_close");
    EXPECT_THAT(popups(), ElementsAre("uiPopup_toast"));
}

TEST_F(FeatureScreens, PartsOfABoxThatDoNotFitArePaidInCoinsAndThePlayerIsTold) {
    data.table<TreasureBoxProfile>() = {{.frags = {{.min = 30, .max = 30}}, .currencies = {{Coin, 100, 100}}}};
    data.table<FragmentProfile>()[0].max = 100;
    setCalendar({{.treasureBoxes = {{TreasureBoxRank::N}}}});
    startAtLevel(2);
    fragments().addFrags(PartsN, 90);
    hold(0, Coin);
    tap("btn_claim");
    // Of the 30 parts 10 fit under the maximum of 100. The other 20 bring 40 coins on top of the
    // box's 100.
    EXPECT_EQ(hub().coins(), 140);
    EXPECT_TRUE(Sight::take().showsText("Bonus: 🔩 10  🪙 140"));
}

TEST_F(FeatureScreens, NoPopupCoversTheOpeningOfABoxThatComesWithACurrency) {
    setCalendar({{.currencies = {{Coin, 1}}, .items = {"v_r"}}});
    auto& goals = data.table<AchievementUnitProfile>();
    goals.resize(1);
    goals[0].rewardsProfile = {.randomOneCurrency = {{Key, 25}}, .randomOneItem = {{"F_P_2", 1}}};
    startAtLevel(3);
    // Asked for while the calendar is open, so it has to wait. It may not appear over the box that
    // the claim opens, but it must not be lost either.
    PopupUIController::Instance->showPopupMissionCompleted(1, {});
    tap("btn_claim");
    wait(4);
    EXPECT_THAT(popups(), IsEmpty());
    tap("btn_collect");
    ASSERT_THAT(popups(), ElementsAre("uiPopup_missionCompleted")) << "It has waited behind the calendar";

    restart();
    wait(1);
    AchievementController::Instance->batchIncreaseCount("WatchAds");
    tap("btn_achievements");
    // Starts as true, so just a signal that the city is uncovered can make the check fail.
    bool isCityCovered = true;
    engine::Object listener;
    UIController::OnUIOpen.subscribe(&listener, [&](bool covered) { isCityCovered = covered; });
    tap("btn_claim");
    EXPECT_THAT(popups(), IsEmpty());
    EXPECT_TRUE(isCityCovered) << "Or a sponsor's offer could come up";
}

TEST_F(FeatureScreens, AFinishedCalendarStaysFinishedPastMidnight) {
    setCalendar({{.currencies = {{Coin, 1}}}});
    startAtLevel(2);
    tap("btn_claim");
    wait(3);
    // The calendar is still open when the date changes, which must not bring its claim button
    // back.
    skip(Day);
    wait(3);
    EXPECT_FALSE(canTap("btn_claim"));
    tap("btn_close");
    EXPECT_THAT(popups(), IsEmpty());
    EXPECT_FALSE(canTap("btn_dailyRewards"));
}

TEST_F(FeatureScreens, AnOfferOpensByItselfOnceAndOnlyAfterTheCalendar) {
    startAtLevel(5);
    EXPECT_THAT(popups(), ElementsAre("uiPopup_dailyRewards"));
    leaveCalendar();
    openShop(ShopPageType::Coins);
    tap("btn_close");
    EXPECT_THAT(popups(), ElementsAre("uiPopup_promotion"));
    tap("btn_close");
    // The same way out of the shop as before, but the offer has had its turn in this run.
    openShop(ShopPageType::Coins);
    tap("btn_close");
    EXPECT_THAT(popups(), IsEmpty());
}

// Through the main view on the way to another page, or back to it under the popup of a claim.
TEST_F(FeatureScreens, AnOfferThatOpensByItselfWaitsUntilItCoversNothing) {
    startAtLevel(5);
    leaveCalendar();
    const std::tuple<const char*, std::function<void()>, const char*> ways[] = {
        {"over a claim's popup",
         [] {
             ui::sendEvent("event_shop_close");
             PopupUIController::Instance->showPopupMissionCompleted(1, {});
         },
         "btn_collect"},
        {"over a page",
         [] {
             ui::sendEvent("event_shop_close");
             UIController::Instance->redirectToStorage();
         },
         "btn_close"},
    };
    // Leaving the shop passes through the main view, where the offer would open, and at once
    // something else covers it. The offer must hold back until that is closed.
    for (const auto& [way, leave, close] : ways) {
        SCOPED_TRACE(way);
        // An offer that has opened by itself does not do so again in the same run, so each way
        // needs a new one.
        restart(); // which opens the calendar again
        wait(1);
        tap("btn_close");
        openShop(ShopPageType::Coins);
        leave();
        wait(2);
        EXPECT_THAT(popups(), Not(Contains("uiPopup_promotion")));
        tap(close);
        wait(2);
        EXPECT_THAT(popups(), ElementsAre("uiPopup_promotion"));
    }
}

TEST_F(FeatureScreens, AnOfferThatHasJustRunOutCannotBeBought) {
    startAtLevel(5);
    leaveCalendar();
    tap("btn_offer");
    const auto left = PromotionalIAPController::Instance->getRemainingTime(offer().productID());
    // The time runs out while the popup is still open with its buy button, so the tap has to be
    // checked against the clock and answered with a notice.
    clock.set(Tembro::Utils::GetLocalDateTime() + *left);
    tap("btn_buy");
    wait(1);
    EXPECT_THAT(popups(), ElementsAre("uiPopup_notice"));
    EXPECT_TRUE(Sight::take().showsText("This offer has just ended."));
}

TEST_F(FeatureScreens, AnOfferOfOnlyPartsCanBeCollected) {
    // No currency or vehicle comes with it, so collecting must close the popup without waiting for
    // either.
    const PromotionalIAP onlyParts{.frags = {{PartsR, 5}}};
    PopupUIController::Instance->showPopupPromotionGet(onlyParts);
    wait(0.5);
    tap("btn_collect");
    EXPECT_THAT(popups(), IsEmpty());
}

} // namespace
