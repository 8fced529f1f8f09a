/*
 * Shows the contents of an offer and, on the confirm button, flies coins, diamonds and vehicles
 * towards their HUD targets. updateInfo has to come before a click, as it fills the list and
 * stores the offer that closePopup reads. A click either starts flights, whose landing closes the
 * popup, or closes it at once when nothing flies.
 */
#include "features/views/promotion_popup_get_info.h"

#include "features/promotional_iap.h"
#include "features/views/promotion_get_indicator.h"
#include "services/app_audio_controller.h"
#include "ui/effect_ui_controller.h"
#include "ui/ui_controller.h"
#include "ui/views/dialog.h"

namespace haulton {

void PromotionPopupGetInfo::build(ui::Builder& b) {
    b.frame({.title = "offer_thanks", .color = theme::Orange}, [&] {
        list_promotionIndicator.in(b.scroll("list").gap(theme::GapSmall));
        uiBtn_confirm = dialog::button(b, "btn_collect", theme::Go, "collect").hug();
    });
    uiBtn_confirm->onClick([this] { ui_clicked(); });
}

void PromotionPopupGetInfo::updateInfo(const PromotionalIAP& offer) {
    // Only the address is kept, so the offer must outlive the popup's use of it.
    _currentPromotion = &offer;
    PromotionGetIndicator::showContents(list_promotionIndicator, offer);
    AppAudioController::playSFX("result_vehicle");
}

void PromotionPopupGetInfo::ui_clicked() {
    uiBtn_confirm->setEnabled(false);
    // Flights start only in the Game state. The |= runs showVFX for every row, where a
    // short-circuiting || would stop at the first flight: an offer with coins and diamonds
    // launches both.
    bool isFlying = false;
    if (UIController::Instance->getCurrentState() == SceneState::Game)
        for (const PromotionGetIndicator* indicator : list_promotionIndicator) isFlying |= showVFX(*indicator);
    if (!isFlying) closePopup();
}

bool PromotionPopupGetInfo::showVFX(const PromotionGetIndicator& indicator) {
    const UIController& shell = *UIController::Instance;
    EffectUIController& effects = *EffectUIController::Instance;
    engine::Node* from = &indicator.img_icon->node();
    // The handle lets the callback outlive this popup: it does nothing if the popup is gone when a
    // flight lands.
    const auto landed = [self = engine::Handle<PromotionPopupGetInfo>(this)] {
        if (self) self->closePopup();
    };
    const auto fly = [&](CurrencyType type) {
        return effects.showGetCurrencyEff(type, from, shell.getCurrencyRT(type), shell.getCurrencyCollectEff(type),
                                          landed);
    };
    switch (indicator.type) {
    case PromotionPurchaseType::Coins: return fly(CurrencyType::Coin);
    case PromotionPurchaseType::Diamonds: return fly(CurrencyType::Diamond);
    case PromotionPurchaseType::Vehicle:
        return effects.showGetEff(from, shell.rt_vehicleIcon, shell.go_vehicleEff, landed);
    default: return false;
    }
}

// All flights land together, and the counters that nothing flew to catch up with them.
void PromotionPopupGetInfo::closePopup() {
    for (const CurrencyAmount& currency : _currentPromotion->currencies)
        UIController::Instance->updateCurrency(currency.type);
    node().get<ui::Popup>()->hide();
}

} // namespace haulton
