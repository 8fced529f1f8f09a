/*
 * Fills and refreshes one truck's row on the building page. setBtn() binds the row to a truck and
 * a building, and updateBtn() then derives currentState and redraws the buttons, texts and card
 * from it. While a job runs, update() moves the countdown each time it is called until the time is
 * up. Shared events for selecting, dispatching, cancelling and job ends bring the row back to
 * these same methods. build() must have run first, since the other methods use the widgets it
 * stores.
 */
#include "missions/views/mission_page_vehicle_btn.h"

#include "economy/products_controller.h"
#include "engine/base/numbers.h"
#include "missions/building_missions_controller.h"
#include "missions/views/mission_page_ui_controller.h"
#include "ui/ui_controller.h"
#include "ui/views/prices.h"
#include "vehicles/vehicles_controller.h"
#include "world/buildings_controller.h"
#include "world/tax_controller.h"

namespace haulton {

using enum MissionPageVehicleState;

void MissionPageVehicleBtn::build(ui::Builder& b) {
    auto row = b.card("btn_vehicle", [this] { ui_clicked_vehicleBtn(); });
    card = row.height(Height).padding(theme::Gap, 0).row([&] {
        buildPortrait(b);
        b.column([&] { buildInfo(b); }).gap(theme::GapTiny).grow();
        buildActions(b);
    });
}

void MissionPageVehicleBtn::buildInfo(ui::Builder& b) {
    b.row([&] {
         localize_name = b.text("tmp_truckName");
         img_infoBg = b.chip("tmp_rank");
     }).gap(theme::GapSmall);
    b.row([&] {
         go_cap = b.box().gap(theme::GapTiny).row([&] {
             img_product = b.image("img_product", theme::IconTiny);
             tmp_cap = b.text("tmp_cap", theme::Caption);
         });
         go_speed = b.row([&] {
             tmp_speed_amount = b.text("tmp_speed_amount", theme::Caption);
             tmp_speed_needTime = b.text("tmp_speed_needTime", theme::Hint);
         });
         img_speedup_timeBar = b.progressBar("tmp_speedup_time", theme::Blue).grow();
     }).height(theme::IconTiny);
}

void MissionPageVehicleBtn::buildActions(ui::Builder& b) {
    // The hint and the three buttons are stacked in one slot of fixed size, so the row keeps its
    // layout when the state changes which of them is active.
    b.stack([&] {
         // Only looks like a button: the tap is the row's.
         tmp_idleHint = b.text("tmp_idleHint", theme::Body.colored(theme::Plain.caption))
                            .skin(theme::Plain.skin)
                            .padding({theme::GapSmall, 0, theme::GapSmall, theme::Plain.skin.lipDepth})
                            .center();
         // Hidden from the start because isSelected() reads this button's active flag: a visible
         // button would mean that the row is already selected.
         go_dispatch = b.button("btn_dispatch", theme::Go, [this] { ui_clicked_dispatch(); }).key("send").hidden();
         go_speedup = b.button("btn_speedup", theme::Primary, [this] { ui_clicked_speedup(); });
         go_finish = b.button("btn_unload", theme::Go, [this] { ui_clicked_finish(); }).key("unload");
     }).size(theme::ButtonWidth, theme::ButtonHeight);
}

// The selecting and dispatching events are static, so a row hears them from every row and not just
// from itself.
void MissionPageVehicleBtn::onEnable() {
    listen(OnSelectingVehicleBtn, &MissionPageVehicleBtn::onSelectingVehicleBtn);
    listen(OnDispatchVehicle, &MissionPageVehicleBtn::onDispatchVehicle);
    listen(VehiclesController::OnSubVehicleJobTimeReached, &MissionPageVehicleBtn::onSubVehicleJobTimeReached);
    listen(MissionPageUIController::OnCancelSelectVehicle, &MissionPageVehicleBtn::onCancelSelectVehicle);
}

// Keeps the addresses of both arguments, so they must stay alive until the row is bound again or
// reset. Another truck is recognised by its address.
void MissionPageVehicleBtn::setBtn(const SubVehicleData& subData, const BuildingData& data) {
    // Drops the selection left by the previous truck. Without this, updateBtnState() would find
    // the send button still active and carry the choice over to the new truck. Refilling with the
    // same truck keeps its selection.
    if (subVehicleData != &subData) enableDispatchBtn(false);
    subVehicleData = &subData;
    buildingData = &data;
    buildingMissionData = BuildingMissionsController::Instance->getMissionData(data.mapType, data.bulidingType);
    updateBtn();
}

// Forgets the data but leaves the widgets as they are. Afterwards updateBtn() returns at once, and
// the cleared working flag keeps update() from following a null job pointer.
void MissionPageVehicleBtn::resetBtn() {
    subVehicleData = nullptr;
    buildingData = nullptr;
    buildingMissionData = nullptr;
    currentVechicleJobData = nullptr;
    currentState = None;
    working = false;
}

// The state has to come first, because the steps after it read currentState rather than asking the
// controllers again.
void MissionPageVehicleBtn::updateBtn() {
    if (!subVehicleData) return;
    currentState = getState();
    updateBtnState();
    updateBtnInfo();
    updateBtnBG();
}

// A truck at a source stays busy after its collection time has run out, until the load is claimed.
// That is why a busy truck is asked about claiming before it counts as still working. Sources are
// sorted out before any mission data is looked at.
MissionPageVehicleState MissionPageVehicleBtn::getState() const {
    const VehiclesController& vehicles = *VehiclesController::Instance;
    const bool busy = vehicles.isVehicleWorking(subVehicleData->subID);
    if (isSource() && !busy) return Resource_idling;
    if (isSource()) return vehicles.canClaimResources(subVehicleData->subID) ? Resource_finished : Resource_working;
    if (checkIsTimeMission()) return busy ? Mission_time_working : Mission_time_idling;
    return busy ? Mission_resource_working : Mission_resource_idling;
}

bool MissionPageVehicleBtn::checkIsTimeMission() const {
    return buildingMissionData && buildingMissionData->missionType == BuildingMissionType::None;
}

bool MissionPageVehicleBtn::isSource() const {
    return BuildingsController::Instance->isBuildingCurrencyOrResourceCollectionSource(buildingData->mapType,
                                                                                       buildingData->bulidingType);
}

bool MissionPageVehicleBtn::isIdle() const {
    return currentState == Resource_idling || currentState == Mission_resource_idling ||
           currentState == Mission_time_idling;
}

// Applies only to an idle truck at a goods mission; a source or a building without a mission never
// counts as out of stock. The state is tested first, so cargo() is not reached for those.
bool MissionPageVehicleBtn::isOutOfStock() const {
    return currentState == Mission_resource_idling && ProductsController::Instance->getProductsOwned(cargo().type) < 1;
}

// At a source the good is looked up by the building's own type, elsewhere by what the mission
// takes in. Not meant for the time states, where the row shows a speed bonus in place of a load.
const ProductProfile& MissionPageVehicleBtn::cargo() const {
    const ProductsController& products = *ProductsController::Instance;
    return isSource() ? *products.getProductProfile(buildingData->bulidingType, MapType::Common)
                      : *products.getProductProfile(buildingMissionData->inputType);
}

// What a trip of this truck would bring here now, whatever the truck is doing.
std::string MissionPageVehicleBtn::loadText(int capacity) const {
    // Must precede the isSource() test, which also covers currency buildings and would show the
    // truck's capacity instead of the tax.
    if (BuildingsController::Instance->isBuildingCurrency(buildingData->mapType, buildingData->bulidingType))
        return std::to_string(TaxController::Instance->computeTax(buildingData->mapType));
    if (isSource()) return std::to_string(capacity);
    // A trip is limited by capacity, by stock and by what the mission still lacks. With capacity
    // 20, 12 owned and 30 lacking, wanted is 12, so 12 is shown and the flag is false as the truck
    // is not filled. With capacity 10 it shows 10 and the flag is true.
    const int wanted = std::min(ProductsController::Instance->getProductsOwned(cargo().type),
                                BuildingMissionsController::Instance->getRemainingInputNeeded(*buildingMissionData));
    return amountText(std::min(capacity, wanted), capacity <= wanted);
}

// Shows either the load or the speed bonus with the trip time, never both. Reads currentState, so
// it relies on updateBtn() having set it.
void MissionPageVehicleBtn::updateBtnInfo() {
    const VehiclesController& vehicles = *VehiclesController::Instance;
    const VehicleProfile& model = vehicles.getVehicleProfileBySubID(subVehicleData->subID);
    const VehicleLevelProfile level = vehicles.getVehicleLevelProfile(model.ID, subVehicleData->lv);
    const bool carriesGoods = currentState != Mission_time_idling && currentState != Mission_time_working;
    go_cap->setActive(carriesGoods);
    go_speed->setActive(!carriesGoods);
    if (carriesGoods) {
        img_product->setSprite(cargo().icon);
        tmp_cap->setKey("truckRow_load", loadText(level.capacity));
    } else {
        // speedUp is a fraction: 0.25 becomes "+25%". Seven significant digits hide rounding
        // noise, and the g format drops trailing zeros.
        tmp_speed_amount->setText(fmt::format("+{0:.7g}%", level.speedUp * 100));
        UIController::updateTime(vehicles.getTimeForMission(*buildingMissionData), *tmp_speed_needTime, "", false);
    }
    localize_name->setKey(model.title);
    showTruck(model);
}

void MissionPageVehicleBtn::updateBtnState() {
    VehicleJobData& job = VehiclesController::Instance->getVehicleJobData(subVehicleData->subID);
    const bool finished = currentState == Resource_finished;
    working = !isIdle() && !finished;
    // Set only while the truck is under way; ui_clicked_speedup() takes null to mean that there is
    // nothing to hurry.
    currentVechicleJobData = working ? &job : nullptr;

    go_speedup->setActive(working);
    img_speedup_timeBar->setActive(working);
    go_finish->setActive(finished);
    tmp_idleHint->setKey(isOutOfStock() ? "truckRow_findGoods" : "truckRow_select");
    // isSelected() still holds the choice made before this refresh. A selected truck therefore
    // stays selected while it can be sent, and loses the selection once it has left or the goods
    // have run out.
    enableDispatchBtn(isSelected() && canDispatch());
    if (finished) {
        go_finish->setIcon(cargo().icon);
        // Takes the amount stored with the job, not loadText(), which estimates a new trip.
        go_finish->caption->setKey("truckRow_unload", std::to_string(job.deliveryAmount));
    }
    // Fills in the bar and price at once instead of leaving old values until the next update(). It
    // needs the job pointer set above.
    if (working) updateCountdown();
}

void MissionPageVehicleBtn::updateBtnBG() {
    const VehicleRank rank = VehiclesController::Instance->getVehicleProfileBySubID(subVehicleData->subID).rank;
    if (rank != VehicleRank::None) img_infoBg->setRank(static_cast<int>(rank));
}

// Switches the whole look of being selected: send button, hint and card style. The hint returns
// only for an idle truck, so it does not cover the speed-up or unload button.
void MissionPageVehicleBtn::enableDispatchBtn(bool on) {
    go_dispatch->setActive(on);
    tmp_idleHint->setActive(!on && isIdle());
    card->setStyle(on ? theme::SelectedCardButton : theme::CardButton);
    // Goes after setStyle(), so that the green of a finished truck is laid over the style just
    // chosen.
    if (currentState == Resource_finished) card->skin.fill = theme::PaleGreen;
}

int MissionPageVehicleBtn::getInstantPrice() const {
    return VehiclesController::Instance->getInstantCompleteJobPrice(*currentVechicleJobData);
}

void MissionPageVehicleBtn::update() {
    if (working) updateCountdown();
}

// Requires a job pointer, which holds while working is true. Clears working itself when the time
// has passed, and so ends its own calls from update().
void MissionPageVehicleBtn::updateCountdown() {
    const int left = secondsLeft(*currentVechicleJobData);
    // At least 1, so that a duration of zero does not divide by zero below.
    const int whole = std::max(1, isSource() ? engine::toInt(cargo().collectionTime) : buildingMissionData->timeNeeded);
    // Shows the elapsed share: with 60 seconds in all and 15 left, (60 - 15) / 60 gives 0.75. A
    // negative rest is clamped to 0, so the bar stops at 1.
    img_speedup_timeBar->setValue(static_cast<float>(whole - std::max(left, 0)) / static_cast<float>(whole));
    // Zero still counts as working; only a negative rest ends the countdown, after the bar has
    // been filled.
    working = left >= 0;
    if (!working) return;
    UIController::updateTime(left, *img_speedup_timeBar->label, "", true);
    showSpeedupPrice(*go_speedup, *currentVechicleJobData);
}

void MissionPageVehicleBtn::onSubVehicleJobTimeReached(VehicleJobType type, const std::string& subDataID) {
    // The event is raised for any truck, so rows showing another one, or none, ignore it.
    if (!subVehicleData || subVehicleData->subID != subDataID) return;
    if (type == VehicleJobType::ResourceCollection) return updateBtn();
    // The delivery's record is cleared only after this event; the page redraws a moment later.
    working = false;
    go_speedup->setActive(false);
    // Filled by hand, since update() no longer reaches the countdown once working is false.
    img_speedup_timeBar->setValue(1);
}

} // namespace haulton
