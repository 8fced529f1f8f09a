/*
 * Moves the player between pages, answers the HUD's buttons and refreshes the main view. Button
 * handlers, several of them closed during the tutorial, pass on to page methods such as
 * toShopPage, and openPage then records the new state and sends the event that drives the
 * navigation graph. On the way home the graph calls back instead, and takeEvent_updateMainScene
 * records the state and refreshes the counters. These paths share _currentState, which keeps a
 * page from being opened twice and helps decide whether the city counts as covered.
 */
#include "ui/ui_controller.h"

#include "core/game_controller.h"
#include "economy/manufacture_controller.h"
#include "engine/scene/engine.h"
#include "features/daily_shop_controller.h"
#include "features/frag_purchase_controller.h"
#include "features/views/achievement_ui_controller.h"
#include "features/views/daily_rewards_ui_controller.h"
#include "features/views/promotion_ui_controller.h"
#include "features/views/shop_ui_controller.h"
#include "missions/views/event_mission_ui_controller.h"
#include "missions/views/mission_listing_popup_controller.h"
#include "missions/views/rss_listing_popup_controller.h"
#include "services/rating_controller.h"
#include "services/views/daily_ads_ui_controller.h"
#include "tutorial/tutorial_controller.h"
#include "ui/navigation.h"
#include "ui/page.h"
#include "ui/popup_ui_controller.h"
#include "ui/views/hud.h"
#include "vehicles/views/draw_vehicles_result_ui_controller.h"
#include "vehicles/views/driver_progress_ui_controller.h"
#include "world/map.h"
#include "world/maps_controller.h"

