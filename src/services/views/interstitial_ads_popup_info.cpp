/*
 * Offers the player one gift, either a product or an amount of currency, for watching an ad.
 * updateInfo needs the widgets that build creates, and it stores both the gift and the action that
 * a tap passes to lockDuringAd. When InterstitialController reports the rewards as claimed, the
 * stored gift decides which effect flies to the HUD, and the popup closes.
 */
#include "services/views/interstitial_ads_popup_info.h"

#include "economy/products_controller.h"
#include "services/interstitial_controller.h"
#include "ui/effect_ui_controller.h"
#include "ui/ui_controller.h"
#include "ui/ui_sprite_container.h"
#include "ui/views/ad_lock.h"
#include "ui/views/dialog.h"

namespace haulton {

void InterstitialAdsPopupInfo::onEnable() {
    listen(InterstitialController::OnRewardsClaimed, [this] { showVFX(); });
}

void InterstitialAdsPopupInfo::build(ui::Builder& b) {
    const ui::Frame frame = b.frame({.title = "sponsor_title", .color = theme::Orange}, [&] {
        b.box().gap(0).column([&] {
            img_rewardsIcon = dialog::prize(b);
            tmp_amount = b.text("tmp_amount", theme::Huge);
        });
        dialog::message(b, "sponsor_message");
        dialog::buttons(b, [&] {
            dialog::button(b, "btn_close", theme::Plain, "sponsor_decline")->onClick([this] { closePopup(); });
            uiBtn_ads =
                dialog::button(b, "btn_watchAd", theme::Offer, "watch").sprite(UISpriteContainer::Instance->spr_ad);
            uiBtn_ads->onClick([this] { ui_clicked(); });
        });
    });
    panel = frame.panel;
}

void InterstitialAdsPopupInfo::updateInfo(CurrencyAmount currencyAmount, ProductType productType, int productAmount,
                                          engine::Action confirmAction) {
    _currencyAmount = currencyAmount;
    _productType = productType;
    clickedAction = std::move(confirmAction);
    // Undoes the disabling in ui_clicked, so that a popup filled with a new offer can be tapped
    // again.
    uiBtn_ads->setEnabled(true);
    const bool isProduct = productType != ProductType::None;
    // The icon and the number follow the same choice. With a product and a productAmount of 3 the
    // text is "x3", whatever currencyAmount holds.
    img_rewardsIcon->setSprite(isProduct ? ProductsController::Instance->getProductProfile(productType)->icon
                                         : UISpriteContainer::Instance->getCurrencyIcon(currencyAmount.type));
    tmp_amount->setText(fmt::format("x{0}", isProduct ? productAmount : currencyAmount.amount));
}

void InterstitialAdsPopupInfo::ui_clicked() {
    if (!clickedAction) return engine::log::warning("May not happen, No target action");
    // Turned off before the action is handed over, so that a second tap cannot run it twice.
    uiBtn_ads->setEnabled(false);
    lockDuringAd(*panel, clickedAction);
}

void InterstitialAdsPopupInfo::showVFX() {
    const UIController& shell = *UIController::Instance;
    auto& effects = *EffectUIController::Instance;
    engine::Node* const from = &img_rewardsIcon->node();
    if (_productType != ProductType::None) {
        engine::log::info("Show product vfx");
        effects.showGetEff(from, shell.rt_storageIcon, shell.go_storageEff, {});
    } else {
        engine::log::info("Show non product vfx");
        const CurrencyType type = _currencyAmount.type;
        // Holds a copy of the type and no reference to this popup, since the effect may call it
        // after this method has returned.
        const auto count = [type] { UIController::Instance->updateCurrency(type); };
        // A false result means that no effect will call count, so it is called here; otherwise the
        // HUD would keep showing the old amount.
        if (!effects.showGetCurrencyEff(type, from, shell.getCurrencyRT(type), shell.getCurrencyCollectEff(type),
                                        count))
            count();
    }
    closePopup();
}

} // namespace haulton
