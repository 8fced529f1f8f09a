/*
 * Handles the taps on a truck row. A tap on the row selects the truck or leads to the missing
 * goods, and the buttons send, hurry or unload it. Each handler checks the state again before
 * acting, and a successful dispatch is announced by an event through which the rows redraw
 * themselves.
 */
#include "missions/views/mission_page_vehicle_btn.h"

#include "economy/products_controller.h"
#include "missions/building_mission_data.h"
#include "missions/views/mission_page_ui_controller.h"
#include "services/app_audio_controller.h"
#include "vehicles/vehicles_controller.h"
#include "world/building_data.h"

namespace haulton {
namespace {

namespace log = engine::log;

MissionPageUIController& page() {
    return *MissionPageUIController::Instance;
}

} // namespace

void MissionPageVehicleBtn::ui_clicked_vehicleBtn() {
    // Has to be asked first, because a truck that lacks goods is idle as well and would otherwise
    // be selected. Taps on a busy or finished truck do nothing.
    if (isOutOfStock())
        page().redirectProduct(cargo().type);
    else if (isIdle())
        OnSelectingVehicleBtn(*this);
}

void MissionPageVehicleBtn::ui_clicked_dispatch() {
    // A refused dispatch leaves the row as it was, with no sound and no event.
    if (!isIdle() || !dispatch()) return;
    AppAudioController::playSFX("confirm_manufactory");
    OnDispatchVehicle(*this);
}

// Returns true only if the controller took the job. On a refusal at a goods mission the player is
// led to the product it needs; the other cases are just logged.
bool MissionPageVehicleBtn::dispatch() {
    VehiclesController& vehicles = *VehiclesController::Instance;
    if (currentState == MissionPageVehicleState::Resource_idling) {
        if (vehicles.collectResources(subVehicleData->subID, buildingData->bulidingType)) return true;
        log::warning("Error - cant dispatch get resource");
    } else if (vehicles.assignMission(subVehicleData->subID, *buildingMissionData)) {
        return true;
    } else if (checkIsTimeMission()) {
        log::warning("Error - cant dispatch mission , may not happen");
    } else {
        page().redirectProduct(buildingMissionData->inputType);
    }
    return false;
}

void MissionPageVehicleBtn::ui_clicked_speedup() {
    if (!currentVechicleJobData)
        return log::warning("Error - may not happen, didn't have vehicle job data, but instant finish the job");
    if (tryInstantFinish(*currentVechicleJobData)) return;
    // With no time left there is nothing to buy, so the shop stays closed.
    if (secondsLeft(*currentVechicleJobData) <= 0) {
        log::info("It May finished tutorial without using instant finish");
    } else {
        page().redirectToShopDiamond(getInstantPrice());
        AppAudioController::playSFX("warning");
    }
}

void MissionPageVehicleBtn::ui_clicked_finish() {
    if (!subVehicleData) return;
    VehiclesController& vehicles = *VehiclesController::Instance;
    if (!vehicles.canClaimResources(subVehicleData->subID))
        return log::warning("Error - cant claim resources: {0}", subVehicleData->subID);
    if (!checkRoomToUnload(cargo(), [] { page().closeMissionPage(); })) return;
    log::info("MPVB - Clicked - Finish RSS");
    // Starts from the button's icon, so it comes before updateBtn(), which hides that button once
    // the load is claimed.
    page().flyToStock(go_finish->icon->node());
    AppAudioController::playSFX("instantFinish_manufacture");
    vehicles.claimResources(subVehicleData->subID);
    updateBtn();
    OnGetResource();
}

} // namespace haulton
