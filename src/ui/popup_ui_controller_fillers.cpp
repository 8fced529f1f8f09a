/*
 * Shows the popups whose content belongs to a component of their own. A method builds a PopupForm
 * from the popup's name, gives up if the form is empty, fetches the component with filler, hands
 * it the data and only then shows or enqueues the popup. Actions take one of two routes: they are
 * wired to buttons here, through onClick or closesAfter, or they are passed to the component
 * together with the data. No method keeps anything in the controller, so what a button needs later
 * has to travel inside its lambda.
 */
#include "features/views/achievement_popup_info.h"
#include "features/views/daily_rewards_popup_info.h"
#include "features/views/promotion_popup_get_info.h"
#include "features/views/promotion_popup_info.h"
#include "missions/views/popup_mission_completed.h"
#include "services/views/daily_ads_ui_popup_info.h"
#include "services/views/interstitial_ads_popup_info.h"
#include "ui/popup_form.h"
#include "ui/popup_ui_controller.h"
#include "vehicles/views/popup_decomposed_vehicle.h"
#include "world/views/popup_building_upgrade_controller.h"
#include "world/views/popup_buy_new_building_controller.h"

namespace haulton {

namespace log = engine::log;

void PopupUIController::showPopupDecomposedVehicle(const std::vector<FragmentAmount>& list_fragmentAmounts) {
    const PopupForm popup("uiPopup_decomposeVehicle", "Cant find target popup - decompose vehicle");
    if (!popup) return;
    popup.filler<PopupDecomposedVehicle>()->updatePopup(list_fragmentAmounts);
    popup->show();
}

void PopupUIController::showPopupPromotion(const PromotionalIAP& iap, Action confirmAction, Action cancelAction) {
    const PopupForm popup("uiPopup_promotion", "Cant find target popup - promotion");
    if (!popup) return;
    auto* info = popup.filler<PromotionPopupInfo>();
    // A missing component costs only the content: the popup is still shown and both buttons still
    // work. That is why the cancel handler tests info again before using it.
    if (info)
        info->updateInfo(iap);
    else
        log::warning("Dun have promotion popup info in popup");
    // It stays open while the purchase runs.
    popup.button(0).onClick([=] { engine::run(confirmAction); });
    // cancelAction runs first and disableInvoke after it, both before the popup closes, because
    // closing wraps the two as a single action. The component pointer is captured by value and is
    // used at the press, long after this method has returned.
    popup.button(1).onClick(popup.closing([=] {
        engine::run(cancelAction);
        if (info) info->disableInvoke();
    }));
    popup.show();
}

void PopupUIController::showPopupPromotionGet(const PromotionalIAP& iap) {
    const PopupForm popup("uiPopup_promotionGet", "Cant find target popup - promotion Get");
    if (!popup) return;
    popup.filler<PromotionPopupGetInfo>()->updateInfo(iap);
    popup.show();
}

void PopupUIController::showPopupDailyAdsMission() {
    const PopupForm popup("uiPopup_dailyAdsMission", "Cant find target popup - daily ads Mission");
    if (!popup) return;
    popup.filler<DailyAdsUIPopupInfo>()->updateInfo(*popup);
    popup.enqueue();
}

void PopupUIController::showPopupDailyRewards() {
    const PopupForm popup("uiPopup_dailyRewards", "Cant find target popup - daily Rewards");
    if (!popup) return;
    popup.filler<DailyRewardsPopupInfo>()->updateInfo(*popup);
    popup.enqueue();
}

void PopupUIController::showPopupInterstitialAds(CurrencyAmount currentAmount, ProductType productType,
                                                 int productAmount, Action confirmAction) {
    const PopupForm popup("uiPopup_interstitialAds", "Cant find target popup - Interstitial Ads");
    if (!popup) return;
    auto* info = popup.filler<InterstitialAdsPopupInfo>();
    if (!info) return log::warning("May not happen, cant find  Interstitial Ads popup info");
    // The component receives confirmAction itself; no button is wired here. Without the component
    // nothing could run the action, so the popup is not shown at all in that case.
    info->updateInfo(currentAmount, productType, productAmount, std::move(confirmAction));
    popup.show();
}

void PopupUIController::showPopupBuyNewBuilding(const BuildingData& buildingData, Action positive, Action negative) {
    const PopupForm popup("popup_buyNewBuilding", "Cant find target popup - buy New Building ");
    if (!popup) return;
    popup.filler<PopupBuyNewBuildingController>()->updatePopupInfo(*popup, buildingData);
    popup.closesAfter({std::move(positive), std::move(negative)});
    popup.show();
}

void PopupUIController::showPopupAchievement() {
    const PopupForm popup("popup_achievement", "Cant find target popup - Achievement ");
    if (!popup) return;
    popup.filler<AchievementPopupInfo>()->updatePopup();
    // The single empty entry stands for a button that closes the popup and does nothing else.
    popup.closesAfter({nullptr});
    popup.show();
}

void PopupUIController::showPopupBuildingUpgraded(const BuildingUpgrade& upgrade, const BuildingData& data,
                                                  Action closeAction) {
    const PopupForm popup("uiPopup_buildingUpgraded", "Cant find target popup - building upgraded");
    if (!popup) return;
    auto* content = popup.filler<PopupBuildingUpgradeController>();
    if (!content) return log::warning("Cant find popup building upgraded controller");
    // The component gets one callable that runs closeAction and then closes the popup, so it needs
    // to know nothing about either. An empty closeAction is allowed: the inner function returns
    // early and the closing still follows.
    content->updateInfo(upgrade, data, popup.closing([=] {
        log::info("ready close action");
        if (!closeAction) return;
        log::info("close action");
        closeAction();
    }));
    popup.enqueue();
}

void PopupUIController::showPopupMissionCompleted(int exp, const std::vector<CurrencyAmount>& currencies,
                                                  Action closeAction) {
    const PopupForm popup("uiPopup_missionCompleted", "Cant find target popup - missionCompleted");
    if (!popup) return;
    auto* content = popup.filler<PopupMissionCompleted>();
    if (!content) return log::warning("Cant Find popup mission Completed ui controller");
    content->updatePopup(exp, currencies, popup.closing(std::move(closeAction)));
    // The flag is read while the popup is being prepared, so changing it later does not affect a
    // popup that is already waiting or on screen. The subscription is made before enqueue, so that
    // the end of the show animation cannot be missed.
    if (autoCloseMissionComplete) popup->OnShowFinished.subscribe(&*popup, popup.closing(nullptr));
    popup.enqueue();
}

} // namespace haulton