namespace haulton {

namespace log = engine::log;

void UIController::onCreate() {
    // A duplicate switches itself off before it builds a HUD, so its ownHud stays null and the
    // navigation is wired to the one real instance.
    if (Instance != this) return setEnabled(false);
    ownHud = &node().add<Hud>(*this);
    rt_expIcon = ownHud->rt_expIcon;
    rt_vehicleIcon = ownHud->rt_vehicleIcon;
    rt_storageIcon = ownHud->rt_storageIcon;
    go_vehicleEff = ownHud->go_vehicleEff;
    go_storageEff = ownHud->go_storageEff;
    wireNavigation(node().add<ui::NavigationGraph>(), *this);
}

void UIController::onStart() {
    // Needs the HUD built in onCreate. The subscriptions follow before any navigation starts, and
    // as the state begins as None, the guard in toMainScene lets the first event through.
    updateIndicator(DisplayIndicatorMode::Normal);
    subscribeToGame();
    toMainScene();
    takeEvent_playBGM();
}

bool UIController::isInTutorial() const {
    return TutorialController::Instance->inActiveStep;
}

void UIController::setState(SceneState state) {
    _currentState = state;
    OnChangeState(state);
}

void UIController::sendEvent(const std::string& eventName) {
    ui::sendEvent(eventName);
}

void UIController::uiOpen(bool open) {
    log::info("UIC - opened UI: {0}", open);
    OnUIOpen(open);
}

void UIController::reportCityCover() {
    // Any one cover is enough. In the Shop state this reports true whatever the rest says; in the
    // Game state with no popup, no drivers' panel and no draw result it reports false.
    uiOpen(_currentState != SceneState::Game || PopupUIController::Instance->isAnyPopupOpen() ||
           DriverProgressUIController::Instance->isOn() || DrawVehiclesResultUIController::Instance->isOpening());
}

void UIController::openPage(SceneState page, const char* eventName) {
    if (_currentState == page) return;
    // The state changes before the event goes out, so whatever the graph calls back in response
    // already sees the new page.
    setState(page);
    sendEvent(eventName);
    closePanels();
}

void UIController::closePanels() {
    DriverProgressUIController::Instance->setProgressPage(false);
    setPlayerLevelInfo(false);
}

void UIController::toMainScene() {
    if (_currentState == SceneState::Game) return;
    // The state is left alone here on purpose of the callback: were it Game already,
    // takeEvent_updateMainScene would return at its guard and the counters would not be refreshed.
    sendEvent("event_openMainScene");
    closePanels();
}

void UIController::toShopPage(ShopPageType tab) {
    // Checked here as well as in openPage, because the tab would otherwise be overwritten before
    // openPage could refuse. With the shop open, a request for another tab leaves currentPageType
    // as it was.
    if (_currentState == SceneState::Shop) return;
    ShopUIController::Instance->currentPageType = tab;
    openPage(SceneState::Shop, "event_openShop");
}

void UIController::toMissionListing() {
    // Without an instance of the popup the request is dropped silently.
    if (auto* listing = MissionListingPopupController::Instance) listing->openPopup();
}

void UIController::toRssListing() {
    if (auto* listing = RssListingPopupController::Instance) listing->openPopup();
}

void UIController::redirectToBuilding(MapType map, BuildingType building, bool redirectToUpgrade,
                                      ManufactureType manufactureType) {
    OnRedirectBuilding(map, building, redirectToUpgrade, manufactureType);
    log::info("UIC - Redirect To: {0}     {1}", map, building);
}

void UIController::panToBuilding(MapType map, BuildingType building, engine::Action afterPan) {
    log::info("BP - UIController call pan");
    GameController::Instance->inspectArea(map, building, false, std::move(afterPan));
}

void UIController::loadMap(MapType map) {
    GameController::Instance->loadMap(map);
}

void UIController::readyAskForRate() {
    callAfter(1, &UIController::askForRating);
}

void UIController::askForRating() {
    RatingController::Instance->showRating(false);
}

void UIController::clickedShop(ShopPageType tab) {
    // The tutorial check sits in the click path only. Tutorial steps such as
    // tutorial_toShopVehicle call toShopPage without passing through here, so they can still open
    // the shop.
    if (!isInTutorial()) toShopPage(tab);
}

void UIController::ui_clickedShop_generic() {
    // The first match wins: if the daily shop needs a new date and a free fragment is waiting too,
    // the daily tab opens.
    if (DailyShopController::Instance->needAdvanceDate())
        clickedShop(ShopPageType::Daily);
    else if (FragPurchaseController::Instance->isAnyFreeFragAvailable())
        clickedShop(ShopPageType::Fragment);
    else
        clickedShop(ShopPageType::Vehicles);
}

void UIController::ui_clickedStorage() {
    if (!isInTutorial()) toStorage();
}

void UIController::ui_clickedVehiclesPage() {
    if (!isInTutorial()) toVehiclePage();
}

void UIController::ui_clickedMap() {
    if (!isInTutorial()) toMapPage();
}

void UIController::ui_clickedMissions() {
    log::info("UIC - clicked missions, in tutorial: {0}", isInTutorial());
    // Not held back by the tutorial, unlike the storage, vehicle and map buttons.
    // OnInspetorBuilding also ends here, so a check would keep buildings opened during the
    // tutorial from showing their page.
    toMissionPage();
}

void UIController::ui_clickedSettings() {
    if (!isInTutorial()) openPage(SceneState::Settings, "event_settingsPage");
}

void UIController::ui_clickedDebug() {
    if (engine::isDevelopment()) openPage(SceneState::Debug, "event_debugPage");
}

void UIController::ui_clickedPlayerLevelInfo_toggle() {
    if (!isInTutorial()) togglePlayerLevelInfo();
}

void UIController::ui_clicked_manufacture() {
    // The count is taken for MapType::Common, while the warehouse that opens is the one on the
    // current map. With nothing unlocked the button does nothing.
    if (ManufactureController::Instance->getUnlockManufacturesCount(MapType::Common) > 0)
        redirectToBuilding(MapsController::Instance->currentMap()->type, BuildingType::Warehouse);
}

void UIController::toggleIndicator() {
    using enum DisplayIndicatorMode;
    // Cycles Normal, Upgrade, None and back to Normal.
    updateIndicator(_currentDisplayIndicator == Normal ? Upgrade : _currentDisplayIndicator == Upgrade ? None : Normal);
}

void UIController::updateIndicator(DisplayIndicatorMode mode) {
    // Stored first, so that a subscriber of OnToggleIndicator reading getDisplayIndicatorMode gets
    // the new mode.
    _currentDisplayIndicator = mode;
    ownHud->showIndicatorMode(mode);
    OnToggleIndicator(mode);
}

void UIController::takeEvent_updateMainScene() {
    if (_currentState == SceneState::Game) return;
    setState(SceneState::Game);
    // These counters and the level are refreshed here and not in refreshMainScene, which also runs
    // while rewards may still be flying to them.
    updateCoins();
    updateDiamonds();
    updateKeys();
    updatePlayerLevel(false);
    refreshMainScene();
    log::info("UIC - update Main scene UI");
}

void UIController::takeEvent_updateMainSceneWithoutUpdateCurrency() {
    if (_currentState == SceneState::Game) return;
    setState(SceneState::Game);
    // While this is set, takeEvent_updatePlayerXP leaves the XP display alone, so it does not jump
    // ahead of the reward.
    _isClaimingRewards = true;
    refreshMainScene();
    log::info("UIC - update Main scene UI without update value");
}

// All that no reward is flying to.
void UIController::refreshMainScene() {
    updateBlueprint();
    updateResearch();
    updateTicket();
    updatePopulation();
    updateDrivers();
    setPlayerLevelInfo(false);
    uiOpen(false);
    // A popup that was opened over the page goes on covering the city.
    if (PopupUIController::Instance->isAnyPopupOpen()) uiOpen(true);
    storageFullChecking();
    shopDailyUpdateChecking();
    manufactureBtnChecking();
    PromotionUIController::Instance->promotionChecking(true);
    EventMissionUIController::Instance->eventMissionChecking();
    startRoutine(dailyAdsChecking());
    DailyRewardsUIController::Instance->dailyRewardsChecking();
    AchievementUIController::Instance->updateAchievementBtn();
}

engine::Routine UIController::dailyAdsChecking() {
    // The wait lets refreshMainScene finish its remaining checks before the daily ads are looked
    // at.
    co_await engine::seconds(0.1);
    DailyAdsUIController::Instance->dailyAdsChecking();
}

void UIController::takeEvent_leaveMainScene() {
    log::info("UIC - Leave main scene , UI open true");
    uiOpen(true);
}

void UIController::takeEvent_updatePlayerXP() {
    if (!_isClaimingRewards) updatePlayerXP(false);
}

void UIController::takeEvent_playBGM() {
    GameController::Instance->playBgm();
}

} // namespace haulton
