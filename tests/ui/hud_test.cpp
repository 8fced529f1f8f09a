/*
 * Checks the main screen: its counters, experience bar, driver line, buttons, and the flights that
 * carry rewards to the counters. Tests change the game through the hub or a controller, let frames
 * or seconds pass, then read the texts by widget name. Many compare a value just before and just
 * after an animation, so the length of each wait is part of the check.
 */
#include "engine/widgets/navigation_graph.h"
#include "shell_test.h"
#include "tutorial/tutorial_controller.h"
#include "tutorial/views/tutorial_ui_controller.h"
#include "ui/effect_ui_controller.h"
#include "ui/views/hud.h"
#include "vehicles/drivers_controller.h"
#include "vehicles/vehicles_controller.h"

using namespace haulton;
using testing::ElementsAre;

namespace {

using HudTest = ShellTest;

TEST_F(HudTest, TimeShowsTheLargestUnitsAndSecondsWhenTheyTick) {
    // Columns are the seconds, the text of a running countdown, and that of a fixed duration. From
    // a day on, minutes and seconds are dropped: 90061 is 86400 + 3600 + 60 + 1 and reads "1d 1h".
    const std::tuple<int, const char*, const char*> cases[] = {
        {0, "0s", "0s"},          {59, "59s", "59s"},       {60, "1m 0s", "1m "},
        {90, "1m 30s", "1m 30s"}, {3600, "1h 0s", "1h 0s"}, {86399, "23h 59m 59s", "23h 59m 59s"},
        {86400, "1d", "1d"},      {90061, "1d 1h", "1d 1h"}};
    for (const auto& [seconds, live, fixed] : cases) {
        EXPECT_EQ(UIController::timeText(seconds, true), live);
        EXPECT_EQ(UIController::timeText(seconds, false), fixed);
    }
    // Whole minutes of a fixed duration leave a blank that no label shows.
    ui::Builder b(ui::Builder::sheet(engine::Engine::current().root(), "sheet", ui::Layer::Hud));
    ui::Text *trip = b.text("trip").key("perTrip"), *plain = b.text("plain");
    UIController::updateTime(120, *trip, {}, false);
    UIController::updateTime(120, *plain, "In ", false);
    EXPECT_EQ(trip->plainText(), "Trip: 2m");
    EXPECT_EQ(plain->plainText(), "In 2m");
}

TEST_F(HudTest, ACounterPunchesOnlyWhenItsNumberChanges) {
    const engine::Node& counter = shell().hud().counterOf(CurrencyType::Coin)->node();
    // An update with the same number must leave the scale at 1. After one more coin the punch is
    // still visible three frames later and gone within a second.
    shell().updateCoins();
    frames(3);
    EXPECT_EQ(counter.scale.x, 1);
    hub().addCurrency(1, CurrencyType::Coin);
    shell().updateCoins();
    frames(3);
    EXPECT_GT(counter.scale.x, 1);
    wait(1);
    EXPECT_EQ(counter.scale.x, 1);
}

// The hub already holds the 40 coins and the experience, yet the screen must show the old values
// after the close, since the flights are to deliver them.
TEST_F(HudTest, ClosingByAClaimLeavesTheCountersToTheFlights) {
    const std::string before = std::to_string(hub().coins());
    shell().toMissionPage();
    hub().addCurrency(40, CurrencyType::Coin);
    hub().addExp(1, false);
    ui::sendEvent("event_mission_close_ByRewards");
    wait(1);
    EXPECT_EQ(shell().getCurrentState(), SceneState::Game);
    EXPECT_EQ(textOf("tmp_coins"), before);
    EXPECT_EQ(shell().hud().progressor_exp->getValue(), 0);
}

TEST_F(HudTest, ALevelUpFillsTheOldBarUntilItsPopupIsConfirmed) {
    wait(Animation);
    const std::string coins = textOf("tmp_coins");
    hub().addExp(hub().getNextLvExp(), false);
    shell().updatePlayerXP(false);
    // The level has risen, but until the popup is confirmed the bar stays full and the old level
    // stands beside it.
    EXPECT_EQ(shell().hud().progressor_exp->getValue(), 1);
    EXPECT_EQ(textOf("tmp_playerLevel"), "1");

    tap("btn_close");
    EXPECT_EQ(textOf("tmp_playerLevel"), "2");
    EXPECT_EQ(shell().hud().progressor_exp->getValue(), 0);
    // Closing the popup updates the level at once, while the coins wait until their flight has
    // landed.
    EXPECT_EQ(textOf("tmp_coins"), coins);
    wait(Flight);
    EXPECT_EQ(textOf("tmp_coins"), std::to_string(hub().coins()));
}

TEST_F(HudTest, TheDriverLineCountsDownToTheNextLoad) {
    wait(Animation);
    EXPECT_EQ(textOf("tmp_driverStatus"), "Idle");
    VehiclesController& fleet = *VehiclesController::Instance;
    ASSERT_TRUE(fleet.collectResources(fleet.getSubVehiclesFor(ProductType::Wheat, false, false).at(0)->subID,
                                       BuildingType::WheatFarm));
    // With 65 seconds to go and 1.5 waited, 63.5 remain, which shows as "1m 3s".
    fleet.getNextDoneJob(VehicleJobType::None)->completeDate = clock.now().addSeconds(65);
    shell().updateDrivers();
    wait(1.5);
    EXPECT_EQ(textOf("tmp_driverStatus"), "1m 3s");
    EXPECT_THAT(textOf("tmp_drivers"), testing::StartsWith("1/"));
    skip(65);
    wait(1);
    EXPECT_EQ(textOf("tmp_driverStatus"), "Collect!");
}

// A hired driver's time may run out in play or while the game is closed; the line counts him no more
// either way, without waiting for a page to open.
TEST_F(HudTest, TheDriverLineLetsAHiredDriverGoWhenHisTimeRunsOut) {
    // Both rounds run in one game: the first hire must have lapsed to 0/2 for the second to show
    // 0/3 again.
    for (const bool closed : {false, true}) {
        SCOPED_TRACE(closed ? "closed" : "in play");
        hub().addCurrency(20, CurrencyType::Diamond);
        DriversController::Instance->purchaseDriver("driver_kai", 0);
        wait(Animation);
        EXPECT_EQ(textOf("tmp_drivers"), "0/3");
        if (closed)
            restart(24 * 3600);
        else
            skip(24 * 3600);
        wait(1);
        EXPECT_EQ(textOf("tmp_drivers"), "0/2");
    }
}

TEST_F(HudTest, TheIndicatorButtonGoesRoundItsModes) {
    std::vector<DisplayIndicatorMode> modes;
    UIController::OnToggleIndicator.subscribe(&listener, [&](DisplayIndicatorMode mode) { modes.push_back(mode); });
    for (int i = 0; i < 3; ++i) tap("btn_indicatorMode");
    // The first tap leads to Upgrade and the third to Normal, so the button has come full circle.
    EXPECT_THAT(modes,
                ElementsAre(DisplayIndicatorMode::Upgrade, DisplayIndicatorMode::None, DisplayIndicatorMode::Normal));
}

TEST_F(HudTest, AFlightFinishesEvenWhenItsEndsAreGoneAndTimeStandsStill) {
    engine::time().scale = 0;
    engine::Node& end = ui::Builder::sheet(engine::Engine::current().root(), "end", ui::Layer::Hud).node();
    int finished = 0;
    // This flight is refused and never calls back, so the single finish counted below belongs to
    // the experience flight.
    EXPECT_FALSE(
        EffectUIController::Instance->showGetCurrencyEff(CurrencyType::Stage, &end, &end, &end, [&] { ++finished; }));
    EXPECT_TRUE(EffectUIController::Instance->showGetExpEff(&end, &end, &end, [&] { ++finished; }));
    end.destroy();
    // The flight must end between 1.3 and 1.5 seconds although the game's time scale is 0 and its
    // end nodes are destroyed.
    wait(1.3);
    EXPECT_EQ(finished, 0);
    wait(0.2);
    EXPECT_EQ(finished, 1);
    wait(2);
    EXPECT_TRUE(EffectUIController::Instance->node().children().empty());
}

TEST_F(HudTest, TestersGetTheirTwoGiftsAtTheFirstStep) {
    const int before = hub().diamonds();
    TutorialController::Instance->shouldGiveEarlyBirdRewards = true;
    TutorialUIController::OnTutorialStepUIStart(1);
    // Closes popup after popup, with time for the rewards to fly in between; together the gifts
    // bring 1400 diamonds.
    for (int popup = 0; popup < 5; ++popup) {
        tap("btn_close");
        wait(Flight);
    }
    EXPECT_EQ(textOf("tmp_diamonds"), std::to_string(before + 1400));
    EXPECT_FALSE(popups().isAnyPopupOpen());
}

TEST_F(HudTest, ButtonsKeepClearOfANotch) {
    wait(Animation);
    const auto leftOf = [](const char* button) { return sight().find(button)->rect.origin.x; };
    const float drivers = leftOf("btn_drivers"), shop = leftOf("btn_shop");
    engine::Engine::current().screen.insetLeft = 40;
    engine::Engine::current().screen.insetRight = 25;
    frames(1);
    // The left button moves right by the left inset of 40, the right one moves left by the right
    // inset of 25.
    EXPECT_NEAR(leftOf("btn_drivers"), drivers + 40, 0.1);
    EXPECT_NEAR(leftOf("btn_shop"), shop - 25, 0.1);
}

TEST_F(HudTest, TheDebugPageIsForDevelopersAndStopsAtTheLastLevel) {
    wait(Animation);
    EXPECT_FALSE(sight().find("btn_debug"));
    // The button is hidden, so the handler is called directly; it too must refuse and leave the
    // player in the city.
    shell().ui_clickedDebug();
    EXPECT_EQ(shell().getCurrentState(), SceneState::Game);

    rig.options.development = true;
    // With the cap at 2 the first press reaches the last level, and the second must add no
    // experience.
    data.document<LevelUnlocksProfile>().levelCap = 2;
    restart();
    tap("btn_debug");
    tap("btn_levelup");
    EXPECT_EQ(hub().playerLv(), 2);
    tap("btn_close");
    const int exp = hub().exp();
    tap("btn_levelup");
    EXPECT_EQ(hub().exp(), exp);
}

} // namespace
