/*
 * Gives a button the look of a price, and opens the popup for a price that the player cannot pay.
 * Both forms of showPrice set style, icon, text, refusal and cost on each call, so a button can go
 * from one price to another and keep nothing of the first.
 */
#include "ui/views/prices.h"

#include "core/game_controller.h"
#include "engine/widgets/builder.h"
#include "ui/popup_ui_controller.h"
#include "ui/ui_controller.h"
#include "ui/ui_sprite_container.h"

namespace haulton {
namespace {

// A red amount gets a dark pill to stand on.
void markShort(ui::Button& button, bool isShort) {
    const float rim = isShort ? theme::GapSmall + 4 : 0;
    // The plain state is written too, so a button that showed a red amount loses its pill once the
    // player has enough.
    button.caption->skin = isShort ? theme::Pill : ui::Skin{};
    button.caption->changeLayout().padding = {rim, 0, rim, 0};
}

} // namespace

std::string amountText(int amount, bool isEnough) {
    return isEnough ? std::to_string(amount) : fmt::format("<#FF0000>{0}</color>", amount);
}

void showPrice(ui::Button& button, CurrencyAmount price) {
    const UISpriteContainer& sprites = *UISpriteContainer::Instance;
    const bool isAd = price.type == CurrencyType::AD;
    const bool isAmount = isStoredCurrency(price.type);
    // Only stored currencies are checked against the player's stock, so an ad or a free price is
    // never short.
    const bool isShort = isAmount && !GameController::Instance->hasEnoughCurrency(price.amount, price.type);

    button.setStyle(isAd ? theme::Offer : price.type == CurrencyType::Diamond ? theme::Primary : theme::Go);
    button.setIcon(isAd ? sprites.spr_ad : sprites.getCurrencyIcon(price.type));
    if (isAmount)
        button.setText(amountText(price.amount, !isShort));
    else
        button.setKey(isAd ? "watch" : "free");
    markShort(button, isShort);
    button.setRefusing(isShort);
    // An amount of 0 in a stored currency is shown as 0 but does not count as costly.
    button.setCostly(isAmount && price.amount > 0);
}

void showPrice(ui::Button& button, const engine::Sprite& icon, int amount, bool isEnough) {
    button.setStyle(theme::Go);
    button.setCostly(true);
    button.setIcon(icon);
    button.setText(amountText(amount, isEnough));
    markShort(button, !isEnough);
    button.setRefusing(!isEnough);
}

void showNotEnough(CurrencyAmount price, engine::Action toShop) {
    // Any currency other than coins and keys leads to the diamonds tab.
    const ShopPageType tab = price.type == CurrencyType::Coin  ? ShopPageType::Coins
                             : price.type == CurrencyType::Key ? ShopPageType::Vehicles
                                                               : ShopPageType::Diamonds;
    // The action runs after this function has returned, so it holds its own copy of tab.
    if (!toShop) toShop = [tab] { UIController::Instance->toShopPage(tab); };
    PopupUIController::Instance->showPopupCurrencyDoubleBtn("notEnough",
                                                            UISpriteContainer::Instance->getCurrencyIcon(price.type),
                                                            amountText(price.amount, false), "shop", std::move(toShop));
}

} // namespace haulton
