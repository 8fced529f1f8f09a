/*
 * Plays the tutorial through a simulated player and checks what is on screen, what a restart
 * keeps, and how steps close. Tests reach a step with learn(), which drives the pupil there, then
 * tap by hand, interrupt, or restart. The free helpers turn the canvas into pixel rectangles, so
 * that the guide's speech and hand can be compared with the page below them. Changes to the script
 * or to the rig's options are made before the start that has to pick them up. Further tests damage
 * the saved record, break the tutorial data, and fire the page hooks one after another.
 */
#include "tutorial/tutorial_controller.h"

#include "app/build_settings.h"
#include "core/feature_stores.h"
#include "driver/monkey.h"
#include "driver/pupil.h"
#include "driver/sight.h"
#include "driver/temporary_folder.h"
#include "economy/manufacture_controller.h"
#include "economy/products_controller.h"
#include "engine/assets/localization.h"
#include "engine/save/save_file.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/text.h"
#include "engine/widgets/view.h"
#include "features/views/shop_ui_controller.h"
#include "support/game_test.h"
#include "support/loopback_server.h"
#include "tutorial/data_rules.h"
#include "tutorial/views/tutorial_hooks.h"
#include "tutorial/views/tutorial_parts.h"
#include "tutorial/views/tutorial_target.h"
#include "tutorial/views/tutorial_ui_controller.h"
#include "ui/page.h"
#include "ui/popup_ui_controller.h"
#include "ui/ui_controller.h"
#include "vehicles/views/draw_vehicles_result_ui_controller.h"
#include "world/building_type.h"
#include "world/buildings_controller.h"
#include "world/maps_controller.h"

#include <gmock/gmock.h>
#include <sqlite3.h>

namespace haulton {
namespace {

using driver::Sight;
using testing::IsEmpty;

class Tutorial : public GameTest {
protected:
    Tutorial() { rig.options.skipTutorial = false; }

    static TutorialController& tutorial() { return *TutorialController::Instance; }
    static int step() { return tutorial().getCurrentStep(); }
    TutorialScript& script() { return data.document<TutorialScript>(); }
    // Steps count from 1 and rows from 0, so step 3 is row 2. A number beyond the table throws
    // instead of reading past its end.
    TutorialProfile& profile(int number) { return data.table<TutorialProfile>().at(std::size_t(number) - 1); }

    void learn(int number) { pupil.learnUntil(number); }
    // One past the last step, so that the last step itself is played to its end too.
    void finish() { learn(script().lastStep() + 1); }
    // Adds just the difference: with 300 points and a level that begins at 1000 it adds 700. The
    // level must lie above the present one, or the amount turns negative.
    void reachLevel(int level) { hub().addExp(hub().getLvExp(level) - hub().exp(), false); }
    // Step 26 is waiting, and the city is the player's.
    void learnTheFactory() {
        // Step 25 is ended by a tap here and not by learn(26), because the callers raise the level
        // themselves before they let the pupil go on.
        learn(25);
        hand.tap(TutorialNextButton);
        wait(1);
    }

