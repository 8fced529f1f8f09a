/*
 * Keeps the HUD's offer buttons in step with the unlocked offers and opens offer popups, by click
 * or unasked. promotionChecking shows a button for each unlocked offer; a button counts its own
 * time down and raises a shared event on expiry, which makes the controller check the list again.
 * Both ways of opening lead to clicked_promotion, whose popup is given buy as its action. Offers
 * are held and compared by address, so they have to stay in place while the game runs.
 */
#include "features/views/promotion_ui_controller.h"

#include "engine/assets/data_folder.h"
#include "engine/base/numbers.h"
#include "features/promotion_ui_profile.h"
#include "features/promotional_iap_controller.h"
#include "features/views/daily_rewards_ui_controller.h"
#include "ui/popup_ui_controller.h"
#include "ui/ui_controller.h"
#include "ui/views/hud.h"

namespace haulton {
namespace {

constexpr float TileWidth = 176, TileHeight = 144;

PromotionalIAPController& offers() {
    return *PromotionalIAPController::Instance;
}

void buy(const PromotionalIAP& offer) {
    PopupUIController& popups = *PopupUIController::Instance;
    // Checked again at purchase time, since the offer may have run out while its popup was open.
    // An expired offer and a refused purchase both end in the same notice.
    if (offers().getRemainingTime(offer.productID())) {
        popups.showConnecting();
        if (offers().buyPromoIAP(offer.productID())) return;
        popups.hideConnecting();
    }
    popups.showPopupNotice("warning2", "promotionExpired");
}

} // namespace

void PromotionUIBtn::build(ui::Builder& b) {
    const auto open = [this] { PromotionUIController::Instance->clicked_promotion(*_currentPormotionalIAP); };
    button = b.tile("btn_offer", "", "empty", open).size(TileWidth, TileHeight).with([&] {
        tmp_discount = b.chip("tmp_discount", theme::Red).at(ui::anchor::TopLeft, -theme::GapSmall);
    });
    button->setStyle({theme::Tile.skin.filled(theme::PaleGold).bordered(theme::Orange, 4), theme::Ink, false});
}

void PromotionUIBtn::updateInfo(const PromotionalIAP& offer) {
    _currentPormotionalIAP = &offer;
    const PromotionUIProfile* look = PromotionUIController::getPromotionUIProfile(offer.productID());
    // Without a profile the icon and discount are left alone and no countdown is started here,
    // though a click still opens the offer.
    if (!look) return engine::log::warning("No product id info: {0}", offer.productID());
    button->setIcon(look->spr_thumbnailIcon);
    tmp_discount->text->setText(fmt::format("-{0}%", offer.offPercentage));
    callEvery(0, 1, &PromotionUIBtn::updateTime);
}

void PromotionUIBtn::updateTime() {
    const auto left = offers().getRemainingTime(_currentPormotionalIAP->productID());
    if (!left) return OnPromotionBtnExpired();
    UIController::updateTime(engine::toInt(left->totalSeconds()), *button->caption, {}, true);
}

void PromotionUIController::onCreate() {
    list_promotionBtn.in(UIController::Instance->hud().offerButtons);
}

void PromotionUIController::onEnable() {
    // Passes false, so an offer running out refreshes the buttons without opening another popup.
    listen(PromotionUIBtn::OnPromotionBtnExpired, [this] { promotionChecking(false); });
}

const PromotionUIProfile* PromotionUIController::getPromotionUIProfile(const std::string& productID) {
    return engine::findBy(engine::table<PromotionUIProfile>(), &PromotionUIProfile::productID, productID);
}

void PromotionUIController::promotionChecking(bool autoOpenPopup) {
    const bool mayOpen =
        autoOpenPopup && DailyRewardsUIController::Instance->isAutoShowed() && !UIController::Instance->isInTutorial();
    list_promotionBtn.show(offers().getUnlockedIAPs(), [&](PromotionUIBtn& button, const PromotionalIAP* offer) {
        engine::log::info("{0}", offer->productID());
        button.updateInfo(*offer);
        if (mayOpen && !engine::contains(list_showedIAP, offer)) openByItself(*offer);
    });
}

void PromotionUIController::openByItself(const PromotionalIAP& offer) {
    // Recorded before the popup opens, so that another check in the meantime does not request it
    // twice. The callback looks at the time again, because the offer may have expired by then.
    engine::addOnce(list_showedIAP, &offer);
    PopupUIController::Instance->openByItself("uiPopup_promotion " + offer.productID(), [&offer] {
        if (offers().getRemainingTime(offer.productID())) PromotionUIController::Instance->clicked_promotion(offer);
    });
}

void PromotionUIController::clicked_promotion(const PromotionalIAP& offer) {
    PopupUIController::Instance->showPopupPromotion(offer, [&offer] { buy(offer); });
    // An offer opened by hand counts as shown too and will not open by itself later.
    engine::addOnce(list_showedIAP, &offer);
}

} // namespace haulton
