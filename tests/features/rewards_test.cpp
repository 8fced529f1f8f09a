/*
 * Checks what treasure boxes and the daily calendar pay out, down to the amounts. The fixture
 * fixes the box, the calendar and the price of surplus fragments, mostly by giving equal minimums
 * and maximums, which takes chance out of the sums. Currencies go to the real purse through a
 * callback, while items are just noted in a list. Restarts, some with time passing, show what
 * survives in the save.
 */
#include "support/wallet_test.h"

#include "core/feature_stores.h"
#include "features/daily_rewards_controller.h"
#include "features/treasure_box_controller.h"

#include <set>

namespace haulton {
namespace {

using testing::ElementsAre;

class Rewards : public WalletTest {
protected:
    Rewards() {
        using enum FragmentCategory;
        // Two fragments of the same rank in different categories, each with a maximum of 100, so a
        // test can fill one up or ask for the other by category.
        for (const auto& [ID, category] : {std::pair{"f_a", C8}, {"f_b", C9}})
            data.table<FragmentProfile>().push_back({ID, FragmentRank::N, category, 100});
        // A surplus fragment of rank N is worth 3 tickets.
        data.table<FragConversion>() = {{FragmentRank::N, Ticket, 3}};
        data.table<TreasureBoxProfile>() = {{.unlockMinutes = 30, .currencies = {{Key, 7, 7}}}};
        // The first value is the loop flag: this calendar ends after its second day unless a test
        // turns the flag on.
        data.document<DailyRewardsCalendar>() = {
            false,
            {{.currencies = {{Coin, 100}}},
             {.treasureBoxes = {{TreasureBoxRank::N, 3}}, .frags = {{PartsR, 4}}, .items = {"v_r"}}}};
    }

    static TreasureBoxController& boxes() { return *TreasureBoxController::Instance; }
    static DailyRewardsController& calendar() { return *DailyRewardsController::Instance; }
    static void pay(int amount, CurrencyType type) { hub().addCurrency(amount, type); }

    TreasureBoxProfile& profile() { return data.table<TreasureBoxProfile>()[0]; }
    // Throws if no box could be made, so a test that uses it fails there and not on an empty box.
    static TreasureBoxDetails box() { return boxes().generateBox(TreasureBoxRank::N, false).value(); }
    void claimDay(int multiplier = 1) {
        calendar().claimDailyRewards(
            pay, [this](const std::string& ID) { items.push_back(ID); }, multiplier);
    }

