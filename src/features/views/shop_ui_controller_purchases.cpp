/*
 * Carries out what a tap on a card asks for. Most handlers first check whether the price can be
 * paid, then either refuse with a popup and a sound or hand the purchase to the controller that
 * owns it. Purchases that may begin with an ad go through lockedWhile. Counters are refreshed
 * afterwards, directly or from a popup's callback, and a daily purchase comes back through
 * onDailyShopProductPurchased. The tutorial's steps use the same controllers but skip some of the
 * questions and checks.
 */
#include "features/views/shop_ui_controller.h"

#include "core/game_controller.h"
#include "features/daily_shop_controller.h"
#include "features/frag_purchase_controller.h"
#include "features/shop_controller.h"
#include "features/views/shop_cards.h"
#include "platform/services.h"
#include "services/app_audio_controller.h"
#include "services/iap_controller.h"
#include "services/views/qr_reader.h"
#include "ui/popup_ui_controller.h"
#include "ui/ui_sprite_container.h"
#include "ui/views/ad_lock.h"
#include "ui/views/prices.h"
#include "vehicles/vehicle_draw_controller.h"

namespace haulton {

namespace log = engine::log;

namespace {

constexpr int TutorialKeys = 300;

PopupUIController& popups() {
    return *PopupUIController::Instance;
}

engine::Sprite iconOf(CurrencyType type) {
    return UISpriteContainer::Instance->getCurrencyIcon(type);
}

} // namespace

// Callers pass a purchase that captures their locals by reference, so it has to be run before this
// returns. The second action is moved along and may run later, so it must not refer to a caller's
// locals. The panel is set by build, which must have run.
void ShopUIController::lockedWhile(const engine::Action& purchase, engine::Action afterwards) {
    lockDuringAd(*panel, purchase, std::move(afterwards));
}

// A price in another currency, such as keys, gets the sound without a popup.
void ShopUIController::refuse(CurrencyAmount price) {
    if (price.type == CurrencyType::AD)
        popups().showPopupNotice("warning2", "noAds");
    else if (price.type == CurrencyType::Diamond)
        showNotEnough(price, [this] { redirectToDiamond(); });
    else if (price.type == CurrencyType::Coin)
        showNotEnough(price, [this] { redirectToCoin(); });
    AppAudioController::playSFX("warning");
}

void ShopUIController::clickedBuyDaily(const DailyShopProduct& product) {
    if (!DailyShopController::Instance->hasEnoughCurrency(product)) return refuse(product.price);
    lockedWhile([&] { DailyShopController::Instance->buyProduct(product); });
}

void ShopUIController::onDailyShopProductPurchased(const DailyShopProduct& product) {
    updateTopBar();
    // Refreshes the cards in place instead of filling the list again, so they keep their order.
    // Before the page is first shown the list is empty and nothing happens.
    for (ShopUIPageDailyBtn* card : list_dailyBtn) card->updateInfo();
    // Packs and trucks are shown by the page that opens them.
    if (product.type != DailyShopProductType::Frag || !isOpened()) return;
    popups().showPopupGetFragment("success", std::to_string(product.amount), product.rankAs<FragmentRank>(), nullptr,
                                  nullptr, [this] {
                                      log::info("******** update daily page*********");
                                      // Fills the page again half a second after the popup's
                                      // callback, without scrolling back or rising.
                                      callAfter(0.5, &ShopUIController::boughtDailyUpdate);
                                  });
}

void ShopUIController::clickedIAP(const std::string& productID) {
    // Listeners hear of the tap before the purchase starts, whatever its outcome.
    OnClickedIAP(productID);
    GameController::Instance->buyIAP(productID);
    // A purchase refused at once has had its outcome, and its popup, already.
    if (IAPController::Instance->isAwaiting(productID)) popups().showConnecting();
}

void ShopUIController::convertCoin(const CurrencyConversion& conversion) {
    // Copies, because the popup's callback below needs the reward after this method has returned.
    const CurrencyAmount from = conversion.from, to = conversion.to;
    if (!GameController::Instance->hasEnoughCurrency(from.amount, from.type)) {
        // Leads to the diamonds whatever the missing currency is, unlike refuse(), which sends a
        // lack of coins to the coin page.
        showNotEnough(from, [this] { redirectToDiamond(); });
        return AppAudioController::playSFX("warning");
    }
    ShopController::Instance->convertCurrency(conversion.tier);
    // What was paid leaves its counter at once, while what was gained is shown only when the popup
    // calls back. Trading diamonds for coins thus lowers the diamonds now and raises the coins
    // when they land.
    updateCurrency(from.type);
    updateCoinPage(false);

    engine::Node* target = getEffTargetPos(to.type);
    engine::Node* effect = getCollectEff(to.type);
    if (target && effect)
        popups().showPopupGetCurrency("congrat", std::to_string(to.amount), to.type, target, effect,
                                      [this, to] { updateCurrency(to.type); });
}

void ShopUIController::clickedDrawVehicle(const VehicleDrawProfile& profile) {
    const auto [currency, amount] = profile.currencyAmount;
    const bool isAmount = currency == CurrencyType::Key || currency == CurrencyType::Diamond;
    // Only keys and diamonds show a number; with another currency, such as AD, the text stays
    // empty beside the icon.
    const std::string price =
        isAmount ? amountText(amount, VehicleDrawController::Instance->hasEnoughCurrency(profile)) : "";
    // The question appears even when the price cannot be paid, since drawVehicle decides that
    // after the player agrees. The callback keeps a reference to the profile, which must therefore
    // outlive the popup.
    popups().showPopupAskForDraw("draw_question", iconOf(currency), price, "draw",
                                 [this, &profile] { drawVehicle(profile); });
}

void ShopUIController::drawVehicle(const VehicleDrawProfile& profile) {
    if (VehicleDrawController::Instance->hasEnoughCurrency(profile)) {
        VehicleDrawController::Instance->draw(profile, VehicleDrawSource::Box, false);
        // The address is kept, not a copy, so the profile has to live on after the draw.
        currentDrawVehicleProfile = &profile;
        updateTopBar();
        return AppAudioController::playSFX("draw_vehicle");
    }
    const auto [currency, amount] = profile.currencyAmount;
    // Keys get a plain notice and diamonds a way to their page. Other currencies return before the
    // warning sound.
    if (currency == CurrencyType::Key)
        popups().showPopupNoticeWithIcon("notEnoughKey", amountText(amount, false), iconOf(currency));
    else if (currency == CurrencyType::Diamond)
        popups().showPopupCurrencyDoubleBtn("warning", iconOf(currency), amountText(amount, false), "shop",
                                            [this] { redirectToDiamond(); });
    else
        return;
    AppAudioController::playSFX("warning");
}

void ShopUIController::drawFragment(const FragPurchase& pack) {
    if (!FragPurchaseController::Instance->hasEnoughCurrencyToPurchase(pack.ID)) {
        // Only a diamond price is expected to fall short here. Another currency is logged, and the
        // player sees nothing.
        if (pack.price_currency.type != CurrencyType::Diamond) return log::warning("May not happen");
        return refuse(pack.price_currency);
    }
    lockedWhile([&] { FragPurchaseController::Instance->purchase(pack.ID, false); });
    AppAudioController::playSFX("draw_frag");
}

void ShopUIController::clickedQR() {
    QRReader::Instance->startReader();
}

void ShopUIController::ui_clicked_onlineShop() {
    log::info("go online shop");
    platform::openLink(GameController::Instance->productPage);
}

void ShopUIController::tutorial_giftKey() {
    GameController::Instance->addCurrency(TutorialKeys, CurrencyType::Key);
    // A closed shop needs no refresh, because updatePageState runs when it is next shown.
    if (isOpened()) updatePageState();
}

void ShopUIController::tutorial_freeVehicle1() {
    // The cards exist only once the vehicle page has been shown; before that this does nothing. It
    // skips the question of clickedDrawVehicle but still passes the price check in drawVehicle.
    if (!list_drawBtn.empty()) drawVehicle(list_drawBtn[0].getProfile());
}

void ShopUIController::tutorial_freeFrag() {
    // Goes straight to the controller, without the price check and the ad lock of drawFragment,
    // and passes true where that passes false.
    FragPurchaseController::Instance->purchase("F_P_2B", true);
}

} // namespace haulton
