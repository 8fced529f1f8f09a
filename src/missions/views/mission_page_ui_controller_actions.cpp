/*
 * Carries out the taps on the mission page and the tutorial steps that press the same buttons for
 * the player. The tap handlers return early when no building is shown, then ask a shared
 * controller to act or leave the page for another place. Which redirect runs depends on
 * vehicleWordingState, set by the last refresh, so it can lag behind the game. The tutorial steps
 * work on row 0 of the truck or upgrade list, and some add diamonds before they press.
 */
#include "missions/views/mission_page_ui_controller.h"

#include "core/game_controller.h"
#include "missions/building_missions_controller.h"
#include "missions/views/mission_page_vehicle_btn.h"
#include "ui/effect_ui_controller.h"
#include "ui/popup_ui_controller.h"
#include "ui/ui_controller.h"
#include "ui/views/ad_lock.h"
#include "ui/views/counter.h"
#include "ui/views/prices.h"
#include "world/buildings_controller.h"
#include "world/tax_controller.h"
#include "world/views/building_upgrade_set.h"

namespace haulton {
namespace {

namespace log = engine::log;

void giveDiamonds(int amount) {
    GameController::Instance->addCurrency(amount, CurrencyType::Diamond);
}

// Not every map has a Residence1.
BuildingType firstResidenceOn(MapType map) {
    // The first match in the order of residences() wins. With no residence on the map the answer
    // is still Residence1, so callers get a type in either case.
    const auto& residences = BuildingsController::Instance->residences();
    const auto first = std::ranges::find(residences, map, &BuildingData::mapType);
    return first == residences.end() ? BuildingType::Residence1 : (*first)->bulidingType;
}

} // namespace

void MissionPageUIController::ui_clicked_claim() {
    if (!buildingData) return log::info("Building Data is null");
    const MapType map = buildingData->mapType;
    const BuildingType building = buildingData->bulidingType;
    // On false the page stays open; only a mission that was really finished goes on to the closing
    // step.
    if (!BuildingMissionsController::Instance->finishMission(map, building))
        return log::warning("finish a NOT FINISH mission: {0}    {1}", map, building);
    log::info("MPUIC - Claim: {0}   {1}", map, building);
    closeMissionPageByClaimReward();
}

void MissionPageUIController::ui_clicked_rerollMission() {
    auto& missions = *BuildingMissionsController::Instance;
    // The null check has to come first, because mission() belongs to the shown building. A
    // finished mission is there to be claimed and can't be exchanged.
    if (!buildingData || missions.isWorkingMissionDone(mission())) return;
    const auto ask = [&] {
        uiBtn_rerollBtn->setActive(false);
        missions.refreshBuildingMission(buildingData->mapType, buildingData->bulidingType);
    };
    lockDuringAd(*go_missionSet, ask, [this] {
        // A refresh with the delay leaves the button check pending. Running it here as well would
        // bring the button back before RerollDelay has passed.
        if (buildingData && !isCallPending(&MissionPageUIController::rerollMissionSetChecking))
            rerollMissionSetChecking();
    });
}

void MissionPageUIController::ui_clicked_redirect() {
    if (!buildingData) return;
    UIController& shell = *UIController::Instance;
    // Copied before closeMissionPage(), because the residence case still needs the map afterwards.
    const MapType map = buildingData->mapType;
    switch (vehicleWordingState) {
    case MissionVehicleWordingState::FullHireMore: closeMissionPage(); return shell.redirectToDriver();
    case MissionVehicleWordingState::FullNoVehicle: closeMissionPage(); return shell.redirectToDrawVehicle();
    case MissionVehicleWordingState::FullNeedResidence:
        // The wording was chosen when computeTax() was not above zero. If the tax has changed
        // since, the page stays open and the player is not sent off to a residence.
        if (TaxController::Instance->computeTax(map) != 0)
            return log::info("Map not happen, tax on going, but redirect btn appear and user have residence already");
        closeMissionPage();
        return shell.redirectToBuilding(map, firstResidenceOn(map));
    default: log::warning("May not happen");
    }
}

void MissionPageUIController::ui_clicked_redirectProduct() {
    // The picture can be tapped for other kinds of building and mission too, so the filter sits
    // here. A covered delivery needs no more goods and leads nowhere.
    if (buildingData && mission().missionType == BuildingMissionType::GoodsDelivery &&
        !BuildingMissionsController::Instance->isCovered(mission()))
        redirectProduct(mission().inputType);
}

void MissionPageUIController::redirectProduct(ProductType product) {
    PopupUIController::Instance->showPopupRedirectProduct(product, [this] { closeMissionPage(); });
}

void MissionPageUIController::redirectToShopDiamond(int cost) {
    showNotEnough({CurrencyType::Diamond, cost}, [this] {
        closeMissionPage();
        UIController::Instance->redirectToShopDiamond();
    });
}

void MissionPageUIController::flyToStock(engine::Node& load) {
    if (isTaxOffice())
        EffectUIController::Instance->showGetCurrencyEff(CurrencyType::Coin, &load, coins->rt_icon, coins->go_eff, {});
    else
        EffectUIController::Instance->showGetEff(&load, &go_productType->icon->node(), nullptr, {});
}

MissionPageVehicleBtn* MissionPageUIController::firstRow() const {
    // Null on the Upgrade tab as well, even if truck rows are left in the list, so the tutorial
    // can't press a row that is out of view.
    return showsMissionTab() && !list_missionVehicleBtn.empty() ? &list_missionVehicleBtn[0] : nullptr;
}

void MissionPageUIController::tutorial_dispatchTutorialVehicle() {
    if (auto* row = firstRow()) row->ui_clicked_dispatch();
}

void MissionPageUIController::tutorial_collectTutorialVehicle() {
    if (auto* row = firstRow()) row->ui_clicked_finish();
}

void MissionPageUIController::tutorial_speedupTutorialVehicle() {
    if (auto* row = firstRow()) row->ui_clicked_speedup();
}

void MissionPageUIController::tutorial_finishCattleShed() {
    // Without a row no diamond is given. Both steps look the first row up again, so no row pointer
    // is held across the dispatch.
    if (!firstRow()) return;
    tutorial_dispatchTutorialVehicle();
    giveDiamonds(1);
    tutorial_speedupTutorialVehicle();
}

void MissionPageUIController::tutorial_upgrade() {
    // Does nothing while the Mission tab is current, so the tutorial has to switch tabs first.
    if (!buildingData || showsMissionTab() || list_buildingUpgradeSet.empty()) return;
    giveDiamonds(3);
    list_buildingUpgradeSet[0].ui_clicked_instantFinish();
}

void MissionPageUIController::tutorial_instantFinishRssQuitely() {
    auto* row = firstRow();
    // Just a row in the working state is paid for, so a call in another state adds no diamonds.
    // The gift equals the row's own price: at a price of 4, four are added before the speed-up is
    // pressed.
    if (!row || row->getCurrentVehicleBtnState() != MissionPageVehicleState::Resource_working) return;
    giveDiamonds(row->getInstantPrice());
    row->ui_clicked_speedup();
}

} // namespace haulton
