/*
 * Shows one driver with either the ways to hire them or a countdown, and handles the tap on a way.
 * The card's updateBtn chooses between the two and gives each ShopDriverBuyBtn its option and a
 * pointer back to the card. A tap returns through that pointer to clicked, which checks level and
 * price before it starts the purchase under the shop's lock. While the driver is active,
 * updateTime keeps scheduling itself, and it calls updateBtn once they no longer are, which brings
 * the options back.
 */
#include "features/views/shop_ui_page_driver_btn.h"

#include "core/game_controller.h"
#include "core/utils.h"
#include "economy/products_controller.h"
#include "engine/assets/localization.h"
#include "engine/base/numbers.h"
#include "features/views/shop_ui_controller.h"
#include "services/app_audio_controller.h"
#include "ui/popup_ui_controller.h"
#include "ui/ui_controller.h"
#include "ui/views/prices.h"
#include "vehicles/drivers_controller.h"

namespace haulton {
namespace {

// The height of a text, a gap and a button together. The options and the countdown both take it,
// so a card keeps its size when its driver is hired.
constexpr float TimeHeight = 64, FootHeight = TimeHeight + theme::GapTiny + theme::ButtonHeight;
constexpr int HoursInDay = 24, SecondsInDay = 86400;

DriversController& drivers() {
    return *DriversController::Instance;
}

// Whole days only, with the rest dropped: 48 hours give 2 days and 36 give 1, while exactly 24 are
// still shown as hours.
std::string durationText(int hours) {
    return hours > HoursInDay ? engine::Localization::get("time_days", std::to_string(hours / HoursInDay))
                              : engine::Localization::get("time_hours", std::to_string(hours));
}

engine::Sprite iconOf(ProductType product) {
    const ProductProfile* profile = ProductsController::Instance->getProductProfile(product);
    return profile ? profile->icon : engine::Sprite{};
}

// Zero or less means that the player has enough: needing 10 and owning 4 gives 6, owning 12 gives
// -2.
int missing(const ProductAmount& goods) {
    return goods.amount - ProductsController::Instance->getProductsOwned(goods.product);
}

engine::Color groundOf(DriverPurchaseType type) {
    switch (type) {
    case DriverPurchaseType::Ad: return theme::PaleGold;
    case DriverPurchaseType::Progress: return theme::PaleGreen;
    case DriverPurchaseType::Subscription: return theme::PalePurple;
    default: return theme::PaleBlue;
    }
}

} // namespace

void ShopDriverBuyBtn::build(ui::Builder& b) {
    b.container().changeLayout().grow = 1;
    b.box().gap(theme::GapTiny).column([&] {
        tmp_time = b.text("tmp_time", theme::Caption).wrap(2).height(TimeHeight).stretch();
        // The tap reads controller and option, which are null until updateBtn has run.
        button = b.button("btn_hire", theme::Go, [this] { controller->clicked(*option); })
                     .minSize(0, 0)
                     .padding(theme::GapTiny, 0);
    });
}

void ShopDriverBuyBtn::updateBtn(const DriverPurchaseOption& shown, ShopUIPageDriverBtn& card) {
    // Both pointers are set first because showGoods and the tap read them. The option is not
    // copied, so it must outlive the button's use of it.
    option = &shown;
    controller = &card;
    const CurrencyType currency = shown.price_currency.type;
    // An unexpected currency is only logged; its price is still shown below.
    if (currency != CurrencyType::Diamond && currency != CurrencyType::AD)
        engine::log::warning("Error - wont happen, buy driver not using diamond or ads, using: {0}", currency);
    showPrice(*button, shown.price_currency);

    // The level locks only Progress drivers, and reaching it is enough: with lv 5, a player at
    // level 4 is locked out and one at level 5 is not.
    const bool isLocked =
        card.getUnlockType() == DriverPurchaseType::Progress && GameController::Instance->playerLv() < shown.lv;
    // Set in both directions, since the same button is filled again and may have been disabled
    // before.
    button->setEnabled(!isLocked);
    tmp_time->setStyle(isLocked ? theme::Small : theme::Caption);
    if (isLocked)
        tmp_time->setKey("unlockByLv", std::to_string(shown.lv));
    else if (shown.time_hrs == DriverPurchaseOption::Forever)
        tmp_time->setKey(shown.needProducts ? "shop_forGoods" : "shop_forDiamonds");
    else
        tmp_time->setKey("empty", durationText(shown.time_hrs));
    // Has to come last: it replaces the price shown above, and it may disable a button that was
    // just enabled.
    if (shown.needProducts) showGoods();
}

void ShopDriverBuyBtn::showGoods() {
    const auto goods = drivers().getReqProduct(controller->getDriverPurchase(), *option);
    // Leaves the enabled state alone, so a button locked by level stays locked even when the goods
    // are there.
    if (goods) return showPrice(*button, iconOf(goods->product), goods->amount, missing(*goods) <= 0);
    // No required product was found, so there is nothing to pay with: the icon goes and the button
    // is closed.
    button->setIcon({});
    button->setKey("locked");
    button->setEnabled(false);
}

void ShopUIPageDriverBtn::build(ui::Builder& b) {
    b.card().gap(theme::GapSmall).column([&] {
        tmp_name = b.text("tmp_name");
        img_bg = b.well().grow().padding(theme::IconSmall, theme::GapLarge).stack([&] {
            img_driver = b.image("img_driver", 0);
        });
        tmp_terms = b.text("tmp_terms", theme::Hint);
        auto options = b.row().gap(theme::GapSmall).height(FootHeight).stretch();
        list_buybtn.in(options);
        go_options = options;
        go_countDown = b.well(theme::PaleGreen).height(FootHeight).stretch().gap(0).middle().column([&] {
            b.label("shop_onDuty", theme::Caption.colored(theme::GreenLip));
            tmp_countDown = b.text("tmp_countDown", theme::Title);
        });
    });
}

void ShopUIPageDriverBtn::updateBtn(const DriverPurchase& driver) {
    // Drops the call still waiting from the last fill. Otherwise each refill of an active driver's
    // card would add another chain of updateTime calls.
    cancelCall(&ShopUIPageDriverBtn::updateTime);
    // Must be set before the options are shown, because each of them asks the card for its unlock
    // type.
    driverPurchase = &driver;
    tmp_name->setKey(driver.name);
    tmp_terms->setKey(driver.unlockType == DriverPurchaseType::Progress ? "shop_staysForGood" : "shop_staysAWhile");
    img_driver->setSprite(driver.icon);
    img_bg->skin.fill = groundOf(driver.unlockType);

    const bool isActived = drivers().isDriverActivated(driver.ID);
    go_countDown->setActive(isActived);
    go_options->setActive(!isActived);
    // The options are not filled while the driver is active; updateTime comes back here for them
    // when the time is over.
    if (isActived) return updateTime();
    list_buybtn.show(driver.options, [this](ShopDriverBuyBtn& way, const DriverPurchaseOption& option) {
        way.updateBtn(option, *this);
    });
}

void ShopUIPageDriverBtn::updateTime() {
    // This cannot go round in circles, as updateBtn calls updateTime only for an active driver.
    if (!drivers().isDriverActivated(driverPurchase->ID)) return updateBtn(*driverPurchase);
    const auto left = drivers().getPurchaseData(driverPurchase->ID).expiry - Tembro::Utils::GetLocalDateTime();
    // Keeps the countdown at zero if the expiry has passed while the driver still counts as
    // active.
    const int seconds = std::max(0, engine::toInt(left.totalSeconds()));
    UIController::updateTime(seconds, *tmp_countDown, {}, true);
    // Above one day a refresh each minute will do: 90000 seconds left wait 60 seconds, 86400 or
    // fewer wait 1. onDisable cancels the wait, and the next updateBtn starts it again.
    callAfter(seconds > SecondsInDay ? 60 : 1, &ShopUIPageDriverBtn::updateTime);
}

void ShopUIPageDriverBtn::clicked(const DriverPurchaseOption& option) {
    const std::string& ID = driverPurchase->ID;
    // The index is the distance from the first option, so the third gives 2. This holds only for a
    // reference into this driver's own options; a copy would have no valid index.
    const auto index = static_cast<int>(&option - driverPurchase->options.data());
    if (!drivers().isLevelEnoughToPurchase(ID, index)) {
        PopupUIController::Instance->showPopupNotice("warning", "notEnoughLvPurchase");
        return AppAudioController::playSFX("warning");
    }
    if (!drivers().hasEnoughCurrencyToPurchase(ID, index)) return refuse(option);

    // The shell refreshes the page once the driver is hired.
    ShopUIController& shop = *ShopUIController::Instance;
    // The purchase borrows ID and index from this call, while the second action holds only the
    // shop, so it can run after clicked has returned.
    shop.lockedWhile([&] { drivers().purchaseDriver(ID, index); }, [&shop] { shop.updateTopBar(); });
    AppAudioController::playSFX("unlock_driver");
}

void ShopUIPageDriverBtn::refuse(const DriverPurchaseOption& option) const {
    const CurrencyAmount price = option.price_currency;
    // Currency is looked at before goods, so a player who lacks both hears of the currency first.
    if (!GameController::Instance->hasEnoughCurrency(price.amount, price.type))
        return ShopUIController::Instance->refuse(price);
    const auto goods = option.needProducts ? drivers().getReqProduct(*driverPurchase, option) : std::nullopt;
    // Neither currency nor a known product is to blame, so nothing is shown and no sound is
    // played.
    if (!goods) return;
    PopupUIController::Instance->showPopupNoticeWithIcon(
        "notEnoguh", engine::Localization::get("shop_needMore", amountText(missing(*goods), false)),
        iconOf(goods->product));
    AppAudioController::playSFX("warning");
}

} // namespace haulton
