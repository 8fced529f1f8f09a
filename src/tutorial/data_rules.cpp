/*
 * Checks the tutorial's steps and popup rows against each other and against buildings, products,
 * texts and hooks, so that a broken script is refused as bad data before a player gets stuck in
 * it. The steps are checked first: their numbering, how each one starts and ends, and where the
 * camera goes. The popup rows follow, for their names and for what they cost, with one balance of
 * coins carried from row to row. Much of this mirrors how TutorialController runs a step, so a
 * change there may need one here.
 */
#include "tutorial/data_rules.h"

#include "core/game_data.h"
#include "economy/product_profile.h"
#include "engine/assets/data_folder.h"
#include "engine/assets/localization.h"
#include "engine/base/lists.h"
#include "missions/building_mission_profile.h"
#include "tutorial/tutorial_controller.h"
#include "tutorial/views/tutorial_hooks.h"
#include "world/building_profile.h"
#include "world/building_upgrade.h"
#include "world/map_profile.h"

namespace haulton {
namespace {

using engine::RowCheck;
using Machine = TutorialController;

// The sponsor's offers, which come last of all, wait for this step.
constexpr int FewestSteps = 39;
// What the diamonds that the hooks give will pay for.
constexpr int LongestHurriedTrip = 600;
// The limit is inclusive and is compared with missionValue, not with a number of diamonds.
constexpr float DearestUpgrade = 40;

// The first match in table order wins, and a Common profile counts for whichever map is asked for.
// Null means that the building has no profile there.
const BuildingProfile* profileOf(MapType map, BuildingType type) {
    for (const BuildingProfile& profile : engine::table<BuildingProfile>())
        if (profile.type == type && (profile.map == map || profile.map == MapType::Common)) return &profile;
    return nullptr;
}

// The product that trucks fetch from this building on Map1, or null when nothing is collected
// there.
const ProductProfile* yieldOf(BuildingType source) {
    for (const ProductProfile& good : engine::table<ProductProfile>())
        if (good.map == MapType::Map1 && good.collectionSource == source) return &good;
    return nullptr;
}

// Looks at the hooks of the button tap alone, not at startEvents.
bool calls(const TutorialProfile& profile, std::string_view hook) {
    return engine::contains(profile.callEvents, hook);
}

// None means that there is no pan, and then the map does not matter. Otherwise it has to be Map1,
// because the controller's panTo refuses a map other than the one on screen.
void checkPan(const RowCheck& check, std::string_view field, MapType map, BuildingType building) {
    if (building == BuildingType::None) return;
    check.require(map == MapType::Map1 && profileOf(map, building), field, "{0} must stand on Map1", building);
}

void checkSteps() {
    const auto& steps = engine::document<TutorialScript>().tutorialSteps;
    RowCheck{TutorialScript::File}.require(std::ssize(steps) >= FewestSteps, "tutorialSteps",
                                           "needs at least {0} steps", FewestSteps);
    for (const auto& [check, step] : engine::checkedRows(steps, TutorialScript::File)) {
        const int number = step.step;
        // The controller takes the number of steps for the last step. With 39 steps numbered 1 to
        // 39 the tutorial is done at 40; a gap would make getTutorialStep look up a number that
        // its map does not hold.
        check.require(std::cmp_equal(number, check.row), "step", "the steps must run from 1 without gaps");
        const auto* profile = engine::findBy(engine::table<TutorialProfile>(), &TutorialProfile::step, number);
        check.require(profile, "step", "has no row in {0}", TutorialProfile::File);
        // The flag has to agree with the controller's checkers. startCurrentStep asks a checker
        // whatever the flag says, but evaluate retries only steps that carry the flag, so step 20
        // without it would be turned away once and then never start.
        check.require(step.hasPrerequsite == (number == Machine::UpgradesStep || number == Machine::TownStep),
                      "hasPrerequsite", "steps {0} and {1} wait, and no others", Machine::UpgradesStep,
                      Machine::TownStep);

        // No building can be upgraded as early as the step that would listen for it.
        const bool listensForDraw = number == Machine::TruckSignalStep || number == Machine::PartsSignalStep;
        // Both steps end when a drawn truck is collected, so the step must hand out that draw
        // itself.
        const bool draws = calls(*profile, "tutorial_freeVehicle1") || calls(*profile, "tutorial_freeFrag");
        check.require(!step.closeStepExplicitly || (listensForDraw && draws), "closeStepExplicitly",
                      "the player cannot raise a signal for this step");
        check.require(step.closeStepExplicitly || profile->sendCloseEvent, "closeStepExplicitly",
                      "neither a signal nor its popup closes this step");

        checkPan(check, "pan_start_buildingType", step.pan_start_mapType, step.pan_start_buildingType);
        checkPan(check, "pan_done_buildingType", step.pan_done_mapType, step.pan_done_buildingType);
        // followFirstTruck finds its truck through the product collected at the building, so a
        // building without one gives the camera nothing to follow.
        check.require(step.pan_start_firstVehicle == BuildingType::None || yieldOf(step.pan_start_firstVehicle),
                      "pan_start_firstVehicle", "no truck collects at {0}", step.pan_start_firstVehicle);
    }
}

void checkNames(const RowCheck& check, const TutorialProfile& profile) {
    check.require(profile.popupName == TutorialProfile::GuidePopup ||
                      profile.popupName == TutorialProfile::WelcomePopup,
                  "popupName", "there is no tutorial popup {0}", profile.popupName);
    check.require(engine::Localization::has(profile.message), "message", "there is no text {0}", profile.message);
    check.require(profile.pinnedHint.empty() || engine::Localization::has(profile.pinnedHint), "pinnedHint",
                  "there is no text {0}", profile.pinnedHint);
    checkPan(check, "building", MapType::Map1, profile.building);
    // fireTutorialEvents runs what it finds under a name without asking whether it found anything,
    // so an unknown name has to be stopped here.
    const auto checkHooks = [&](std::string_view field, const TutorialProfile::Events& hooks) {
        for (const std::string& hook : hooks) check.require(isTutorialHook(hook), field, "there is no hook {0}", hook);
    };
    checkHooks("startEvents", profile.startEvents);
    checkHooks("callEvents", profile.callEvents);
    checkHooks("pinnedHintsEvents", profile.pinnedHintsEvents);
}

// Takes what the step buys out of the coins.
void checkCosts(const RowCheck& check, const TutorialProfile& profile, int& coins) {
    const BuildingProfile* building = profileOf(MapType::Map1, profile.building);
    const int mapTier = engine::findBy(engine::table<MapProfile>(), &MapProfile::type, MapType::Map1)->tier;
    // Up to step 19 a restart begins a new game, so the coins can be reckoned from the start and a
    // gift goes with the save that received it. From step 20 on, neither holds.
    const bool isEarly = profile.step <= Machine::_startSaveGameAfterStep;
    // The price is taken off only when the step is early and the building exists. Starting from
    // 500 coins, say, a purchase of 200 leaves 300, and a second one of 350 would come to -50 and
    // be refused. Coins earned on the way are not counted.
    if (calls(profile, "tutorial_buyBuilding"))
        check.require(isEarly && building && (coins -= building->basePrice() * mapTier) >= 0, "building",
                      "only the starting coins are sure to be there, and they do not pay for it");
    if (calls(profile, "tutorial_instantFinishRssQuitely")) {
        const ProductProfile* good = yieldOf(profile.building);
        check.require(good && good->collectionTime <= LongestHurriedTrip, "building",
                      "its collection must cost one diamond at most to hurry");
    }
    // A first delivery is made at level 1, so kinds that unlock later may take as long as they
    // like.
    if (calls(profile, "tutorial_finishCattleShed"))
        for (const auto& kind : engine::document<BuildingMissionMasterProfile>().levelSettings)
            check.require(kind.unlockedLv > 1 || kind.timeNeeded <= LongestHurriedTrip, "callEvents",
                          "a first delivery must cost one diamond at most to hurry");
    // Level 2 is the only one priced, because the hook upgrades a building only while it is at
    // level 1.
    if (calls(profile, "tutorial_upgrade"))
        check.require(building &&
                          BuildingUpgrade{.playerLv = 1, .lv = 2}.missionValue(building->tier) <= DearestUpgrade,
                      "building", "its first upgrade must cost three diamonds at most");
    // From the save point on a step may run twice.
    for (const auto* hooks : {&profile.startEvents, &profile.callEvents})
        for (const char* gift :
             {"tutorial_addKeys", "tutorial_giftKey", "tutorial_freeFrag", "tutorial_finishCattleShed"})
            check.require(isEarly || !engine::contains(*hooks, gift), "step", "{0} would give again after a restart",
                          gift);
}

} // namespace

void checkTutorialData() {
    // Comes first because lastStep, read below, means something only once the steps are known to
    // run without gaps.
    checkSteps();
    const int lastStep = engine::document<TutorialScript>().lastStep();
    // A fresh GameData holds the coins of a new game. The balance lives outside the loop so that
    // the purchases of several steps add up.
    int coins = GameData{}.coins;
    for (const auto& [check, profile] : engine::checkedRows<TutorialProfile>()) {
        // checkSteps has shown that each step has a row; this shows that no row is doubled, out of
        // order or left over.
        check.require(std::cmp_equal(profile.step, check.row) && profile.step <= lastStep, "step",
                      "each step has one row, in order");
        // A hint is shown until the next step, and the last step has none after it.
        check.require(profile.step < lastStep || profile.pinnedHint.empty(), "pinnedHint", "would stay for good");
        checkNames(check, profile);
        checkCosts(check, profile, coins);
    }
}

} // namespace haulton
