/*
 * Runs the page of one building, with its tabs, top bar and upgrade list. updateMissionPage stores
 * the building's data and profile, which the other methods dereference, and then chooses the tabs;
 * updateTabBtn shows the current one and refreshes its content. Events from missions, vehicles and
 * upgrades lead to the same refreshes. Closing cancels the delayed calls and clears both pointers,
 * so code that can run with the page closed must test for that first.
 */
#include "missions/views/mission_page_ui_controller.h"

#include "core/game_controller.h"
#include "economy/products_controller.h"
#include "engine/base/numbers.h"
#include "missions/building_missions_controller.h"
#include "missions/views/mission_page_vehicle_btn.h"
#include "ui/page.h"
#include "ui/ui_controller.h"
#include "ui/ui_sprite_container.h"
#include "ui/views/counter.h"
#include "ui/views/prices.h"
#include "vehicles/drivers_controller.h"
#include "vehicles/vehicles_controller.h"
#include "world/building_state.h"
#include "world/buildings_controller.h"
#include "world/maps_controller.h"
#include "world/population_controller.h"
#include "world/views/building_upgrade_set.h"

namespace haulton {
namespace {

namespace log = engine::log;
using Category = BulidingFunctionCategory;

// Trucks that arrive together cause one redraw.
constexpr float ArrivalDelay = 0.5f;

engine::Routine walkToWarehouse(engine::Action afterPan) {
    // Lets the frame in which the page closes pass before the camera moves.
    co_await engine::nextFrame();
    UIController::Instance->panToBuilding(MapsController::Instance->currentMap()->type, BuildingType::Warehouse,
                                          std::move(afterPan));
}

} // namespace

void MissionPageUIController::onCreate() {
    view = &createPageView(*this, SceneState::Mission);
    // However the view comes to be hidden, the page's state is cleared.
    view->OnHidden.subscribe(this, &MissionPageUIController::takeEvent_missionPageClose);
}

void MissionPageUIController::onStart() {
    using Self = MissionPageUIController;
    BuildingMissionsController::OnMissionReadyDone.subscribe(this, &Self::onMissionReadyDone);
    // A level-up may take the player to a new map while the page is open, and its trucks set out from there.
    MapsController::OnMapLoaded.subscribe(this, [this](MapType map) {
        // A null buildingData means that no page is open. A page for the map just loaded stays.
        if (buildingData && buildingData->mapType != map) closeMissionPage();
    });
    BuildingMissionsController::OnMissionRefreshed.subscribe(this, &Self::onMissionRefreshed);
    VehiclesController::OnSubVehicleJobTimeReached.subscribe(this, &Self::onSubVehicleJobTimeReached);
    MissionPageVehicleBtn::OnGetResource.subscribe(this, [this] { refreshMissionPage(); });
    MissionPageVehicleBtn::OnDispatchVehicle.subscribe(this, [this] { refreshMissionPage(); });
    BuildingUpgradeSet::OnBuildingUpgraded.subscribe(this, [this] {
        // An upgrade can be reported after the page has closed, and updateTabBtn needs the
        // building.
        if (buildingData) updateTabBtn();
    });
}

bool MissionPageUIController::isTaxOffice() const {
    return buildingProfile->category() == Category::CurrencyCollection;
}

bool MissionPageUIController::isRawResource() const {
    return buildingProfile->category() == Category::RawResource;
}

const ProductProfile& MissionPageUIController::product() const {
    return *ProductsController::Instance->getProductProfile(buildingData->bulidingType, buildingData->mapType);
}

BuildingMissionData& MissionPageUIController::mission() const {
    // Needs an open page and an existing record for its building, since neither pointer is tested.
    return *BuildingMissionsController::Instance->getMissionData(buildingData->mapType, buildingData->bulidingType);
}

int MissionPageUIController::speedupPercent() const {
    const float factor =
        BuildingsController::Instance->getBuildingSpeedup(buildingData->mapType, buildingData->bulidingType);
    // A factor of 1.25 gives 25. Rounding matters because 1.15 as a float yields slightly less
    // than 15, which plain truncation would turn into 14.
    return engine::roundToInt((factor - 1) * 100);
}

void MissionPageUIController::updateMissionPage(const BuildingData& data, const BuildingProfile& profile,
                                                bool redirectToUpgrade) {
    // Refused before any state changes, so a page that is already open keeps its building.
    if (profile.category() == Category::Special)
        return log::warning("may not happen, open mission page in special building type");
    // The widgets used below exist only once the view is built.
    view->ensureBuilt();
    buildingData = &data;
    buildingProfile = &profile;
    rowLimit = RowsAtOnce;
    t_scrollView->scrollToStart();
    // Reads the data and the profile, so both must be stored by now.
    tabChecking(redirectToUpgrade);
    localize_name->setKey(engine::enumName(data.bulidingType));
    // Comes last, so that listeners find the page already filled.
    OnMissionPageOpenInfo(data.mapType, data.bulidingType);
}

void MissionPageUIController::tabChecking(bool redirectToUpgrade) {
    using enum MissionPageTab;
    // A tax office has no upgrades. Raw resources offer both tabs at any time, other buildings
    // only while a mission runs; without one, just the upgrades remain.
    if (isTaxOffice())
        l_pageContainsTab = {Mission};
    else if (isRawResource() || BuildingMissionsController::Instance->isWorkingOnMission(mission()))
        l_pageContainsTab = {Mission, Upgrade};
    else
        l_pageContainsTab = {Upgrade};
    // Upgrade stands last wherever it is offered. For a tax office front and back are both
    // Mission, so a redirect to the upgrades still opens a valid tab.
    updateTab(redirectToUpgrade ? l_pageContainsTab.back() : l_pageContainsTab.front());
    updateTabBtn();
}

void MissionPageUIController::switchTo(MissionPageTab tab) {
    // Ignores a tap when no page is open, when the tab is already current, or when the building
    // does not offer it.
    if (!buildingData || tab == currentMissionPageTab || !engine::contains(l_pageContainsTab, tab)) return;
    updateTab(tab);
    updateTabBtn();
}

void MissionPageUIController::updateTabBtn() {
    // A button's index is taken as the value of its tab, so the buttons must stand in the order of
    // MissionPageTab.
    for (std::size_t index = 0; index < tabs->buttons.size(); ++index)
        tabs->buttons[index]->setActive(engine::contains(l_pageContainsTab, static_cast<MissionPageTab>(index)));
    tabs->buttons.front()->setKey(isSource() ? "collect" : "mission");
    tabs->select(static_cast<std::size_t>(currentMissionPageTab));

    go_upgradeSetNotification->setActive(building_state::isUpgradeReady(*buildingData));

    go_missionSet->setActive(showsMissionTab());
    go_upgradeSet->setActive(!showsMissionTab());
    // The refresh follows the switch of panels and also brings the top bar up to date on the
    // upgrade side.
    if (showsMissionTab())
        refreshMissionPage();
    else
        refreshUpgradeInfo(true);
}

void MissionPageUIController::updateTopBar() {
    updateOwnedProductType();
    const bool onMission = showsMissionTab();
    go_driver->setActive(onMission);
    go_spCurrency->setActive(!onMission);
    coins->setActive(isTaxOffice());
    // The population matters to the tax office on its mission tab and to homes on their upgrade
    // tab.
    go_population->setActive(onMission ? isTaxOffice() : buildingProfile->category() == Category::Residential);
    go_population->text->setText(std::to_string(PopulationController::Instance->getTotalPopulation()));
    if (onMission) {
        log::info("Update top bar with mission page");
        const DriversController& drivers = *DriversController::Instance;
        const int owned = drivers.getOwnedDrivers();
        // Shows the busy drivers out of all owned: with 5 owned and 2 available it reads 3/5.
        go_driver->text->setText(fmt::format("{0}/{1}", owned - drivers.getAvailableDrivers(), owned));
    } else {
        // A building whose profile names no upgrade currency shows Research.
        const CurrencyType currency = buildingProfile->upgradeCurrency().value_or(CurrencyType::Research);
        go_spCurrency->set(UISpriteContainer::Instance->getCurrencyIcon(currency),
                           std::to_string(GameController::Instance->getCurrency(currency)));
    }
}

void MissionPageUIController::updateOwnedProductType() {
    log::info("MPUIC - {0}", buildingData->ID);
    ProductsController& products = *ProductsController::Instance;
    // Stays null on the upgrade tab, for a tax office and for a mission without a type, and the
    // display is then hidden.
    const ProductProfile* good = nullptr;
    if (showsMissionTab()) {
        log::info("Current page state: {0}", currentMissionPageState);
        if (isRawResource()) good = &product();
        if (!isSource()) {
            log::info("Missio type: {0}", mission().missionType);
            if (mission().missionType != BuildingMissionType::None)
                good = products.getProductProfile(mission().inputType);
        }
    }
    go_productType->setActive(good != nullptr);
    if (!good) return;
    const int owned = products.getProductsOwned(good->type);
    // Having none counts as lacking only for a mission that still needs the goods. With 0 owned
    // and the mission not covered, amountText receives false; a source building never counts as
    // lacking.
    const bool isLacking = owned == 0 && !isSource() && !BuildingMissionsController::Instance->isCovered(mission());
    go_productType->icon->setSprite(good->icon);
    go_productType->text->setKey("inStorage", amountText(owned, !isLacking));
}

void MissionPageUIController::refreshUpgradeInfo(bool withAnimation) {
    updateTopBar();
    rerollMissionSetChecking();
    updateUpgradeInfo(withAnimation);
}

void MissionPageUIController::updateUpgradeInfo(bool withAnimation) {
    const MapType map = buildingData->mapType;
    const BuildingType building = buildingData->bulidingType;
    log::info("{0}    {1}", map, building);
    updateUpgradeTitle();

    BuildingsController& buildings = *BuildingsController::Instance;
    std::vector<BuildingUpgrade> pending = buildings.getAllUpgrades(map, building);
    // Filters the local list and leaves the controller's own untouched. Of five upgrades with two
    // done, three panels remain; with all done, the notice takes the place of the list.
    std::erase_if(pending,
                  [&](const BuildingUpgrade& upgrade) { return buildings.isUpgradeDone(map, building, upgrade); });
    go_maxUpgrade->setActive(pending.empty());
    t_upgradeScrollView->setActive(!pending.empty());
    list_buildingUpgradeSet.show(pending, [this](BuildingUpgradeSet& panel, const BuildingUpgrade& upgrade) {
        panel.updateInfo(upgrade, *buildingData);
    });
    // A refresh without animation keeps the player's place in the list.
    if (withAnimation) t_upgradeScrollView->scrollToStart();
}

void MissionPageUIController::updateUpgradeTitle() {
    const Category category = buildingProfile->category();
    // Homes show their population and raw resources their speedup; other buildings show neither
    // figure.
    go_upgradeExtraPopulation->setActive(category == Category::Residential);
    go_upgradeExtraSpeedup->setActive(category == Category::RawResource);
    if (category == Category::Residential) {
        localize_title->setKey("upgrade_upgradePopulation");
        go_upgradeExtraPopulation->text->setText(std::to_string(
            PopulationController::Instance->getPopulation(buildingData->mapType, buildingData->bulidingType)));
    } else if (category == Category::RawResource) {
        localize_title->setKey("upgrade_upgradeSpeed");
        log::info("SPeed: {0}", speedupPercent());
        go_upgradeExtraSpeedup->text->setText(fmt::format("+{0}%", speedupPercent()));
    } else {
        localize_title->setKey("upgrade_developProduct");
    }
}

void MissionPageUIController::onMissionReadyDone(const BuildingMissionData& record) {
    // mission() dereferences buildingData, so it is asked only after the tab test. The records are
    // compared by address, which leaves out the missions of other buildings.
    if (showsMissionTab() && &record == &mission()) refreshMissionPage();
}

void MissionPageUIController::onMissionRefreshed(const BuildingMissionData& record, bool success) {
    log::info("Refresh success");
    // Passes the outcome on, so that the redraw can tell a successful refresh from a failed one.
    if (showsMissionTab() && &record == &mission()) refreshMissionPage(success);
}

void MissionPageUIController::onSubVehicleJobTimeReached() {
    // The call is delayed, so closedMissionPage has to cancel it.
    if (showsMissionTab()) callAfter(ArrivalDelay, &MissionPageUIController::refreshAfterArrivals);
}

void MissionPageUIController::closeMissionPage() {
    ui::sendEvent("event_mission_close");
    closedMissionPage();
}

void MissionPageUIController::closeMissionPageByClaimReward() {
    // Differs from closeMissionPage only in the event it sends, which lets the interface tell the
    // two closings apart.
    ui::sendEvent("event_mission_close_ByRewards");
    closedMissionPage();
}

void MissionPageUIController::closeMissionPageByUpgradedBuilding(engine::Action afterPan) {
    log::info("BP - close mission page");
    closeMissionPage();
    // Started after the closing. The routine belongs to this controller, not to the page's view,
    // and takes over the callback.
    startRoutine(walkToWarehouse(std::move(afterPan)));
}

void MissionPageUIController::takeEvent_missionPageClose() {
    // May run again for a page that closedMissionPage has already cleared, which leaves the same
    // empty state.
    closedMissionPage();
    updateTab(MissionPageTab::None);
}

void MissionPageUIController::closedMissionPage() {
    log::info("$$$Close mission page");
    // A delayed call that fired after the closing would find no building, so both are cancelled
    // before the pointers are cleared.
    cancelCall(&MissionPageUIController::refreshAfterArrivals);
    cancelCall(&MissionPageUIController::rerollMissionSetChecking);
    OnCancelSelectVehicle();
    // A truck may be dismantled before the page opens again.
    for (MissionPageVehicleBtn* row : list_missionVehicleBtn) row->resetBtn();
    listedTrucks.clear();
    // Null is the sign of a closed page that the handlers in onStart and switchTo test for.
    buildingData = nullptr;
    buildingProfile = nullptr;
}

} // namespace haulton
