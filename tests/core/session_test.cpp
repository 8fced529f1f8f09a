/*
 * Checks what happens at the edges of a run: first and later starts, settings and counters across
 * restarts, random seeding, and reminders scheduled while the game is away. The rig starts, quits
 * and restarts the game, while the outbox collects the events and notifications it sends out.
 * Reminder tests allow notifications first, then pause the game or call the scheduling directly,
 * and inspect what is scheduled.
 */
#include "core/feature_stores.h"
#include "core/odds.h"
#include "economy/economy_test.h"
#include "economy/manufacture_controller.h"
#include "engine/scene/engine.h"
#include "features/daily_rewards.h"

namespace haulton {
namespace {

using Session = EconomyTest;

TEST_F(Session, OnlyTheFirstStartOfASaveGrantsTheFirstLevel) {
    // The table is edited before the fresh start so that the grant is known: 1000 + 50 coins and
    // one extra driver, making 3. A second grant on the restart would show as 1100 coins and 4
    // drivers.
    LevelUnlock& first = data.document<LevelUnlocksProfile>().levelUnlocks.front();
    first.currencies = {{CurrencyType::Coin, 50}};
    first.drivers = 1;
    // Drops the events of the start made by the fixture, which would otherwise be counted too.
    outbox.events.clear();
    startAfresh();
    restart();
    EXPECT_EQ(countEvents("tutorial_start"), 1);
    EXPECT_EQ(countEvents("game_start"), 2);
    EXPECT_EQ(gameData().sessions, 2);
    EXPECT_EQ(hub().coins(), 1050);
    EXPECT_EQ(gameData().drivers, 3);
}

TEST_F(Session, EnoughGoodsForUpgradesAreAnnouncedOnce) {
    std::vector<std::size_t> announcedAt;
    engine::Lifetime listening;
    GameController::OnEnoughProductsToUpgradeBuildings.subscribe(
        &listening, [&] { announcedAt.push_back(products().getMissionableProductsUnlocked().size()); });
    // Unlocking goes on through the whole table, yet the announcement comes once, at the moment
    // three missionable products are unlocked.
    for (const ManufactureProfile& recipe : data.table<ManufactureProfile>())
        ManufactureController::Instance->unlockManufacture(recipe.output.product);
    EXPECT_EQ(announcedAt, std::vector<std::size_t>{3});
}

TEST_F(Session, CountersAndSettingsOutliveTheRun) {
    ++GameController::GameCountData().doneMissions;
    // The counters are changed through a reference, so they are saved explicitly before the
    // restart.
    GameSave::SaveGameData(GameController::GameCountData());
    hub().setBgm(0.25f);
    restart();
    EXPECT_EQ(GameController::GameCountData().doneMissions, 1);
    EXPECT_EQ(hub().bgm(), 0.25f);
    EXPECT_EQ(hub().sfx(), 1);
}

TEST_F(Session, NoTwoStartsDrawAlike) {
    std::set<std::uint64_t> firstDraws;
    // The restart stands in the loop's step, so each pass takes the first number drawn after a new
    // start; equal seeds would shrink the set.
    for (int start = 0; start < 4; ++start, restart()) firstDraws.insert(engine::random().next());
    EXPECT_EQ(firstDraws.size(), 4u);
}

TEST_F(Session, BoxesOpenedInOneFrameAreRolledApart) {
    reseedByFrame();
    const float first = rollOdds();
    // No frame passes between the two calls, so a seed made from the frame number alone would
    // repeat the first roll.
    reseedByFrame();
    EXPECT_NE(rollOdds(), first);
}

class Reminders : public EconomyTest {
protected:
    std::vector<platform::Notification> reminders() const {
        std::vector<platform::Notification> inOrder;
        for (const auto& [number, notification] : outbox.scheduled) inOrder.push_back(notification);
        return inOrder;
    }
};

TEST_F(Reminders, ExistOnlyWhileTheGameIsAwayAndOnlyWhenAllowed) {
    // Notifications have not been allowed yet, so going away schedules nothing.
    engine::Engine::current().setPaused(true);
    EXPECT_TRUE(reminders().empty());
    engine::Engine::current().setPaused(false);

    hub().setNotiOn(true);
    engine::Engine::current().setPaused(true);
    ASSERT_EQ(reminders().size(), 2u);
    EXPECT_EQ(reminders()[0].title, "Free Daily Spare Parts!");
    // The first reminder falls on the coming midnight, the second exactly three days after the
    // game was left.
    EXPECT_EQ(reminders()[0].fireTime, clock.now().date().addDays(1));
    EXPECT_EQ(reminders()[1].fireTime, clock.now().addDays(3));

    rig.quit();
    // Quitting must neither lose the reminders nor schedule them twice; the next start clears
    // them.
    EXPECT_EQ(reminders().size(), 2u);
    rig.start();
    EXPECT_TRUE(reminders().empty());
}

TEST_F(Reminders, AStartFromTheBeginningCancelsThemBeforeForgettingThem) {
    hub().setNotiOn(true);
    // Without the tutorial's record the next start begins the save anew. Both the scheduled
    // reminders and the saved list are checked, as an empty list alone would not prove that the
    // reminders were cancelled.
    rig.editSave([] { XMLSerializer::DeleteFile(TutorialSave::SavePath); });
    EXPECT_TRUE(reminders().empty());
    EXPECT_TRUE(gameData().notifications.empty());
    EXPECT_EQ(gameData().sessions, 1) << "the save began anew";
}

TEST_F(Reminders, TheFactoryCallsNoSoonerThanInThreeMinutes) {
    ManufactureProfile& recipe = data.table<ManufactureProfile>().front();
    // With no inputs the recipe can be made without stock, and 120 seconds make each job two
    // minutes long.
    recipe.inputs.clear();
    recipe.time = 120;
    ManufactureController::Instance->unlockManufacture(recipe.output.product);
    hub().setNotiOn(true);
    // The first job would end after 2 minutes, so its reminder is held back to 3. The second
    // queues behind it, and 2 + 2 gives 4, which is past the minimum.
    for (const int minutes : {3, 4}) {
        ManufactureController::Instance->manufacture(recipe.output.product);
        hub().setNotifications();
        EXPECT_EQ(reminders().back().title, "All Manufactures Completed");
        EXPECT_EQ(reminders().back().fireTime, clock.now().addMinutes(minutes));
    }
}

TEST_F(Reminders, MidnightNamesTheBestOfTheNextDailyReward) {
    const FragmentAmount parts{"f_vehicle_up_n", 5};
    // A rare vehicle is named even when parts come with it, parts alone get their own text, and a
    // plain "v_n" falls back to the general one.
    const std::pair<DailyRewards, std::string> cases[] = {
        {{.frags = {parts}, .items = {"v_r"}}, "Free RARE vehicle is waiting for you!"},
        {{.items = {"v_sr"}}, "Free SUPER RARE vehicle is waiting for you!"},
        {{.frags = {parts}}, "Get free spare parts!"},
        {{.items = {"v_n"}}, "Get free vehicles or spare parts!"}};
    hub().addExp(hub().getLvExp(2), false);
    hub().setNotiOn(true);
    for (const auto& [day, text] : cases) {
        data.document<DailyRewardsCalendar>().dailyRewards.front() = day;
        // Reminders of the previous case are removed first, so front() belongs to the day just
        // set.
        hub().removeNotifications();
        hub().setNotifications();
        EXPECT_EQ(reminders().front().text, text);
    }
}

} // namespace
} // namespace haulton