    std::vector<std::string> items;
};

TEST_F(Rewards, ABoxSpreadsItsTotalOverDifferentKinds) {
    const int all = static_cast<int>(fragments().getAllFragmentProfiles(FragmentRank::N).size());
    using Amounts = std::vector<int>;
    // The expected amounts fit a share of total divided by kinds, rounded up, until the total is
    // used. For 5 over 3 the share is 2, giving 2, 2, 1; for 4 over 3 nothing is left for the
    // third kind, which stays in the list with 0. In the last case more kinds are asked for than
    // exist, so each existing one gets 1 and two pieces are not handed out.
    for (const auto& [total, kinds, chance, expected] : {std::tuple{5, 3, 1.f, Amounts{2, 2, 1}},
                                                         {4, 3, 1.f, {2, 2, 0}},
                                                         {9, 0, 1.f, {}},
                                                         {9, 1, 0.f, {}},
                                                         {all + 2, all + 2, 1.f, Amounts(all, 1)}}) {
        profile().frags = {{FragmentRank::N, chance, total, total, kinds, kinds}};
        Amounts amounts;
        std::set<std::string> distinct;
        for (const auto& [ID, amount] : box().frags) {
            amounts.push_back(amount);
            distinct.insert(ID);
        }
        EXPECT_EQ(amounts, expected);
        EXPECT_EQ(distinct.size(), amounts.size());
    }
    // This rank has no profile in the fixture, so there is no box to make.
    EXPECT_FALSE(boxes().generateBox(TreasureBoxRank::T, false));
}

TEST_F(Rewards, ARequiredCategoryTakesOverAnEntryOfItsRankIfThereIsOne) {
    profile().fragCategories = {{FragmentCategory::C9}, {FragmentCategory::C10}};
    // A required category does not add fragments by itself; it needs an entry to take over.
    EXPECT_TRUE(box().frags.empty());
    profile().frags = {{FragmentRank::R, 1, 2, 2}, {FragmentRank::N, 1, 6, 6}};
    // The choice is random, so one try could hit f_b by luck. The R entry keeps its own amount,
    // and C10, which finds no entry to take over, leaves no trace.
    for (int i = 0; i < 20; ++i)
        EXPECT_THAT(box().frags, ElementsAre(testing::Field(&FragmentAmount::amount, 2), FragmentAmount{"f_b", 6}));
}

TEST_F(Rewards, FragmentsBeyondTheirMaximumArePaidAsCurrency) {
    // Ten below the maximum. The box holds 15, doubled to 30: 10 fit, 20 are over, and these bring
    // 20 x 3 = 60 tickets. The 7 keys double to 14.
    fragments().addFrags("f_a", 90);
    hold(0, Ticket);
    hold(0, Key);
    using Fragments = TreasureBoxController::FragmentAmounts;
    using Currencies = TreasureBoxController::CurrencyAmounts;
    std::vector<int> reported;
    TreasureBoxController::OnTreasureBoxContentClaimed.subscribe(
        &log, [&](const TreasureBoxDetails&, const Fragments& over, const Currencies& paid, const Fragments& before) {
            // The event tells the surplus, what was paid for it and the stock before the claim,
            // hence 90 and not 100.
            reported = {over.at("f_a").amount, paid.at(Ticket).amount, before.at("f_a").amount};
        });
    TreasureBoxDetails content{.frags = {{"f_a", 15}}, .currencies = {{Key, 7}}};
    boxes().claimTreasureBoxContent(content, pay, 2);
    EXPECT_THAT((std::array{parts("f_a"), hub().tickets(), hub().keys()}), ElementsAre(100, 60, 14));
    EXPECT_THAT(reported, ElementsAre(20, 60, 90));
}

TEST_F(Rewards, ThePoolOpensOneBoxAtATimeAcrossRestarts) {
    std::vector<std::string> IDs;
    while (const TreasureBoxDetails* added = boxes().addTreasureBoxToPool(TreasureBoxRank::N)) IDs.push_back(added->ID);
    ASSERT_EQ(IDs.size(), 3u);
    EXPECT_EQ(boxes().openPoolBox(IDs[0]), clock.now().addMinutes(30));
    // One box is being opened already, so the second is refused with an empty date.
    EXPECT_EQ(boxes().openPoolBox(IDs[1]), engine::DateTime{});
    // The pool was full at three, but a box that is being opened leaves room for another.
    EXPECT_TRUE(boxes().addTreasureBoxToPool(TreasureBoxRank::N));
    EXPECT_FALSE(boxes().canClaimBox(IDs[0]));

    // One minute more than the box needs, all of it while the game is closed.
    restart(31 * 60);
    EXPECT_TRUE(boxes().canClaimBox(IDs[0]));
    EXPECT_FALSE(boxes().canClaimBox(IDs[1]));
    boxes().removeBoxFromPool(IDs[0]);
    restart();
    EXPECT_EQ(boxes().getPoolBoxes().size(), 3u);
}

TEST_F(Rewards, TheCalendarPaysDayAfterDayToItsEnd) {
    hold(0, Coin);
    hold(0, Key);
    claimDay();
    EXPECT_EQ(calendar().getLastClaimedDay(), 1);
    restart(86'400);
    // Everything doubles but the item; the box entry is one box, whatever its amount.
    claimDay(2);
    EXPECT_THAT((std::array{hub().coins(), hub().keys(), parts(PartsR)}), ElementsAre(100, 14, 8));
    EXPECT_THAT(items, ElementsAre("v_r"));
    // A claim with multiplier 2 is reported as one made by watching an ad.
    EXPECT_EQ(sent("daily_rewards claim_method=watch_ads"), 1);

    restart(86'400);
    EXPECT_TRUE(calendar().areAllRewardsClaimed());
    // Nothing is left to pay, so this claim ends in a log line.
    claimDay();
    EXPECT_TRUE(log.has("All rewards were claimed already."));
}

TEST_F(Rewards, ALoopingCalendarBeginsANewCycleTomorrow) {
    data.document<DailyRewardsCalendar>().loop = true;
    // Jumps to the last day, so a single claim finishes the cycle.
    calendar().debug_setRewardsDayAndUnclaimed(2);
    claimDay();
    restart();
    EXPECT_EQ(calendar().getDailyRewardsDay(), 1);
    EXPECT_EQ(calendar().getLastClaimedDay(), -1);
    // The new cycle is already set up, but today counts as claimed; otherwise its first day could
    // be taken on the same date.
    EXPECT_TRUE(calendar().isRewardsClaimedToday());
    EXPECT_EQ(gameData().dailyRewardsCycle, 2);
    EXPECT_EQ(sent("daily_rewards claim_day=2"), 1);
}

TEST_F(Rewards, LosingTheCalendarsStoreDoesNotHandItOutAgain) {
    // Just this store is lost. Nothing was claimed in this test, and still the calendar must come
    // back as finished, since starting afresh would pay it again to those who had claimed.
    rig.editSave([] { XMLSerializer::DeleteFile(DailyRewardsSave::SavePath); });
    EXPECT_TRUE(calendar().areAllRewardsClaimed());
}

} // namespace
} // namespace haulton
