/*
 * Plays the tutorial by taps alone, reading the game's controllers to decide what to tap. The main
 * loop taps the guide's button when it can, otherwise closes popups, and while no step is active
 * builds a farm or runs one errand for an order. An errand works backwards from what an order
 * lacks, through recipes to the sources, and after it the loop looks at everything afresh.
 */
#include "driver/pupil.h"

#include "driver/bot/controllers.h"
#include "engine/base/lists.h"
#include "engine/widgets/inspection.h"
#include "tutorial/tutorial_controller.h"
#include "tutorial/views/tutorial_parts.h"

namespace driver {
namespace {

using namespace bot;

constexpr double Glance = 0.4, PagePatience = 5;
constexpr double PatienceMinutes = 40;

TutorialController& tutorial() {
    return *TutorialController::Instance;
}

} // namespace

// The button of the wanted step is left untapped, for the caller to go on from there.
void Pupil::learnUntil(int step) {
    rig.application();
    // Measured on the game's clock, for the whole call and not for each step.
    const engine::DateTime deadline = rig.clock.now().addMinutes(PatienceMinutes);
    for (; !tutorial().isTutorialDone(); rig.wait(Glance)) {
        const int current = tutorial().getCurrentStep();
        if (rig.clock.now() > deadline) throw Failure("stuck at step {0} of the tutorial", current);
        if (canTap(TutorialNextButton)) {
            if (current >= step) return;
            hand.tap(TutorialNextButton);
        } else if (!closePopup() && !tutorial().inActiveStep) {
            hub().isEnoughProductsForBuildingUpgrade() ? workOnOrders() : buildThirdFarm();
        }
    }
}

bool Pupil::canTap(const std::string& name, int index) const {
    // The index goes down only on a matching name, so index 1 passes over the first such button
    // and answers for the second.
    for (const ui::SeenButton& button : ui::inspect().buttons)
        if (button.name == name && index-- == 0) return button.enabled;
    return false;
}

// Gives a page up to about five seconds to show the button. If it still cannot be tapped, the hand
// throws.
void Pupil::tapSoon(const std::string& name, int index) {
    for (double waited = 0; waited < PagePatience && !canTap(name, index); waited += Glance) rig.wait(Glance);
    hand.tap(name, index);
    rig.wait(Glance);
}

bool Pupil::closePopup() {
    for (const char* name : {"btn_collect", "btn_close", "btn_claim"}) {
        if (!canTap(name)) continue;
        hand.tap(name);
        return true;
    }
    // An open popup that has none of these buttons also counts as handled, so the loop waits
    // instead of tapping behind it.
    return !ui::inspect().popups.empty();
}

void Pupil::buildThirdFarm() {
    if (!canTap("btn_tutorialPin")) return;
    tapSoon("btn_tutorialPin");
    tapSoon("btn_buy");
}

// One errand, for the first order that it helps.
void Pupil::workOnOrders() {
    if (!hub().canFollow() || hub().playerLv() >= TutorialController::TownLevel) return;
    // A truck waiting to be unloaded comes before any order, and is the whole errand.
    for (const VehicleJobData* job : fleet().getWaitForCompleteJobs(VehicleJobType::None))
        if (const ProductProfile* load = goods().getProductProfile(job->building, job->map))
            return useSource(load->type, true);
    int row = 0;
    // The row counts only orders being worked on, since it later picks the order's Go button in
    // the list.
    for (const auto& [ID, mission] : missions().getAllMissionData())
        if (missions().isWorkingOnMission(mission) && workOn(mission, row++)) return;
}

bool Pupil::workOn(const BuildingMissionData& mission, int row) {
    if (missions().isWorkingMissionDone(mission)) {
        tapSoon("btn_missionList");
        tapSoon("btn_claim");
        return true;
    }
    // False lets the next order have its turn; true means that something was done and the errand
    // is over.
    if (missions().isCovered(mission) || drivers().getAvailableDrivers() == 0) return false;
    if (goods().getProductsOwned(mission.inputType) == 0) return fetch(mission.inputType);
    tapSoon("btn_missionList");
    if (canTap("btn_claim")) {
        tapSoon("btn_claim");
        return true;
    }
    tapSoon("btn_go", row);
    sendTruck();
    tapSoon("btn_close");
    return true;
}

bool Pupil::fetch(ProductType good) {
    if (!engine::contains(goods().getMissionableProductsUnlocked(), goods().getProductProfile(good))) return false;
    if (goods().getProductProfile(good)->canManufacture) return make(good);
    // One truck on its way for a good is enough; without this each round would send another.
    if (fleet().isAnySubVehiclesCollecting(good)) return false;
    useSource(good, false);
    return true;
}

// The only recipe is the one that the tutorial has taught.
bool Pupil::make(ProductType good) {
    const ManufactureProfile& recipe = *factory().getManufactureProfile(good);
    // Fetches the first input that falls short and leaves the making to a later errand.
    for (const auto& [input, amount] : recipe.inputs)
        if (goods().getProductsOwned(input) < amount) return fetch(input);
    tapSoon("btn_factory");
    tapSoon("btn_recipe");
    tapSoon("btn_make");
    rig.wait(recipe.time);
    tapSoon("btn_harvest");
    tapSoon("btn_close");
    return true;
}

void Pupil::useSource(ProductType good, bool unload) {
    int card = 0;
    for (const BuildingData* source :
         city().getBoughtAndBuyableBuildingsSorted(BulidingFunctionCategory::RawResource)) {
        if (source->bulidingType == goods().getProductProfile(good)->collectionSource) break;
        // Counts the bought sources listed before the wanted one, which gives the index of its Go
        // button. With levels 2, 0 and then the wanted one, it is 1.
        card += source->lv > 0;
    }
    tapSoon("btn_rssList");
    tapSoon("btn_go", card);
    unload ? tapSoon("btn_unload") : sendTruck();
    tapSoon("btn_close");
}

void Pupil::sendTruck() {
    for (double waited = 0; waited < PagePatience && !canTap("btn_vehicle"); waited += Glance) rig.wait(Glance);
    // Selects one truck after another until Send is enabled or the rows run out; in that case the
    // tap below throws.
    for (int row = 0; !canTap("btn_dispatch") && canTap("btn_vehicle", row); ++row) {
        hand.tap("btn_vehicle", row);
        rig.wait(Glance);
    }
    tapSoon("btn_dispatch");
}

} // namespace driver
