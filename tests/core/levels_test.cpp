/*
 * Checks the computed level tables and then how experience turns into levels, rewards and banked
 * surplus. The first test fills blank tables and compares sample rows; the others run the game,
 * add experience through the hub and read level, experience and bank back. Some change the level
 * cap in the loaded data, and restarts show what was saved or what is settled at the next start.
 */
#include "economy/economy_test.h"

namespace haulton {
namespace {

TEST(LevelTables, AreFilledByTheDesignersRules) {
    PlayerLevelsProfile levels{std::vector<PlayerLevel>(30)};
    levels.populate();
    const PlayerLevel rows[] = {{1, 0, 2},      {2, 11, 6},      {3, 34, 12},     {5, 120, 30},    {6, 238, 42},
                                {10, 986, 110}, {11, 1353, 132}, {20, 7589, 420}, {21, 8849, 462}, {30, 25060, 840}};
    // Levels count from 1 and rows from 0, hence lv - 1. Comparing the JSON text covers each
    // serialised field at once.
    for (const PlayerLevel& row : rows) EXPECT_EQ(engine::toJson(levels.playerLevels[row.lv - 1]), engine::toJson(row));

    using enum CurrencyType;
    using Amounts = std::vector<CurrencyAmount>;
    LevelUnlocksProfile unlocks{.levelUnlocks = std::vector<LevelUnlock>(26)};
    unlocks.populate();
    EXPECT_EQ(unlocks.levelUnlocks[0].currencies, Amounts{});
    EXPECT_EQ(unlocks.levelUnlocks[1].currencies, (Amounts{{Diamond, 2}, {Key, 20}, {Coin, 40}}));
    EXPECT_EQ(unlocks.levelUnlocks[25].currencies, (Amounts{{Diamond, 12}, {Key, 100}, {Coin, 520}}));
}

class Levels : public EconomyTest {
protected:
    static LevelUnlocksProfile& unlocks() { return engine::data().document<LevelUnlocksProfile>(); }
};

TEST_F(Levels, EachLevelGainedIsGrantedAndAnnouncedInOrder) {
    // The expected totals are summed from the unlock table before any experience is added, so the
    // test follows the data when rewards are retuned.
    int coins = hub().coins(), drivers = gameData().drivers;
    for (const int lv : {2, 3}) {
        const LevelUnlock& unlock = hub().getLvUnlockMap().at(lv);
        drivers += unlock.drivers;
        for (const auto& [type, amount] : unlock.currencies) coins += type == CurrencyType::Coin ? amount : 0;
    }
    std::vector<std::string> heard;
    engine::Lifetime listening;
    GameController::OnClaimedLevelUnlocks.subscribe(
        &listening, [&](const LevelUnlock& unlock) { heard.push_back(fmt::format("unlocks {0}", unlock.lv)); });
    GameController::OnPlayerLvUp.subscribe(
        &listening, [&](int lv) { heard.push_back(fmt::format("level {0} of {1}", lv, hub().playerLv())); });

    // One point short of level 4, so this single call crosses two levels and stops at 3.
    hub().addExp(hub().getLvExp(4) - 1, false);

    // The announcement of level 2 already reads a current level of 3: the whole gain is applied
    // before listeners hear of it. For each level the unlocks come before the level itself.
    EXPECT_EQ(heard, (std::vector<std::string>{"unlocks 2", "level 2 of 3", "unlocks 3", "level 3 of 3"}));
    EXPECT_EQ(countEvents("lv_up"), 2);
    restart();
    EXPECT_EQ(hub().playerLv(), 3);
    EXPECT_EQ(hub().coins(), coins);
    EXPECT_EQ(gameData().drivers, drivers);
}

TEST_F(Levels, ExperienceStopsAtTheCapWithoutWrapping) {
    hub().addExp(1, false);
    // The single point added before makes this sum exceed the range of int, so unchecked addition
    // would wrap to a negative amount.
    hub().addExp(std::numeric_limits<int>::max(), false);
    EXPECT_EQ(hub().playerLv(), hub().maxPlayerLv());
    EXPECT_EQ(hub().exp(), hub().getLvExp());
    EXPECT_EQ(hub().exp_acc(), 0);
}

TEST_F(Levels, TheBankHoldsOneLevelAndPaysOutOnceTheCapIsRaised) {
    const int cap = std::exchange(unlocks().levelCap, 3);
    hub().addExp(hub().getLvExp(3) + 5, true);
    EXPECT_EQ(hub().exp_acc(), 5);
    hub().addExp(1'000'000, true);
    // However much is added, the bank stops at the experience between levels 3 and 4.
    EXPECT_EQ(hub().exp_acc(), hub().getLvExp(4) - hub().getLvExp(3));
    EXPECT_EQ(hub().playerLv(), 3);

    // The bank holds exactly one level's worth, so once the cap is lifted the next start raises
    // the player to 4 and leaves it empty.
    unlocks().levelCap = cap;
    restart();
    EXPECT_EQ(hub().playerLv(), 4);
    EXPECT_EQ(hub().exp_acc(), 0);
}

TEST_F(Levels, TheLastRowOfTheTableHasNoNextLevelAndNoBank) {
    unlocks().levelCap = LevelUnlocksProfile::NoCap;
    gameData().playerLv = hub().maxPlayerLv();
    hub().addExp(std::numeric_limits<int>::max(), true);
    EXPECT_EQ(hub().playerLv(), std::ssize(engine::document<PlayerLevelsProfile>().playerLevels));
    EXPECT_EQ(hub().getNextLvExp(), 0);
    EXPECT_EQ(hub().exp_acc(), 0);
}

} // namespace
} // namespace haulton
