/*
 * Lists the missions that run on the current map and acts on the taps in the list. Each opening
 * collects the matching records anew and shows either the rows or a notice with a way to a shop.
 * Taps in a row come back here, and the popup closes before the game moves on.
 */
#include "missions/views/mission_listing_popup_controller.h"

#include "missions/building_missions_controller.h"
#include "ui/ui_controller.h"
#include "ui/views/dialog.h"
#include "world/buildings_controller.h"
#include "world/maps_controller.h"

namespace haulton {
namespace {

// Where the empty listing leads, once it can be bought.
constexpr BuildingType SuggestedShop = BuildingType::BeefShop;

} // namespace

void MissionListingPopupController::buildList(ui::Builder& b) {
    go_missionList = b.scroll("missions").gap(theme::GapSmall);
    list_missionListingSet.in(go_missionList);
    go_noMissionYet = b.box("noMissionYet").padding(theme::GapLarge).gap(theme::GapLarge).column([&] {
        dialog::showcase(b).icon("📋");
        dialog::message(b, "noMissionYet");
        uiBtn_redirect = dialog::button(b, "btn_redirect", theme::Go, "go").hug();
    });
    uiBtn_redirect->onClick([this] { ui_clicked_redirect(); });
}

void MissionListingPopupController::updateInfo() {
    const auto& missions = *BuildingMissionsController::Instance;
    // Holds pointers to the controller's own records, and the rows keep them, so the records must
    // stay in place while the list shows.
    std::vector<const BuildingMissionData*> running;
    for (const auto& [ID, mission] : missions.getAllMissionData())
        if (missions.isWorkingOnMission(mission) && mission.mapType == MapsController::Instance->currentMap()->type)
            running.push_back(&mission);

    go_missionList->setActive(!running.empty());
    go_noMissionYet->setActive(running.empty());
    // Asks about the first map even when the player is on another, since the button leads there.
    uiBtn_redirect->setActive(BuildingsController::Instance->isBuildingUnlocked(MapType::Map1, SuggestedShop));
    list_missionListingSet.show(
        running, [](MissionListingSet& row, const BuildingMissionData* mission) { row.updateMissionSet(*mission); });
    go_missionList->scrollToStart();
}

void MissionListingPopupController::clickedRedirect(const BuildingMissionData& mission) {
    closePopup();
    UIController::Instance->redirectToBuilding(mission.mapType, mission.bulidingType);
}

void MissionListingPopupController::clickedClaim(const BuildingMissionData& mission) {
    // The record belongs to the missions controller, so the reference outlives the closing of the
    // list.
    closePopup();
    BuildingMissionsController::Instance->finishMission(mission.mapType, mission.bulidingType);
}

void MissionListingPopupController::ui_clicked_redirect() {
    closePopup();
    UIController::Instance->redirectToBuilding(MapType::Map1, SuggestedShop);
}

} // namespace haulton
