/*
 * Shows one job as a row and keeps it in step with that job. updateBtn() hands over the job
 * record, and updateInfo() reads it to choose between counting down, arrived and ready to unload.
 * While the row counts down, update() refreshes the time and price. When the truck's time is
 * reached, the row redraws itself, then lets go of the record half a second later and has the
 * panel rebuild the list. Clicks are settled with TruckJobRow's helpers or passed on to the panel.
 */
#include "vehicles/views/driver_progress_btn.h"

#include "core/game_controller.h"
#include "economy/products_controller.h"
#include "services/app_audio_controller.h"
#include "ui/popup_ui_controller.h"
#include "ui/ui_controller.h"
#include "ui/views/prices.h"
#include "vehicles/vehicles_controller.h"
#include "vehicles/views/driver_progress_ui_controller.h"

namespace haulton {
namespace {

namespace log = engine::log;

DriverProgressUIController& panel() {
    return *DriverProgressUIController::Instance;
}

} // namespace

void DriverProgressBtn::build(ui::Builder& b) {
    card = b.card().height(Height).padding(theme::Gap, 0).row([&] {
        buildPortrait(b);
        b.box().gap(theme::GapTiny).grow().left().column([&] {
            localize_title = b.text("tmp_building");
            b.box().gap(theme::GapTiny).row([&] {
                img_product = b.image("img_product", theme::IconTiny);
                tmp_finishProduct = b.text("tmp_load", theme::Caption);
                tmp_time = b.text("tmp_time", theme::Caption.colored(theme::BlueLip)).key("drivers_timeLeft");
            });
        });
        uiBtn_instantFinish = b.button("btn_speedup", theme::Primary, [this] { ui_clicked_instantFinish(); });
        uiBtn_claim = b.button("btn_unload", theme::Go, [this] { ui_clicked_collect(); }).key("unload");
    });
}

void DriverProgressBtn::onEnable() {
    listen(VehiclesController::OnSubVehicleJobTimeReached, &DriverProgressBtn::onSubVehicleJobTimeReached);
}

void DriverProgressBtn::updateBtn(VehicleJobData& jobData) {
    _jobData = &jobData;
    updateInfo();
}

void DriverProgressBtn::updateInfo() {
    const VehicleJobData& job = *_jobData;
    // A ResourceCollection job never counts as arrived: at zero seconds it stays in the working
    // state until canComplete is set.
    const bool hasArrived = job.jobType != VehicleJobType::ResourceCollection && secondsLeft(job) < 1;
    if (hasArrived) log::info("Mission finished");
    _isWorking = !job.canComplete && !hasArrived;
    enableClaim(job.canComplete);
    enableInstantFinish(_isWorking);
    tmp_time->setActive(_isWorking);
    if (_isWorking) updateCountTime();

    showTruck(VehiclesController::Instance->getVehicleProfileBySubID(job.subVehicleID));
    localize_title->setKey(engine::enumName(job.building));
    const ProductProfile* cargo = VehiclesController::Instance->getProductSubVehicleCarrying(job.subVehicleID);
    img_product->setActive(cargo != nullptr);
    if (cargo) img_product->setSprite(cargo->icon);
    // A job can be both completable and past its time. canComplete is tested first, so such a row
    // says that the truck is back rather than that it has delivered.
    tmp_finishProduct->setKey(job.canComplete ? "truckRow_back"
                              : hasArrived    ? "mission_delivered"
                                              : "empty",
                              std::to_string(job.deliveryAmount));
}

void DriverProgressBtn::enableInstantFinish(bool on) {
    uiBtn_instantFinish->setActive(on);
    uiBtn_instantFinish->setEnabled(on);
}

void DriverProgressBtn::enableClaim(bool on) {
    uiBtn_claim->setActive(on);
    card->skin.fill = on ? theme::PaleGreen : theme::White;
}

void DriverProgressBtn::update() {
    // _isWorking implies a record, since both are cleared together. Once canComplete turns true,
    // updateInfo() resets _isWorking, so the full redraw happens once and not on each update.
    if (_isWorking) _jobData->canComplete ? updateInfo() : updateCountTime();
}

void DriverProgressBtn::updateCountTime() {
    // An overdue job gives a negative count, so one that is 3 seconds late is shown as 0.
    const int left = std::max(0, secondsLeft(*_jobData));
    UIController::updateTime(left, *tmp_time, "", true);
    if (left >= 1) showSpeedupPrice(*uiBtn_instantFinish, *_jobData);
}

void DriverProgressBtn::onSubVehicleJobTimeReached(VehicleJobType, const std::string& subID) {
    if (!_jobData) return;
    // A collection row does nothing here; update() moves it on when canComplete is set.
    if (_jobData->jobType == VehicleJobType::ResourceCollection) return log::info("Rss finish");
    if (_jobData->subVehicleID != subID) return;
    // The delivery's record is cleared only after this event.
    updateInfo();
    // Leaves the arrived state on view for half a second before the list is rebuilt.
    callAfter(0.5, &DriverProgressBtn::callUpdateDriverList);
}

void DriverProgressBtn::callUpdateDriverList() {
    log::info("driver progress btn recieved job finish");
    // Cleared before the list is rebuilt, because updateBtn() may hand this same row its next job,
    // which clearing afterwards would wipe out.
    _jobData = nullptr;
    _isWorking = false;
    panel().updateBtn(false);
    panel().driverPageVehicleComplete();
}

void DriverProgressBtn::ui_clicked_instantFinish() {
    if (tryInstantFinish(*_jobData)) {
        uiBtn_instantFinish->setEnabled(false);
        return UIController::Instance->updateDiamonds();
    }
    const int price = VehiclesController::Instance->getInstantCompleteJobPrice(*_jobData);
    // Tells the two refusals apart. At a price of 5, a player with 8 diamonds was not refused for
    // lack of money and gets the toast, while one with 3 is offered the shop.
    if (GameController::Instance->hasEnoughCurrency(price, CurrencyType::Diamond))
        return PopupUIController::Instance->showToast("cantInstantFinish");
    showNotEnough({CurrencyType::Diamond, price}, [] { panel().redirectToShopDiamond(); });
    AppAudioController::playSFX("warning");
}

void DriverProgressBtn::ui_clicked_collect() {
    panel().clickedClaim(_jobData->subVehicleID, img_product->node());
}

} // namespace haulton
