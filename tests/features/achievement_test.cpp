/*
 * Plays achievements in a running game, on four rows of its own in place of the shipped ones. The
 * constructor writes the rows and SetUp then starts from zero coins, so a coin balance is exactly
 * what the achievements have paid. The tests count events, claim, give up, restart or move the
 * clock, and then look at the purse and at the achievement's state. An ad is started by the
 * controller but ended by the test, which leaves room to act while it is still running.
 */
#include "support/wallet_test.h"

#include "features/achievement_controller.h"
#include "features/frag_purchase.h"
#include "services/watch_ad_controller.h"

namespace haulton {
namespace {

class Achievements : public WalletTest {
protected:
    Achievements() {
        data.table<FragPurchase>() = {{.ID = "F_P_2", .frags = {{{PartsN, 5}, 1}}}};
        AchievementRewardsProfile varied;
        // A hundred different amounts make a second roll visible: picked evenly, it would equal
        // the first once in a hundred times.
        for (int amount = 1; amount <= 100; ++amount) varied.randomOneCurrency.push_back({Key, amount});
        // After the event's name come the count to reach and the level to start at: "coins" takes
        // two ads from level 1, "fourth" one event from level 3.
        data.table<AchievementUnitProfile>() = {
            {"coins", 1, "WatchAds", 2, 1, {{{Coin, 50}}, {}}},
            {"both", 2, "Other", 1, 1, {{{Coin, 50}}, {{"F_P_2", 1}}}},
            {"varied", 3, "Other", 1, 2, varied},
            {"fourth", 4, "Other", 1, 3, varied},
        };
    }
    void SetUp() override {
        WalletTest::SetUp();
        frames(1);
        hold(0, Coin);
    }

    static AchievementController& goals() { return *AchievementController::Instance; }
    static std::size_t active() { return goals().getActiveAchievements().size(); }
    static void earnCoins() {
        // The second condition stops the loop for an achievement that is not running, which might
        // otherwise never be completed.
        while (!goals().isAchievementCompleted("coins") && goals().isInProgress("coins"))
            goals().batchIncreaseCount("WatchAds");
    }
    void reach(int lv) {
        gameData().playerLv = lv;
        GameSave::SaveCore(true, false);
        wait(1.1);
    }
};

TEST_F(Achievements, UpToThreeStartByLevelAndKeepWhatWasCountedBefore) {
    EXPECT_EQ(active(), 2u);
    // "varied" has not started at this level, yet the event counts for it, so it is complete as
    // soon as level 2 starts it.
    goals().batchIncreaseCount("Other");
    reach(2);
    EXPECT_TRUE(goals().isAchievementCompleted("varied"));
    reach(3);
    EXPECT_EQ(active(), 3u);
    // Its level is reached, but "coins", "both" and "varied" hold the three places.
    EXPECT_FALSE(goals().isActive("fourth"));
}

TEST_F(Achievements, FinishedAdsCountAndAClaimPaysOnce) {
    for (const bool watchedToTheEnd : {true, false, true}) {
        // This claim comes too early each time: the count stands at 0, 1 and 1, because the ad
        // that was closed early adds nothing.
        goals().completeAchievement("coins", false, false);
        EXPECT_EQ(hub().coins(), 0);
        WatchAdController::Instance->showRewardAd("test", nullptr, nullptr);
        watchedToTheEnd ? finishAd() : closeAd();
    }
    goals().completeAchievement("coins", false, false);
    goals().completeAchievement("coins", false, false);
    EXPECT_EQ(hub().coins(), 50);
    EXPECT_EQ(goals().getCount("coins"), 0);
}

TEST_F(Achievements, AnAdDoublesACurrencyRewardAndNeverPaysItAgain) {
    // Each ending is played while the doubling ad is open. The third claims plainly first, so the
    // ad that finishes afterwards must add nothing to the 50.
    const std::vector<std::pair<std::function<void()>, int>> endings{
        {[&] { finishAd(); }, 100},
        {[&] { failAd(); }, 50},
        {[&] { goals().completeAchievement("coins", false, false), finishAd(); }, 50},
        {[&] { closeAd(); }, 0},
    };
    for (const auto& [ending, coins] : endings) {
        hold(0, Coin);
        earnCoins();
        goals().completeAchievement("coins", true, false);
        ending();
        EXPECT_EQ(hub().coins(), coins);
        EXPECT_EQ(goals().isAchievementCompleted("coins"), coins == 0);
        // Puts the achievement back into progress, or earnCoins would have nothing to count for
        // the next ending.
        goals().instantResetAchievement_action("coins");
    }
}

TEST_F(Achievements, ARewardWithAnItemIsPaidWithoutAnAd) {
    goals().batchIncreaseCount("Other");
    goals().completeAchievement("both", true, false);
    // No ad is ended here: the 50 is paid at once and undoubled, and the pack F_P_2 is unpacked
    // into its five parts.
    EXPECT_EQ(hub().coins(), 50);
    EXPECT_EQ(parts(PartsN), 5);
}

TEST_F(Achievements, TheRewardThatWasShownIsPaidAfterARestart) {
    reach(2);
    const CurrencyAmount shown = goals().getRewards("varied").currency.value();
    restart(60);
    gameData().playerLv = 2;
    frames(7);
    hold(0, Key);
    goals().completeAchievement("varied", false, true);
    EXPECT_EQ(hub().keys(), shown.amount);
}

TEST_F(Achievements, APlaceStaysTakenForTwoHoursToTheTick) {
    goals().giveUpAchievement("coins");
    const engine::DateTime end = clock.now().addHours(2);
    restart(3600);
    // Exactly two hours after giving up, the place is still taken; one tick later it is free. The
    // restart halfway shows that the end time is saved.
    clock.set(end);
    goals().startRandomAchievements();
    EXPECT_TRUE(goals().isInWaitForResetPeriod("coins"));
    clock.set(end.addTicks(1));
    goals().startRandomAchievements();
    EXPECT_TRUE(goals().isInProgress("coins"));
    EXPECT_EQ(hub().coins(), 0);
}

TEST_F(Achievements, TheCoolDownIsSkippedForTenDiamondsOrAnAd) {
    int failures = 0;
    AchievementController::OnInstantResetAchievementFailed.subscribe(&log, [&] { ++failures; });
    goals().giveUpAchievement("coins");
    hold(9, Diamond);
    goals().instantResetAchievement("coins", false);
    goals().instantResetAchievement("coins", true);
    failAd();
    EXPECT_EQ(failures, 2);

    hold(25, Diamond);
    goals().instantResetAchievement("coins", false);
    // The achievement is running again by now, so this second call must cost nothing: 25 - 10
    // leaves 15, not 5.
    goals().instantResetAchievement("coins", false);
    EXPECT_EQ(hub().diamonds(), 15);

    goals().giveUpAchievement("coins");
    goals().instantResetAchievement("coins", true);
    finishAd();
    EXPECT_TRUE(goals().isInProgress("coins"));
}

TEST_F(Achievements, OneThatHasLeftTheDataGivesUpItsPlace) {
    rig.editSave(
        [&] { std::erase_if(data.table<AchievementUnitProfile>(), [](auto& row) { return row.ID == "both"; }); });
    // With "both" still in the data, "fourth" would find all three places taken at this level.
    reach(3);
    EXPECT_EQ(active(), 3u);
    EXPECT_TRUE(goals().isInProgress("fourth"));
}

} // namespace
} // namespace haulton
