/*
 * Supplies job rows with a truck portrait, a countdown and the checks before hurrying or
 * unloading. buildPortrait() must run before showTruck(), which fills its widgets. The static
 * helpers put their questions to the controllers and leave refreshing the row to the caller.
 */
#include "vehicles/views/truck_job_row.h"

#include "core/utils.h"
#include "economy/products_controller.h"
#include "economy/storage_controller.h"
#include "engine/base/numbers.h"
#include "services/app_audio_controller.h"
#include "ui/popup_ui_controller.h"
#include "ui/ui_controller.h"
#include "ui/views/prices.h"
#include "vehicles/vehicles_controller.h"

namespace haulton {

void TruckJobRow::buildPortrait(ui::Builder& b) {
    img_bg = b.well().padding(theme::GapTiny, 0).stack([&] { img_icon = b.image("img_truck", 108); });
}

void TruckJobRow::showTruck(const VehicleProfile& model) {
    img_icon->setSprite(model.icon);
    img_icon->setActive(bool(model.icon));
    if (model.rank != VehicleRank::None) img_bg->skin.fill = theme::RankGrounds[static_cast<int>(model.rank)];
}

int TruckJobRow::secondsLeft(const VehicleJobData& job) {
    // Measured against local time, so completeDate must be local as well; a UTC date would shift
    // the countdown by the zone's offset.
    return engine::toInt((job.completeDate - Tembro::Utils::GetLocalDateTime()).totalSeconds());
}

void TruckJobRow::showSpeedupPrice(ui::Button& button, const VehicleJobData& job) {
    showPrice(button, {CurrencyType::Diamond, VehiclesController::Instance->getInstantCompleteJobPrice(job)});
}

bool TruckJobRow::tryInstantFinish(VehicleJobData& job) {
    if (!VehiclesController::Instance->canInstantCompleteJob(job)) return false;
    VehiclesController::Instance->instantCompleteJob(job, true);
    AppAudioController::playSFX("instantFinish");
    return true;
}

bool TruckJobRow::checkRoomToUnload(const ProductProfile& cargo, engine::Action leave) {
    const int needed = ProductsController::Instance->getStorageNeeded(cargo.type, 1);
    if (StorageController::Instance->isStorageEnough(needed)) return true;
    AppAudioController::playSFX("warning");
    // The popup's action can run after this function has returned, so it owns `leave`. The caller
    // gets false straight away, whatever the player then chooses.
    PopupUIController::Instance->showPopupStorageRedirect([leave = std::move(leave)] {
        leave();
        UIController::Instance->redirectToStorage();
    });
    return false;
}

} // namespace haulton
