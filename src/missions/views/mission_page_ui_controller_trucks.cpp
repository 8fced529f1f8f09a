/*
 * Works out one state for the shown building and derives the Mission tab from it.
 * refreshMissionPage() drives this: getState() picks the state, updateDriver() turns it into a
 * sorted truck list and a wording, and the other steps write the results to the widgets. They
 * share currentMissionPageState, listedTrucks and vehicleWordingState, so their order matters.
 * Between refreshes, update() runs the tax countdown, which can start a refresh itself, and adds
 * truck rows as the player scrolls.
 */
#include "missions/views/mission_page_ui_controller.h"

#include "core/utils.h"
#include "economy/products_controller.h"
#include "engine/base/numbers.h"
#include "missions/building_missions_controller.h"
#include "missions/views/mission_page_vehicle_btn.h"
#include "missions/views/mission_summary.h"
#include "ui/ui_controller.h"
#include "ui/ui_sprite_container.h"
#include "ui/views/nudge.h"
#include "vehicles/drivers_controller.h"
#include "vehicles/vehicles_controller.h"
#include "world/building_data.h"
#include "world/tax_controller.h"

namespace haulton {
namespace {

namespace log = engine::log;
using enum MissionPageState;
using Wording = MissionVehicleWordingState;

constexpr engine::Color c_nonSpeedup = theme::Muted, c_speedup = theme::GreenLip;
constexpr engine::Vec2 Sideways{30, 0};
constexpr float RerollDelay = 1;

// One line of the table below: what to say, with which picture, and the label of the redirect
// button. A null redirectKey means that no button is offered.
struct Explanation {
    Wording wording;
    const char *key, *picture;
    const char* redirectKey = nullptr;
};

// None has no entry on purpose: a failed search means that there is nothing to say. A new wording
// without an entry here would stay silent in the same way.
constexpr Explanation Explanations[] = {
    {Wording::Completed, "theJobWillBeCompleted", "🏁"},
    {Wording::HireMore, "hireMoreDrivers", "👷"},
    {Wording::FullNoVehicle, "notEnoguhVehicle", "🚚", "page_getTrucks"},
    {Wording::FullHireMore, "notEnoguhDriver", "👷", "page_hireDrivers"},
    {Wording::FullMissionDone, "claimRewardFirst", "🎁"},
    {Wording::NoTax, "noTaxYet", "⏳"},
    {Wording::FullNeedResidence, "needResidence", "🏠", "page_buildHouse"},
};

// Counts the tax of the whole map, so two offices on one map get the same answer.
bool hasTax(const BuildingData& office) {
    return TaxController::Instance->computeTax(office.mapType) > 0;
}

} // namespace

void MissionPageUIController::refreshMissionPage(bool delayRerollChecking) {
    if (!buildingData) return log::warning("********Won't happen , when refresh mission page, but buildingData null");
    // Must come first, because the steps below read this state. updateDriver() in turn has to run
    // before updateVehicleList() and updateWording(), which use the list and the wording it
    // stores.
    currentMissionPageState = getState();
    log::info("Current state: {0}", currentMissionPageState);
    updateTopBar();
    claimSetChecking();
    updateDriver();
    updateMissionProgressInfo(delayRerollChecking);
    updateVehicleList();
    updateWording();
    updateTaxInfo();
    updateGoodsTypeInfo();
    if (!delayRerollChecking) return rerollMissionSetChecking();
    // Hidden first, so that the delayed check finds the button inactive and nudges it when it
    // comes back.
    uiBtn_rerollBtn->setActive(false);
    callAfter(RerollDelay, &MissionPageUIController::rerollMissionSetChecking);
}

// The order of the tests sets the priority. A missing driver is reported before a missing truck,
// so a raw resource with neither gives Resource_NotEnoughDriver. A tax office that isn't due yet
// is waiting, whatever drivers there are. A mission that is done or already covered is recognised
// before drivers are counted, so the player isn't told to hire for work that needs no more trucks.
MissionPageState MissionPageUIController::getState() const {
    VehiclesController& vehicles = *VehiclesController::Instance;
    const bool driver = DriversController::Instance->hasAnyAvailableDrivers();
    if (isSource()) {
        const bool truck = !vehicles.getSubVehiclesFor(product().type, false, true).empty();
        if (isRawResource())
            return !driver ? Resource_NotEnoughDriver : truck ? Resource_OnGoing : Resource_NotEnoughVehicle;
        if (!ProductsController::Instance->isTimeToCollect(product().type)) return CollectTax_Waiting;
        return !driver ? CollectTax_NotEnoughDriver : truck ? CollectTax_OnGoing : CollectTax_NotEnoughVehicle;
    }
    const auto& missions = *BuildingMissionsController::Instance;
    if (missions.isWorkingMissionDone(mission())) return Mission_ReadyComplete;
    if (missions.isCovered(mission())) return Mission_GoingToComplete;
    if (!driver) return Mission_NotEnoughDriver;
    return vehicles.getSubVehiclesFor(mission(), false, true).empty() ? Mission_NotEnoughVehicle : Mission_OnGoing;
}

void MissionPageUIController::claimSetChecking() {
    const bool isDone = currentMissionPageState == Mission_ReadyComplete;
    go_claimRewards->setActive(isDone);
    go_claimRays->setActive(isDone);
}

void MissionPageUIController::updateMissionProgressInfo(bool refreshedMission) {
    // Only raw resources have a speed-up here. At 20 the chip reads "+20%" and the time turns to
    // the speed-up colour; at 0 the chip is hidden and the time stays muted.
    const int speedup = isRawResource() ? speedupPercent() : 0;
    go_speedUpTime->setActive(speedup > 0);
    go_speedUpTime->text->setText(fmt::format("+{0}%", speedup));
    tmp_time->setColor(speedup > 0 ? c_speedup : c_nonSpeedup);
    const int seconds = isRawResource() ? ProductsController::Instance->getTimeForCollection(product().type)
                        : isTaxOffice() ? engine::toInt(product().collectionTime)
                                        : mission().timeNeeded;
    UIController::updateTime(seconds, *tmp_time, "", false);

    go_mission_rss->setActive(isRawResource());
    go_mission_tax->setActive(isTaxOffice());
    progress->setActive(!isSource());
    rt_rewards->setActive(!isSource());
    // The shown building has no mission to present beyond this point if it is a source, so
    // progress and rewards keep their old content while hidden.
    if (isSource()) return;
    progress->set(mission());
    rt_rewards->set(mission());
    if (!refreshedMission) return;
    log::info("Mission ui controller - update UI");
    // The card moves first and the rewards inside it follow 0.1 later, which marks the mission as
    // a new one. Ordinary refreshes return before this.
    nudge(*this, *rt_missionInfo, Sideways, 0.5f, 7);
    nudge(*this, rt_rewards->node(), Sideways, 0.5f, 7).delay(0.1f);
}

void MissionPageUIController::updateGoodsTypeInfo() {
    const ProductProfile* good =
        isSource() ? &product() : ProductsController::Instance->getProductProfile(mission().inputType);
    // Without a profile the old picture and name stay as they are.
    if (!good) return log::warning("Error - no product profile");
    picture->set(*good);
    if (isTaxOffice())
        picture->img_product->setSprite(UISpriteContainer::Instance->getCurrencyIcon(CurrencyType::Coin));
    // The enum name of the product doubles as its text key, so renaming a product type also
    // changes the key that is looked up.
    localize_gt_productName->setKey(isTaxOffice() ? "page_tax" : engine::enumName(good->type));
}

void MissionPageUIController::updateDriver() {
    listedTrucks = trucksToList();
    // Sorted before updateVehicleList() cuts the list at rowLimit, so the rows shown are the top
    // of the order and not a random part. chooseWording() follows because it asks whether the list
    // is empty.
    VehiclesController::Instance->sortSubVehicleData(listedTrucks, SubVehicleDataSortMethod::Working_Capacity_Speed);
    vehicleWordingState = chooseWording();
    log::info("MPUIC - vehicles owned: {0}", listedTrucks.size());
}

std::vector<SubVehicleData*> MissionPageUIController::trucksToList() const {
    VehiclesController& vehicles = *VehiclesController::Instance;
    switch (currentMissionPageState) {
    case Mission_ReadyComplete: return {};
    case Mission_OnGoing: return vehicles.getSubVehiclesFor(mission(), false, true);
    case CollectTax_OnGoing:
        // An empty list here is what lets chooseWording() ask for a residence, even though a
        // driver and a truck are free.
        if (!hasTax(*buildingData)) return {};
        [[fallthrough]];
    case Resource_OnGoing: return vehicles.getSubVehiclesFor(product().type, false, true);
    default:
        // In the remaining states no further truck can be sent, so the list holds those already
        // collecting or out on this mission.
        return isSource() ? vehicles.getSubVehiclesCollecting(product().type, true)
                          : vehicles.getSubVehiclesOnMission(&mission());
    }
}

// Mostly asks whether the list is empty, since trucks at work must stay visible. With no driver, a
// mission with two trucks out gets HireMore below them, and one with none gets FullHireMore in
// their place.
MissionVehicleWordingState MissionPageUIController::chooseWording() const {
    const bool none = listedTrucks.empty();
    switch (currentMissionPageState) {
    case Mission_ReadyComplete: return Wording::FullMissionDone;
    case Mission_GoingToComplete: return none ? Wording::None : Wording::Completed;
    case Mission_NotEnoughDriver:
    case Resource_NotEnoughDriver: return none ? Wording::FullHireMore : Wording::HireMore;
    case Mission_NotEnoughVehicle:
    case Resource_NotEnoughVehicle:
    case CollectTax_NotEnoughVehicle: return none ? Wording::FullNoVehicle : Wording::None;
    case CollectTax_OnGoing:
    case CollectTax_NotEnoughDriver:
        // With no trucks listed, the tax decides: at 0 the map needs a residence first, at 50 it
        // is a driver that is lacking.
        return !none ? Wording::None : hasTax(*buildingData) ? Wording::FullHireMore : Wording::FullNeedResidence;
    case CollectTax_Waiting: return none ? Wording::NoTax : Wording::None;
    default: return Wording::None;
    }
}

void MissionPageUIController::updateVehicleList() {
    auto& rows = list_missionVehicleBtn;
    // The min keeps first() within the span, which must not be asked for more than it holds. With
    // rowLimit at 12, five trucks give 5 rows and thirty give 12.
    rows.show(std::span(listedTrucks).first(std::min(rowLimit, listedTrucks.size())),
              [this](MissionPageVehicleBtn& row, const SubVehicleData* truck) { row.setBtn(*truck, *buildingData); });
}

void MissionPageUIController::updateWording() {
    const Explanation* said = std::ranges::find(Explanations, vehicleWordingState, &Explanation::wording);
    const bool saysAnything = said != std::end(Explanations);
    const bool replacesList = saysAnything && listedTrucks.empty();
    t_scrollView->setActive(!replacesList);
    go_noVehicleShow->setActive(replacesList);
    go_vehicleWordingState->setActive(saysAnything && !replacesList);
    // The list is visible and both boxes are hidden by now, so the old text, picture and button in
    // them can stay.
    if (!saysAnything) return;
    (replacesList ? localize_noVehicleShow : localize_vehicleWordingState)->setKey(said->key);
    (replacesList ? img_noVehicleShow : img_vehicleWordingState)->setSprite({said->picture});
    go_redirectBtn->setActive(said->redirectKey != nullptr);
    if (said->redirectKey) go_redirectBtn->setKey(said->redirectKey);
}

int MissionPageUIController::secondsToTax() const {
    const engine::DateTime due = ProductsController::Instance->getNextCollectionTime(product().type);
    // A collection time that has passed gives 0 and not a negative countdown: due in 90 seconds
    // gives 90, due 5 seconds ago gives 0.
    return std::max(0, engine::toInt((due - Tembro::Utils::GetLocalDateTime()).totalSeconds()));
}

void MissionPageUIController::updateTaxInfo() {
    updateTime = currentMissionPageState == CollectTax_Waiting;
    tmp_tax->setActive(updateTime);
    if (updateTime) updateTaxCountdown();
}

void MissionPageUIController::updateTaxCountdown() {
    // The refresh can come back here through updateTaxInfo(), but it doesn't loop: getState()
    // makes the same test, leaves CollectTax_Waiting and so switches updateTime off.
    if (ProductsController::Instance->isTimeToCollect(product().type))
        refreshMissionPage();
    else
        UIController::updateTime(secondsToTax(), *tmp_tax, "Next In: ", true);
}

void MissionPageUIController::update() {
    if (!showsMissionTab() || UIController::Instance->getCurrentState() != SceneState::Mission) return;
    if (updateTime) updateTaxCountdown();

    const float rowsAbove = t_scrollView->getOffset() / (MissionPageVehicleBtn::Height + theme::Gap);
    // Adds a batch once the player has scrolled more than one row into the latest one. With 30
    // trucks the limit goes from 12 to 24 past 1 row and to 36 past 13 rows; then it exceeds the
    // list and growth stops. rowLimit must not fall below RowsAtOnce, because the subtraction is
    // unsigned.
    if (rowLimit < listedTrucks.size() && static_cast<float>(rowLimit - RowsAtOnce) + 1 < rowsAbove) {
        rowLimit += RowsAtOnce;
        updateVehicleList();
    }
}

void MissionPageUIController::rerollMissionSetChecking() {
    const auto& missions = *BuildingMissionsController::Instance;
    // This can run from the delayed call, after the tab has changed or the building is gone, so
    // showsMissionTab() must stay first, before mission() is used. An exchange also needs a second
    // unlocked product: with just one, no button appears.
    const bool offered = showsMissionTab() && missions.isWorkingOnMission(mission()) &&
                         !missions.isWorkingMissionDone(mission()) && !missions.isMissionStarted(mission()) &&
                         ProductsController::Instance->getMissionableProductsUnlocked().size() > 1;
    // Read before setActive(), or the button would already count as visible and the nudge would
    // never play.
    const bool appears = offered && !uiBtn_rerollBtn->node().isActive();
    uiBtn_rerollBtn->setActive(offered);
    if (appears) nudge(*this, uiBtn_rerollBtn->node(), Sideways, 0.6f, 6);
}

} // namespace haulton
