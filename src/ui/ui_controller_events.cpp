/*
 * Turns events from the game, the store and the popups into pages, popups and HUD updates.
 * subscribeToGame, called from onStart, connects the handlers, and from then on the control comes
 * from outside. A handler that leads to a page fills that page first and then navigates, while the
 * others open a popup or refresh counters. Several handlers read _currentState to learn where the
 * player is, so the point at which it changes matters, above all for draw results.
 */
#include "core/game_controller.h"
#include "core/platform_info.h"
#include "economy/views/factory_page_ui_controller.h"
#include "features/frag_purchase_controller.h"
#include "features/promotional_iap_controller.h"
#include "features/views/promotion_popup_info.h"
#include "features/views/shop_ui_controller.h"
#include "missions/building_missions_controller.h"
#include "missions/event_missions_controller.h"
#include "missions/views/event_mission_popup_info.h"
#include "missions/views/event_mission_ui_controller.h"
#include "missions/views/mission_page_ui_controller.h"
#include "services/iap_controller.h"
#include "services/views/interstitial_ads_popup_info.h"
#include "tutorial/views/tutorial_ui_controller.h"
#include "ui/popup_ui_controller.h"
#include "ui/ui_controller.h"
#include "ui/ui_sprite_container.h"
#include "vehicles/drivers_controller.h"
#include "vehicles/rewards_vehicle_module.h"
#include "vehicles/vehicle_draw_controller.h"
#include "vehicles/vehicles_controller.h"
#include "vehicles/views/draw_vehicles_result_ui_controller.h"
#include "vehicles/views/driver_progress_ui_controller.h"
#include "world/buildings_controller.h"
#include "world/maps_controller.h"