    driver::Pupil pupil{rig};
};

// Rounds to whole pixels for failure messages, as in "10,20 300x40".
std::string describe(const ui::Rect& rect) {
    return fmt::format("{0:.0f},{1:.0f} {2:.0f}x{3:.0f}", rect.origin.x, rect.origin.y, rect.size.x, rect.size.y);
}

// The part on screen of the shown widget of that name in the guide's popup; empty when there is none, and
// when some of it is off the screen.
ui::Rect guideWidget(std::string_view name) {
    ui::Rect found;
    ui::canvas().visit([&](ui::Widget& widget, const ui::Rect& visible) {
        if (widget.node().name != name) return;
        // A name may occur on several screens, so a match counts only below a root on the Tutorial
        // layer. The size test forgives less than a pixel on both axes: of a 200x80 widget,
        // 200x79.5 in sight passes as whole, while 150x80 gives the empty rectangle. With several
        // matches the last one visited wins.
        for (const ui::Widget* root : ui::canvas().screens())
            if (root->layer() == ui::Layer::Tutorial && widget.node().isInside(root->node()))
                found = glm::all(glm::lessThan(widget.pixelRect().size - visible.size, glm::vec2(1))) ? visible
                                                                                                      : ui::Rect{};
    });
    return found;
}

// What the hand and the speech must leave in sight: the target, the texts on it and beside it, its label,
// and the title of the page that it is on.
std::vector<ui::Rect> essentials(const TutorialProfile& step, const ui::Rect& target) {
    std::vector<ui::Rect> all{target};
    const ui::View* page = findStage(step);
    const ui::Widget* targetWidget = findTargetWidget(step);
    // Over the city there is no page to search: texts count wherever they are, and no title is
    // looked for.
    const bool isOnPage = step.over != viewNameOf(SceneState::Game);
    std::optional<ui::Rect> title;
    ui::canvas().visit([&](ui::Widget& widget, const ui::Rect& visible) {
        const auto* text = dynamic_cast<const ui::Text*>(&widget);
        // The page is used only for steps that lie over one, so there findStage must have found
        // it; in the city the test stops before the pointer is read.
        if (!text || text->getText().empty() || (isOnPage && !widget.node().isInside(page->node()))) return;
        const bool isLabel = targetWidget && isLabelOf(widget, *targetWidget);
        // A label is kept however far it is from its target. Other texts are kept when they reach
        // into the target's rectangle grown by 10.
        if (isLabel || !visible.clipped(target.grown(10)).isEmpty()) all.push_back(visible);
        // Of several texts named tmp_title the one with the smallest y is kept, so 40 wins over
        // 300 in whatever order they are visited.
        if (isOnPage && widget.node().name == "tmp_title" && (!title || visible.origin.y < title->origin.y))
            title = visible;
    });
    if (title) all.push_back(*title);
    return all;
}

// Takes more than one pixel of overlap on both axes. A rectangle that ends at x 100 does not cover
// one that begins at 99.5, so neighbours that touch, or overlap by a rounding error, pass.
bool covers(const ui::Rect& a, const ui::Rect& b) {
    const glm::vec2 shared = a.clipped(b).size;
    return shared.x > 1 && shared.y > 1;
}

// What a player reads to choose: the trucks' "Select", and the names and rewards of goods and trucks.
std::vector<std::pair<std::string, ui::Rect>> namesAndRewardsOnStage(const TutorialProfile& step,
                                                                     const ui::Rect& target) {
    std::vector<std::pair<std::string, ui::Rect>> all;
    // Looked up at the time of the call, so the comparison below works in whichever language the
    // test has selected.
    const std::string select = engine::Localization::get("truckRow_select");
    ui::canvas().visit([&](ui::Widget& widget, const ui::Rect& visible) {
        const auto* text = dynamic_cast<const ui::Text*>(&widget);
        // Texts that overlap the target are left out here; essentials() takes care of those.
        if (!text || visible.isEmpty() || covers(visible, target) || !widget.node().isInside(findStage(step)->node()))
            return;
        const std::string& name = widget.node().name;
        // The first letter is left off so that a capital or a small one matches: "roduct" is found
        // in both "Product" and "product", "ame" in both "Name" and "name".
        const bool isNameOrReward = name.find("roduct") != std::string::npos || name.find("ame") != std::string::npos ||
                                    name.starts_with("tmp_reward");
        if (isNameOrReward || text->getText() == select) all.emplace_back(name + " " + text->getText(), visible);
    });
    return all;
}

// Every side of the target, a hand's reach out, runs off the screen or into one of the buttons.
bool isHemmedIn(const ui::Rect& target, glm::vec2 reach, const std::vector<std::pair<std::string, ui::Rect>>& others) {
    // The canvas size is in canvas units, while the rectangles compared with it are in pixels,
    // hence the factor.
    const ui::Rect screen{{0, 0}, ui::canvas().scaler.canvasSize() * ui::canvas().scaler.pixelsPerUnit()};
    // Four strips against the target's edges, as deep as the hand is large. For a 200x80 target at
    // 100,50 and a reach of 120x150, the first strip is 200x150 at 100,130 and the second begins
    // at y -100, so it leaves the screen.
    const ui::Rect sides[] = {{{target.origin.x, target.end().y}, {target.size.x, reach.y}},
                              {{target.origin.x, target.origin.y - reach.y}, {target.size.x, reach.y}},
                              {{target.origin.x - reach.x, target.origin.y}, {reach.x, target.size.y}},
                              {{target.end().x, target.origin.y}, {reach.x, target.size.y}}};
    // One free side is enough for false. A strip counts as blocked as soon as the screen cuts
    // anything from it, or a button covers part of it.
    return std::ranges::all_of(sides, [&](const ui::Rect& side) {
        const auto isButton = [&](const auto& other) {
            return other.first.starts_with("btn_") && covers(side, other.second);
        };
        return side.clipped(screen).size != side.size || std::ranges::any_of(others, isButton);
    });
}

// The buttons and texts of the step's page, or in the city of the HUD, other than the target.
std::vector<std::pair<std::string, ui::Rect>> othersOnStage(const TutorialProfile& step, const ui::Rect& target) {
    std::vector<std::pair<std::string, ui::Rect>> all;
    ui::canvas().visit([&](ui::Widget& widget, const ui::Rect& visible) {
        const auto* text = dynamic_cast<const ui::Text*>(&widget);
        // A button counts even without a caption, a text only when it says something. What
        // overlaps the target is dropped below, and the target itself with it.
        const bool shows = dynamic_cast<const ui::Button*>(&widget) || (text && !text->getText().empty());
        if (shows && !visible.isEmpty() && !covers(visible, target) && widget.node().isInside(findStage(step)->node()))
            all.emplace_back(widget.node().name, visible);
    });
    return all;
}

// Each screen size and language gets a fresh game that is played step by step. Every step is first
// checked for its target and its speech; steps with a target are then checked for the hand as
// well.
TEST_F(Tutorial, EveryStepPointsAtItsTargetAndKeepsItInSightOnEveryScreen) {
    for (const glm::ivec2 size : {glm::ivec2(1280, 720), {1024, 768}, {1200, 720}, {2340, 1080}, {2520, 1080}})
        for (const int language : {0, 1}) {
            // The size must be set before startAfresh(), which brings up the game that uses it.
            rig.options.size = size;
            startAfresh();
            engine::Localization::select(language);
            const engine::DateTime began = clock.now();
            for (int number = 2; number <= script().lastStep(); ++number) {
                SCOPED_TRACE(fmt::format("step {0}, {1}x{2}, language {3}", number, size.x, size.y, language));
                // This step waits for level 5, so the factory part is finished and the level
                // raised before the pupil may go on.
                if (number == TutorialController::TownStep) learnTheFactory(), reachLevel(5);
                learn(number);
                wait(0.6);
                ASSERT_EQ(step(), number);
                // Holds by itself for every step but 20. There it demands that the steps before
                // the save point took less than three minutes on the game's clock.
                EXPECT_TRUE(number != 20 || (clock.now() - began).totalMinutes() < 3);
                const ui::Rect target = findTarget(profile(number));
                // The target must be found exactly when the step's data names one, so both a lost
                // target and an unexpected one fail.
                EXPECT_EQ(target.isEmpty(), !hasTarget(profile(number)));
                const Sight sight = Sight::take();
                // Just one thing can be tapped during a step, so the player cannot stray from it.
                EXPECT_EQ(sight.targets.size(), 1u);
                const ui::Rect speech = guideWidget("speech"), hand = guideWidget("img_hand");
                ASSERT_FALSE(speech.isEmpty());
                const bool isInCity = profile(number).over == viewNameOf(SceneState::Game);
                for (const auto& [name, rect] : othersOnStage(profile(number), target))
                    EXPECT_FALSE(isInCity && name.starts_with("btn_") && covers(speech, rect))
                        << "the speech covers " << name;
                const ui::View* page = findStage(profile(number));
                const bool isAside =
                    profile(number).place == GuidePlace::Left || profile(number).place == GuidePlace::Right;
                const ui::Rect body = page->body ? page->body->pixelRect() : ui::Rect{};
                // The wider margin beside the page must exceed a quarter of the screen. On 1280
                // pixels a body from 100 to 900 leaves 100 and 380, and 380 is more than 320, so a
                // speech placed aside has to stay off the page.
                const bool leavesRoom = std::max(body.origin.x, float(size.x) - body.end().x) > size.x / 4.0f;
                if (isAside && !isInCity && !body.isEmpty() && leavesRoom) {
                    EXPECT_FALSE(covers(speech, body)) << "the speech covers the page " << describe(body);
                }
                // Without a target there is nothing to point at, so the checks of the hand do not
                // apply.
                if (target.isEmpty()) continue;
                // Empty also when some of it is off the screen.
                EXPECT_TRUE(profile(number).look || !hand.isEmpty()) << "the hand is out of sight";
                const auto others = othersOnStage(profile(number), target);
                // A hand beside a hemmed-in target has to lie over some button or leave the
                // screen, so for such targets the button check is waived. The speech, the names
                // and the essentials must still stay clear of it.
                const bool isHemmed = isHemmedIn(target, hand.size, others);
                for (const auto& [name, rect] : others)
                    EXPECT_FALSE(isInCity && !isHemmed && name.starts_with("btn_") && covers(hand, rect))
                        << "the hand covers " << name;
                EXPECT_FALSE(covers(hand, speech));
                for (const auto& [name, rect] : namesAndRewardsOnStage(profile(number), target))
                    EXPECT_FALSE(covers(hand, rect)) << "the hand covers " << name;
                for (const ui::Rect& kept : essentials(profile(number), target)) {
                    EXPECT_FALSE(covers(speech, kept)) << "the speech covers " << describe(kept);
                    EXPECT_FALSE(covers(hand, kept))
                        << "the hand " << describe(hand) << " covers " << describe(kept) << " of " << describe(target);
                }
            }
        }
    // Puts language 0 back, so that the choice of the last round is not left selected.
    engine::Localization::select(0);
    EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(Tutorial, AGameLeftBeforeTheSavePointBeginsAgain) {
    // Step 20 is the save point, so 19 is the last step that a restart throws away. As every
    // restart leads back to step 1, each round plays all the earlier steps again.
    for (int number = 1; number <= 19; ++number) {
        learn(number);
        restart();
        ASSERT_EQ(step(), 1) << number;
        // A default GameData holds the starting coins, so the check follows when that number is
        // changed.
        EXPECT_EQ(hub().coins(), GameData{}.coins) << number;
        EXPECT_EQ(hub().exp(), 0) << number;
        EXPECT_EQ(gameData().vehicleJobData.size(), 3u) << number;
        EXPECT_THAT(FragmentSave::Instance->getAllCustomSaveData(), IsEmpty()) << number;
    }
    // After 19 abandoned games the tutorial must still run to its end, so nothing left over from
    // them may block it.
    finish();
    EXPECT_THAT(log.errors, IsEmpty());
}

// Builds its own rigs instead of using the fixture, because the saved files have to be damaged
// between one run and the next.
TEST(TutorialRecord, ThatIsDamagedNeverStartsTheGameAgain) {
    const LogCapture log;
    const driver::TemporaryFolder folder;
    // Every call makes a new rig on the same folder, so what one run saved is what the next one
    // loads.
    const auto start = [&] {
        auto rig = std::make_unique<driver::Rig>(driver::Rig::Options{.saveFolder = folder.path, .skipTutorial = true});
        rig->start();
        return rig;
    };
    std::string player;
    {
        const auto rig = start();
        player = GameSave::CurrentGameData->ID;
        // The run must have ended before its files are touched, and the braces destroy the rig
        // before the first damage is done.
        rig->quit();
    }
    const std::pair<const char*, std::function<void()>> damages[] = {
        {"unreadable",
         [&] {
             // Goes straight to the database, past the game's own save code, so that the stored
             // value becomes one the game cannot read.
             sqlite3* database = nullptr;
             sqlite3_open((folder / "save.db").c_str(), &database);
             sqlite3_exec(database, "UPDATE prefs SET value = zeroblob(64) WHERE key = '_TS'", nullptr, nullptr,
                          nullptr);
             sqlite3_close(database);
         }},
        {"not a list", [&] {
             // Here the record is written by the save code itself and can be read, but it holds an
             // object where a list is expected.
             engine::SaveFile save(folder.path, build::SavePassword);
             XMLSerializer::Store(TutorialSave::SavePath, R"({"step": 30})");
             save.commit();
         }}};
    for (const auto& [name, damage] : damages) {
        SCOPED_TRACE(name);
        damage();
        const auto rig = start();
        EXPECT_TRUE(engine::save().wasRestored());
        // The same ID shows that the rest of the save survived the damage, and a step of 20 or
        // more that the player was not sent back before the save point.
        EXPECT_EQ(GameSave::CurrentGameData->ID, player);
        EXPECT_GE(TutorialController::Instance->getCurrentStep(), 20);
        rig->quit();
    }
}

// Visits each step from the save point on, closes the game there for an hour, and expects the same
// step, its target, and an unchanged purse.
TEST_F(Tutorial, FromTheSavePointOnEveryStepIsResumedWithItsTarget) {
    for (int number = 20; number <= script().lastStep(); ++number) {
        SCOPED_TRACE(number);
        if (number == TutorialController::TownStep) {
            learnTheFactory();
            // Restarted once before the level is reached: the game must come back still asking for
            // level 5.
            restart();
            EXPECT_TRUE(Sight::take().showsText("level 5"));
            reachLevel(5);
        }
        learn(number);
        // Read before the restart, so that a gift handed out again on resuming would show as a
        // difference.
        const int coins = hub().coins(), diamonds = hub().diamonds();
        restart(3600);
        wait(1.4);
        ASSERT_EQ(step(), number);
        EXPECT_EQ(findTarget(profile(number)).isEmpty(), !hasTarget(profile(number)));
        EXPECT_TRUE(Sight::take().find(TutorialNextButton));
        EXPECT_EQ(std::pair(hub().coins(), hub().diamonds()), std::pair(coins, diamonds));
    }
    finish();
    // Six is what one batch from the mill brings, as in the test below. Resuming every step must
    // not have added a second batch.
    EXPECT_EQ(ProductsController::Instance->getProductsOwned(ProductType::Flour), 6);
    EXPECT_FALSE(tutorial().isEnabled());
    EXPECT_THAT(log.errors, IsEmpty());
}

// The tutorial gives the wheat; the player opens the recipe, makes the flour, waits for it and harvests it.
TEST_F(Tutorial, ThePlayerMakesTheFirstFlourByTaps) {
    learn(23);
    const int diamonds = hub().diamonds();
    // Asks the controller anew at each use and returns a reference, so later checks see the jobs
    // as they are then.
    const auto jobs = []() -> const auto& {
        return ManufactureController::Instance->getAllManufactureStatus(ManufactureType::Mill_1);
    };
    // The first tap opens the recipe and stays on step 23, with no job begun. The second one
    // starts the mill and leads to step 24.
    hand.tap(TutorialNextButton);
    wait(1);
    EXPECT_EQ(step(), 23);
    EXPECT_TRUE(Sight::take().showsText("4/4"));
    EXPECT_THAT(jobs(), IsEmpty());
    hand.tap(TutorialNextButton);
    wait(2);
    EXPECT_EQ(step(), 24);
    ASSERT_EQ(jobs().size(), 1u);
    EXPECT_EQ(jobs().front().state, ManufactureState::Working);
    // While the mill works there is nothing to tap; the button returns when the flour is ready,
    // within 20 seconds.
    EXPECT_FALSE(Sight::take().find(TutorialNextButton));
    ASSERT_TRUE(rig.waitUntil([] { return Sight::take().find(TutorialNextButton).has_value(); }, 20));
    hand.tap(TutorialNextButton);
    wait(2);
    EXPECT_EQ(step(), 25);
    EXPECT_EQ(ProductsController::Instance->getProductsOwned(ProductType::Flour), 6);
    // Unchanged diamonds show that the player waited for the flour and did not pay to hurry it.
    EXPECT_EQ(hub().diamonds(), diamonds);
}

TEST_F(Tutorial, AStepThatWasCutShortAfterItsTapGivesNothingTwice) {
    for (const int number : {21, 23}) {
        learn(number);
        // A step may need several taps to pass. One whose passTaps is 0 still gets one, through
        // the max.
        for (int taps = std::max(1, profile(number).passTaps); taps > 0; --taps) hand.tap(TutorialNextButton);
        const auto belongings = [] { return std::pair(hub().diamonds(), gameData().storage); };
        const auto before = belongings();
        // Recording the passed step once more stands for a game that closed after the gifts were
        // given but before the step counted as done. Playing it again must leave diamonds and
        // storage as they were.
        tutorial().debug_saveStep(number);
        restart();
        learn(number + 1);
        EXPECT_EQ(belongings(), before) << number;
    }
}

TEST_F(Tutorial, APlayerFarAheadBusyAndPennilessIsLedToTheEnd) {
    learnTheFactory();
    UIController::Instance->toStorage();
    reachLevel(12);
    wait(3);
    // The level is high enough, but the player is on the storage page, so the step must hold back.
    EXPECT_FALSE(tutorial().inActiveStep);

    MapsController::Instance->loadMap(MapType::Map2);
    // Takes the whole balance of each stored currency away, which leaves zero. With no drivers and
    // another map loaded, the remaining steps have to provide what they need.
    for (const CurrencyType type : StoredCurrencies) hub().addCurrency(-hub().getCurrency(type), type);
    gameData().drivers = 0;
    finish();
    EXPECT_EQ(Sight::take().map, "Map1");
    EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(Tutorial, OtherPopupsAreDealtWithFirstAndTheStepComesBack) {
    const engine::Action interruptions[] = {
        [&] { reachLevel(2); },
        [] { PopupUIController::Instance->showPopupDailyRewards(); },
        [] { PopupUIController::Instance->showPopupNotice("notice", "noAds"); },
    };
    // The number rises inside the body: the interruptions fall on steps 20, 21 and 22, and each
    // time the pupil must still get to the next step.
    for (int number = 20; const engine::Action& interrupt : interruptions) {
        learn(number);
        interrupt();
        learn(++number);
        wait(0.6);
        EXPECT_FALSE(isInterrupted(profile(number)));
        EXPECT_FALSE(findTarget(profile(number)).isEmpty()) << number;
    }
}

TEST_F(Tutorial, AHastyTapDoesNotSkipAStep) {
    learn(3);
    hand.tap(TutorialNextButton);
    // Returns as soon as step 4 offers its button, so the tap that follows comes too early to be
    // meant for it and must be ignored.
    ASSERT_TRUE(rig.waitUntil([] { return Sight::take().find(TutorialNextButton) && step() == 4; }, 2));
    hand.tapAt(Sight::take().find(TutorialNextButton)->tapPoint);
    wait(1);
    EXPECT_EQ(step(), 4);
}

// The popup opened last is the step shown, also once it has closed.
TEST_F(Tutorial, TheStepShownIsThePopupOpenedLast) {
    learn(2);
    TutorialUIController& popups = *TutorialUIController::Instance;
    EXPECT_EQ(popups.getShowingTutorialType(), 2);
    ASSERT_TRUE(TutorialUIController::CloseTutorial(2));
    EXPECT_FALSE(popups.isOpened());
    // The popup is closed but step 3 has not opened yet, so the type stays 2 for now.
    EXPECT_EQ(popups.getShowingTutorialType(), 2);
    wait(1);
    EXPECT_EQ(step(), 3);
    EXPECT_EQ(popups.getShowingTutorialType(), 3);
}

TEST_F(Tutorial, AClosingPanEndsItsStepOnceHoweverThePanEnds) {
    // Entry 0 is step 1, which is given a closing pan here. The change is made once and holds for
    // every startAfresh() below.
    script().tutorialSteps[0].pan_done_buildingType = BuildingType::TrainStation;
    // The pan is left alone, cancelled, replaced by another one, cut off by a map load, or
    // reported as done early. In each case step 1 must end, and end once.
    const engine::Action disturbances[] = {
        [] {},
        [] { hub().cancelInspect(); },
        [] { hub().inspectArea(MapType::Map1, BuildingType::EggFarm, false, nullptr); },
        [] { MapsController::Instance->loadMap(MapType::Map1); },
        [] { TutorialUIController::OnTutorialStepDone(1); },
    };
    for (const engine::Action& disturb : disturbances) {
        startAfresh();
        wait(1);
        TutorialUIController::CloseTutorial(1);
        frames(5);
        // Five frames after the closing began the pan is still running, so the disturbance below
        // hits it midway.
        ASSERT_EQ(step(), 1);
        disturb();
        wait(5);
        EXPECT_EQ(step(), 2);
        // Reports of other steps count for nothing.
        for (const int other : {1, 3}) TutorialUIController::OnTutorialStepDone(other);
        EXPECT_EQ(step(), 2);
    }
}

// A truck collected during the closing pan of step 17 counts for step 18, and step 17 is not asked
// to close again meanwhile.
TEST_F(Tutorial, ASignalDuringAClosingPanCountsForTheNextStepAlone) {
    // Steps count from 1 and the list from 0, hence the minus one. Both the map and the building
    // are set, so that step 17 closes with a pan.
    auto& drawStep = script().tutorialSteps[TutorialController::TruckSignalStep - 1];
    drawStep.pan_done_mapType = MapType::Map1;
    drawStep.pan_done_buildingType = BuildingType::TrainStation;
    startAfresh();
    learn(TutorialController::TruckSignalStep);
    hand.tap(TutorialNextButton);
    ASSERT_TRUE(rig.waitUntil([] { return Sight::take().find("btn_collect").has_value(); }, 10));
    // Emptied here so that the final count covers just what is logged from the collecting tap on.
    log.clear();
    hand.tap("btn_collect");
    ASSERT_TRUE(rig.waitUntil([&] { return log.has("Tutorial: close step: 17"); }, 2));
    frames(3);
    ASSERT_EQ(step(), TutorialController::TruckSignalStep);
    // Raised by hand while step 17 is still closing. It must not be lost: once the pan is over,
    // step 18 counts as done and step 19 follows.
    DrawVehiclesResultUIController::OnCollected();
    wait(5);
    EXPECT_EQ(step(), TutorialController::PartsSignalStep + 1);
    EXPECT_EQ(log.count("called call tutorial: 17"), 1);
}

TEST_F(Tutorial, AVehicleCodeWaitsForTheSavePoint) {
    LoopbackServer server;
    server.answer("/fn/claim", {R"({"v": "truck_boxVan"})"});
    rig.options.settings = {"cloudFunctionsURL=" + server.url("/fn")};
    // The restart makes the game take up the server address that was set above.
    restart();
    rig.application().receiveLink("haulton://code/SECRET1234");
    learn(19);
    rig.settle();
    // The link has arrived, but at step 19 no request may go out, as a game left before the save
    // point begins again and would lose the truck.
    EXPECT_THAT(server.requests("/fn/claim"), IsEmpty());

    // Counted before the tap that passes the save point, so that exactly one more truck is
    // expected from the claim.
    const std::size_t trucks = gameData().vehicleJobData.size();
    hand.tap(TutorialNextButton);
    ASSERT_TRUE(rig.waitUntil([] { return tutorial().canStartSave(); }, 5));
    rig.settle();
    EXPECT_EQ(gameData().vehicleJobData.size(), trucks + 1);
    learn(21);
}

TEST_F(Tutorial, TheMonkeyFindsNoDeadEndAndLeavesATutorialThatCanBeFinished) {
    // The rounds share one game, so every learn() has to cope with whatever the monkey left behind
    // in the round before.
    for (const int number : {1, 3, 5, 8, 11, 14, 17, 18, 19, 20, 23, 26, 29, 32, 35, 38, 40}) {
        if (number == TutorialController::TownStep) reachLevel(5);
        learn(number);
        driver::Monkey(rig).run(150);
    }
    finish();
}

TEST_F(Tutorial, AScriptThatCouldNotBeFollowedIsRefused) {
    auto& buildings = data.table<BuildingProfile>();
    // Pairs a part of the expected message with the change that provokes it. Entry 4 is step 5, so
    // calling it 6 makes the steps run 1, 2, 3, 4, 6, 6.
    const std::pair<const char*, engine::Action> faults[] = {
        {"without gaps", [&] { script().tutorialSteps[4].step = 6; }},
        {"has no row", [&] { data.table<TutorialProfile>().pop_back(); }},
        {"no tutorial popup", [&] { profile(3).popupName = "uiPopup_notice"; }},
        {"no hook", [&] { profile(3).callEvents = {"tutorial_fly"}; }},
        {"and no others", [&] { script().tutorialSteps[4].hasPrerequsite = true; }},
        {"cannot raise", [&] { script().tutorialSteps[13].closeStepExplicitly = true; }},
        {"neither a signal", [&] { profile(3).sendCloseEvent = false; }},
        {"would give again", [&] { profile(30).startEvents.push_back("tutorial_giftKey"); }},
        {"starting coins", [&] { engine::findBy(buildings, &BuildingProfile::type, BuildingType::EggFarm)->tier = 9; }},
    };
    // Copies, not references, taken before the first change. They are put back after every round
    // so that faults do not add up. The building table is not among them, so the case that changes
    // it comes last.
    const TutorialScript steps = script();
    const std::vector<TutorialProfile> profiles = data.table<TutorialProfile>();
    for (const auto& [reason, damage] : faults) {
        damage();
        // The function is passed uncalled; the matcher calls it and looks at the message of what
        // it throws.
        EXPECT_THAT(checkTutorialData, testing::ThrowsMessage<engine::DataError>(testing::HasSubstr(reason)));
        script() = steps;
        data.table<TutorialProfile>() = profiles;
    }
}

// Each page's hook does what the page's own button would, and nothing when its page is not up.
using PageHooks = GameTest;

TEST_F(PageHooks, EveryPageHookDoesWhatItsPageWouldDo) {
    hub().addExp(hub().getLvExp(12) - hub().exp(), false);
    hub().addCurrency(100000, CurrencyType::Coin);
    // What opens by itself (the level-up, the calendar) is put away first, as a player would.
    const auto closeOtherPopups = [&] {
        // Presses at most one button a round and gives up after 20. The purchase popup is left
        // open, because the hook that buys needs it.
        for (int tries = 0; tries < 20; ++tries) {
            const Sight sight = Sight::take();
            if (sight.popups.empty() || engine::contains(sight.popups, "popup_buyNewBuilding")) return;
            for (const char* name : {"btn_close", "btn_claim", "btn_collect"})
                if (const driver::Target* button = sight.find(name); button && button->enabled) {
                    hand.tap(name);
                    break;
                }
            wait(1);
        }
    };
    const auto state = [] { return UIController::Instance->getCurrentState(); };
    const auto shopShows = [state](ShopPageType page) {
        return state() == SceneState::Shop && ShopUIController::Instance->currentPageType == page;
    };
    const auto shows = [](const char* name) { return Sight::take().find(name).has_value(); };
    const auto upgradesShown = [] {
        const Sight sight = Sight::take();
        return engine::findBy(sight.texts, &ui::SeenText::name, "tmp_upgradeTitle") != nullptr;
    };
    const auto bought = [](BuildingType type) {
        return BuildingsController::Instance->getBuildingData(MapType::Map1, type)->lv > 0;
    };
    // The order matters, as many hooks start from where the one before ended: the abattoir's popup
    // must be open before the purchase, and a truck sent out before it can be sped up.
    const std::pair<const char*, std::function<bool()>> hooks[] = {
        {"tutorial_toShopFrag", [&] { return shopShows(ShopPageType::Fragment); }},
        {"tutorial_shopVehiclePage", [&] { return shopShows(ShopPageType::Vehicles); }},
        {"tutorial_close", [&] { return state() == SceneState::Game; }},
        {"tutorial_openCowAbattoir", [&] { return shows("btn_buy") && !bought(BuildingType::CowAbattoir); }},
        {"tutorial_clickedBuy", [&] { return bought(BuildingType::CowAbattoir); }},
        {"tutorial_openBuilding", [&] { return state() == SceneState::Mission && shows("btn_vehicle"); }},
        {"tutorial_dispatchTutorialVehicle", [&] { return shows("btn_speedup"); }},
        {"tutorial_speedupTutorialVehicle", [&] { return shows("btn_unload"); }},
        {"tutorial_upgradePage", upgradesShown},
        {"tutorial_backtoMenu", [&] { return state() == SceneState::Game; }},
        {"tutorial_toKansas", [] { return MapsController::Instance->currentMap()->type == MapType::Map1; }},
        {"tutorial_openVehiclePage", [&] { return state() == SceneState::Vehicles; }},
        {"tutorial_closeVehiclePage", [&] { return state() == SceneState::Game; }},
    };
    const TutorialProfile wheatFarm{.over = "view_Mission", .building = BuildingType::WheatFarm};
    for (const auto& [hook, done] : hooks) {
        closeOtherPopups();
        fireTutorialEvents({hook}, wheatFarm);
        wait(2);
        EXPECT_TRUE(done()) << hook;
    }

    closeOtherPopups();
    UIController::Instance->toMapPage();
    wait(2);
    // In the list above this hook left Map1 in place, as the map page was not up. With the page
    // open it must travel to Map2.
    fireTutorialEvents({"tutorial_toKansas"}, wheatFarm);
    wait(5);
    EXPECT_EQ(MapsController::Instance->currentMap()->type, MapType::Map2);
}

} // namespace
} // namespace haulton