namespace haulton {

namespace log = engine::log;

namespace {

// Looks the instance up on each call and dereferences it unchecked, so the popup controller must
// exist before any handler here runs.
PopupUIController& popups() {
    return *PopupUIController::Instance;
}

} // namespace

void UIController::subscribeToGame() {
    GameController::OnInspectBuilding.subscribe(this, &UIController::OnInspetorBuilding);
    GameController::OnClaimedLevelUnlocks.subscribe(this, &UIController::onClaimedLevelUnlocks);
    DriverProgressUIController::OnDriverPageVehicleComplete.subscribe(this, &UIController::onDriverPageVehicleComplete);
    // No countdown runs while a load waits, yet a delivery that ends then frees its driver.
    VehiclesController::OnSubVehicleJobTimeReached.subscribe(this, [this] {
        if (!_needUpdateDriverStatus) callAfter(0.5, &UIController::updateDrivers);
    });
    DriversController::OnOwnedDriversChanged.subscribe(this, &UIController::updateDrivers);
    VehicleDrawController::OnVehicleDrawn.subscribe(this, &UIController::onVehicleDrawn);
    PopupUIController::OnUIOpen.subscribe(this, &UIController::onUIOpen);
    PopupUIController::OnRedirect.subscribe(this, &UIController::onRedirect);
    PopupUIController::OnLevelupOpen.subscribe(this, &UIController::onlevelupOpen);
    FragPurchaseController::OnFragObtained.subscribe(this, &UIController::onFragObtained);
    // Going through the Transition state takes the controller out of Game, so when the main view
    // returns after the load, takeEvent_updateMainScene passes its guard and refreshes the HUD.
    MapsController::OnMapLoadStarted.subscribe(this, [this] { transitionScene(); });
    // At once, because the main view ends any inspection, and whoever asked for the map may begin one next.
    MapsController::OnMapLoaded.subscribe(this, [this] { sendEvent("event_transition_finish"); });
    BuildingMissionsController::OnMissionRewardsClaimed.subscribe(this, &UIController::onMissionRewardsClaimed);
    // The event's bool is dropped, as onPurchaseSuccess works from the purchase info alone.
    IAPController::OnPurchaseSuccess.subscribe(this, [this](const auto& info, bool) { onPurchaseSuccess(info); });
    IAPController::OnPurchaseCancel.subscribe(this, [this] { onPurchaseCancel(); });
    IAPController::OnPurchaseFail.subscribe(this, [this] { onPuchaseFail(); });
    // A deferred purchase has neither succeeded nor failed yet, so only the connecting display
    // goes away and no notice is shown.
    IAPController::OnPurchaseDeferred.subscribe(this, [] { popups().hideConnecting(); });
    TutorialUIController::OnTutorialStepUIStart.subscribe(this, &UIController::onTutorialStepUIStarted);
    TutorialUIController::OnTutorialNeedPinned.subscribe(this, &UIController::onTutorialNeedPinned);
    RewardsVehicleModule::OnRewardsClaimed.subscribe(this, &UIController::onRewardsClaimed);
}

void UIController::OnInspetorBuilding(const BuildingData& data, const BuildingProfile& profile, bool redirectToUpgrade,
                                      ManufactureType manufactureType) {
    log::info("UIC - on inspector building clicked");
    // Ownership is tested before the function type, so a special building that is not bought yet
    // is offered for sale and does not open.
    if (!BuildingsController::Instance->isBuildingBought(data.mapType, data.bulidingType)) return offerBuilding(data);
    if (profile.functionType == BulidingFunctionType::Special)
        return openSpecialBuilding(profile.type, manufactureType);
    // The page is filled before it is shown. If the Mission page is already open, openPage returns
    // early, but the new building's content has been put in by then.
    MissionPageUIController::Instance->updateMissionPage(data, profile, redirectToUpgrade);
    ui_clickedMissions();
}

void UIController::offerBuilding(const BuildingData& data) {
    // The map and type are copied into the callback because data is only a reference, and the
    // player may press the button long after this call has returned.
    popups().showPopupBuyNewBuilding(data, [this, map = data.mapType, type = data.bulidingType] {
        BuildingsController& buildings = *BuildingsController::Instance;
        // Asked when the button is pressed, not when the popup opens, so coins gained or spent in
        // between are counted.
        if (buildings.hasEnoughCurrencyToBuy(map, type)) {
            buildings.buyBuilding(map, type);
            // The HUD does not poll, so the purchase has to refresh both the coins and the
            // population itself.
            updateCoins();
            updatePopulation();
        } else {
            popups().showPopupCurrencyDoubleBtn("notEnough", UISpriteContainer::Instance->spr_coins,
                                                std::to_string(buildings.getCurrencyToBuy(map, type)), "shop",
                                                [this] { redirectToShopCoin(); });
        }
    });
}

// A branch that opens something returns at once; the others log and fall through to the cancel at
// the end. A warehouse with nothing unlocked, for example, logs a warning and then releases the
// inspection.
void UIController::openSpecialBuilding(BuildingType building, ManufactureType manufactureType) {
    if (building == BuildingType::TrainStation) {
        // The level is checked against Map1, whichever map the inspected station stands on.
        if (EventMissionsController::Instance->isRequiredLvReached(MapType::Map1, "1"))
            return EventMissionPopupInfo::Instance->showPopupEventMission();
        log::warning("UIC -Not enough lv to open event mission");
    } else if (building == BuildingType::Warehouse) {
        if (FactoryPageUIController::Instance->isUnlockedManufacture(building)) {
            // The building and the wanted manufacture type go to the page before toFactory shows
            // it, as toFactory carries no arguments.
            FactoryPageUIController::Instance->updateFactoryPage(building, manufactureType);
            return toFactory();
        }
        log::warning("UIC -Nothing unlock yet");
    } else {
        log::info("UIC -may not happen, calling a special type, but not using it: {0}", building);
    }
    // Nothing opened, so nothing will close and let the camera go.
    GameController::Instance->cancelInspect();
}

// False in a state that has no event of its own.
bool UIController::sendDrawResultEvent() {
    // An open page shows the new result next, and still leads back to where the player came from.
    if (DrawVehiclesResultUIController::Instance->isOpening()) return true;
    // The event names the page the player came from, so this must run while _currentState still
    // holds that page.
    switch (_currentState) {
    case SceneState::Shop: sendEvent("event_drawResultPage_fromShopPage"); return true;
    case SceneState::Vehicles: sendEvent("event_drawResultPage_fromVehiclePage"); return true;
    case SceneState::Game: sendEvent("event_drawResultPage_fromGameScene"); return true;
    default: return false;
    }
}

void UIController::onVehicleDrawn(const VehicleProfile& profile, VehicleDrawSource source,
                                  const VehicleDrawProfile* drawProfile) {
    // A vehicle from this source gets no result page, and neither the state nor the navigation
    // changes.
    if (source == VehicleDrawSource::PromoIAP) return;
    DrawVehiclesResultUIController::Instance->updateDrawResult(profile, source, drawProfile);
    // Comes before setState, because sendDrawResultEvent chooses by the old state. A draw in the
    // shop sends the fromShopPage event and only then becomes DrawResult. With the order reversed,
    // the switch would reach its default and the way back to the shop would be lost.
    if (!sendDrawResultEvent()) sendEvent("event_drawResultPage_fromOthers");
    setState(SceneState::DrawResult);
    if (source == VehicleDrawSource::Code) popups().showToast("qr_rewards");
}

void UIController::onFragObtained(const std::string& id, int amount, const FragPurchase& fragPurchase) {
    DrawVehiclesResultUIController::Instance->updateDrawFragResult(id, amount, fragPurchase);
    // The state is not touched here, so during a fragment result opened from the shop it still
    // reads Shop. The return value is ignored: in a state without its own event, only the content
    // of the result page is updated.
    sendDrawResultEvent();
}

void UIController::onPurchaseSuccess(const InAppPurchaseInfo& info) {
    switch (info.purchasedPointType) {
    case IAPCurrencyType::Coin: showPurchasedCurrency(CurrencyType::Coin, info.amount); break;
    case IAPCurrencyType::PCoin: showPurchasedCurrency(CurrencyType::Diamond, info.amount); break;
    case IAPCurrencyType::Package:
        // The offer is looked up by product identifier, and null means the package belongs to no
        // known offer. That case is only logged.
        if (const PromotionalIAP* offer = PromotionalIAPController::Instance->getPromoIAP(info.productIdentifier)) {
            popups().showPopupPromotionGet(*offer);
            // The offer's own popup may not exist at this moment, hence the null check before
            // closing it.
            if (auto* offerPopup = PromotionPopupInfo::Instance) offerPopup->closePopup();
        } else {
            log::warning("UIC - Package is no offer: {0}", info.productIdentifier);
        }
        break;
    default: log::warning("UIC - No purchase type: {0}", info.purchasedPointType);
    }
    // Reached from each case, the unknown type included, so the connecting display cannot stay up
    // after a successful purchase.
    popups().hideConnecting();
}

void UIController::showPurchasedCurrency(CurrencyType type, int amount) {
    ShopUIController* shop = ShopUIController::Instance;
    const bool isCoins = type == CurrencyType::Coin;
    // Both stay null outside the shop and the main view, where this method has no counter to aim
    // at; the popup then receives null for target and effect.
    engine::Node *target = nullptr, *effect = nullptr;
    if (_currentState == SceneState::Shop) {
        target = isCoins ? shop->rt_coins : shop->rt_diamonds;
        effect = isCoins ? shop->eff_coins : shop->eff_diamonds;
    } else if (_currentState == SceneState::Game) {
        target = getCurrencyRT(type);
        effect = getCurrencyCollectEff(type);
    }
    popups().showPopupGetCurrency("success", std::to_string(amount), type, target, effect, [=, this] {
        // The state is read again when the callback runs, since the player may have moved on.
        // Coins bought in the shop but collected on the main view update the HUD counter and not
        // the shop's.
        if (_currentState == SceneState::Game) updateCurrency(type);
        if (_currentState == SceneState::Shop) isCoins ? shop->updateCoins() : shop->updateDiamonds();
    });
}

void UIController::onPuchaseFail() {
    // A cancelled purchase arrives here too, through onPurchaseCancel, and shows the same notice.
    popups().showPopupNotice("warning2", "purchaseFail");
    popups().hideConnecting();
}

void UIController::showAds(const std::string& reason) {
    log::info("UIC - ******Show Ads: {0}", reason);
    // Only announces the request. The outcome comes back separately through reportAdsClose, which
    // decides by the reason.
    OnClickedAds(reason);
}

void UIController::reportAdsClose(std::string_view reason, AdResult result) {
    log::info("UIC - ****Report ads close: {0}  {1}", reason, result);
    if (result == AdResult::Success) {
        ShopUIController& shop = *ShopUIController::Instance;
        // The tab alone is not enough, because currentPageType can still name Drivers while
        // another page is open.
        const bool showsDrivers = _currentState == SceneState::Shop && shop.currentPageType == ShopPageType::Drivers;
        if (reason == GameController::AdReason_Driver && showsDrivers) shop.updateDriverPage(true);
    } else if (reason != GameController::ADReason_Sponsor) {
        popups().showPopupNotice("warning2", "noAds");
    } else if (auto* offer = InterstitialAdsPopupInfo::Instance) {
        offer->closePopup();
    } else {
        log::warning("UIC - Didnt open 5s popup, but called ads by that");
    }
}

void UIController::onClaimedLevelUnlocks(const LevelUnlock& unlock) {
    // Only opens the popup. The HUD catches up in onlevelupOpen once the popup reports that it has
    // closed.
    popups().showPopupLevelUp(unlock);
}

void UIController::onlevelupOpen(bool open) {
    if (open) return;
    // Event missions depend on the level, as openSpecialBuilding shows, so a new level can make
    // them available.
    EventMissionUIController::Instance->eventMissionChecking();
    // A level may have brought a driver or a house.
    updateDrivers();
    updatePopulation();
}

void UIController::onMissionRewardsClaimed(int exp, const std::vector<CurrencyAmount>& currencies) {
    log::info("UIC - On Mission reward claimed - UI Controller");
    popups().showPopupMissionCompleted(exp, currencies);
}

void UIController::onRewardsClaimed(bool ad, CurrencyAmount currencyAmount, ProductType productType,
                                    int productAmount) {
    popups().showPopupGetVehicleReward(ad, currencyAmount, productType, productAmount);
}

void UIController::onUIOpen(bool open) {
    // On any other page the city is covered anyway, so a popup there changes nothing for it.
    if (_currentState != SceneState::Game) return;
    log::info("UIC -Popup set UI open: {0}", open);
    // The popup's own flag is logged but not passed on, because closing one popup need not uncover
    // the city. If a second one is still open, open is false here while reportCityCover reports
    // true.
    reportCityCover();
}

void UIController::onRedirect(MapType map, BuildingType building, bool redirectToUpgrade,
                              ManufactureType manufactureType) {
    redirectToBuilding(map, building, redirectToUpgrade, manufactureType);
}

} // namespace haulton
