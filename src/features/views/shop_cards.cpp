/*
 * Builds the cards of the shop pages and keeps them matched to what they sell. Every card gets its
 * common frame from buildCard and is then filled, through helpers such as setAmount and showPrice,
 * when it is given its profile. The profile is kept by address and read again on a click, so a
 * card has to be updated before it is tapped and the profile must outlive it. Clicks go on to
 * ShopUIController, or to a popup for the info buttons. Fragment packs also count down to the
 * return of their quota.
 */
#include "features/views/shop_cards.h"

#include "core/game_controller.h"
#include "core/platform_settings.h"
#include "core/utils.h"
#include "engine/base/numbers.h"
#include "features/currency_conversion.h"
#include "features/daily_shop_controller.h"
#include "features/frag_purchase_controller.h"
#include "features/views/reward_look.h"
#include "features/views/shop_ui_controller.h"
#include "services/iap_controller.h"
#include "ui/popup_ui_controller.h"
#include "ui/ui_controller.h"
#include "ui/views/prices.h"
#include "vehicles/vehicle_draw_profile.h"

namespace haulton {
namespace {

constexpr float PictureShare = 0.85f, BuyHeight = 84;

ShopUIController& shop() {
    return *ShopUIController::Instance;
}

// The product type decides which enum its rank is read as. Types other than the two draws are read
// as a FragmentRank.
RewardLook lookOf(const DailyShopProduct& product) {
    switch (product.type) {
    case DailyShopProductType::VehicleDraw: return RewardLook::of(product.rankAs<VehicleRank>());
    case DailyShopProductType::FragDraw: return RewardLook::of(product.rankAs<FragPurchaseRank>());
    default: return RewardLook::of(product.rankAs<FragmentRank>());
    }
}

} // namespace

// An empty onInfo leaves the card without an info button. The amount and info lines start hidden
// and appear once setAmount or setInfo gets something to show.
void ShopCard::buildCard(ui::Builder& b, std::string buttonName, engine::Action onBuy, engine::Action onInfo) {
    b.card().padding({16, 16, theme::Gap, 22}).tall().row([&] {
        img_bg = b.well().padding(theme::Gap).grow(PictureShare).stack([&] {
            img_icon = b.image("img_icon", 0);
            if (onInfo) addInfoButton(b, std::move(onInfo));
        });
        b.box().gap(theme::GapTiny).grow().column([&] {
            b.box().gap(2).grow().middle().column([&] {
                tmp_title = b.text("tmp_title").wrap(2);
                tmp_amount = b.text("tmp_amount", theme::Title).hidden();
                tmp_info = b.text("tmp_info", theme::Hint).wrap(2).hidden();
            });
            uiButton_buy = b.button(std::move(buttonName), theme::Go, std::move(onBuy)).height(BuyHeight);
        });
    });
}

void ShopCard::show(const RewardLook& look) {
    img_bg->skin.fill = look.ground;
    img_icon->setSprite(look.icon);
    tmp_title->setKey(look.name);
}

void ShopCard::setAmount(std::string_view amount) {
    tmp_amount->setText(amount);
    tmp_amount->setActive(!amount.empty());
}

// An empty key hides the line, which is how setInfo({}) clears what an earlier state left.
void ShopCard::setInfo(std::string_view key, std::string_view value) {
    tmp_info->setKey(key, value);
    tmp_info->setActive(!key.empty());
}

void ShopUIPageDailyBtn::build(ui::Builder& b) {
    buildCard(b, "btn_buyDaily", [this] { ui_clickedBuy(); });
}

void ShopUIPageDailyBtn::ui_clickedBuy() const {
    shop().clickedBuyDaily(*product);
}

void ShopUIPageDailyBtn::updateProfile(const DailyShopProduct& shown) {
    product = &shown;
    updateInfo();
}

void ShopUIPageDailyBtn::updateInfo() {
    show(lookOf(*product));
    setAmount(product->type == DailyShopProductType::Frag ? fmt::format("x{0}", product->amount) : "");
    if (product->type == DailyShopProductType::VehicleDraw)
        setInfo("shop_anyModel");
    else if (product->contentMultiplier > 1)
        setInfo("shop_multiplied", std::to_string(product->contentMultiplier));
    else
        setInfo({});

    const bool isLeft = DailyShopController::Instance->isProductLeft(*product);
    // A sold-out product gets the None currency in place of its price, and the sold-out text is
    // set afterwards so that it has the last word on the caption. Both states set the button and
    // the alpha, so the same card can go back on sale.
    showPrice(*uiButton_buy, isLeft ? product->price : CurrencyAmount{CurrencyType::None});
    if (!isLeft) uiButton_buy->setKey("shop_soldOut");
    uiButton_buy->setEnabled(isLeft);
    img_icon->alpha = isLeft ? 1 : 0.4f;
}

void ShopUIPageDiamondBtn::build(ui::Builder& b) {
    buildCard(b, "btn_buyDiamonds", [this] { ui_clicked(); });
}

void ShopUIPageDiamondBtn::ui_clicked() const {
    shop().clickedIAP(info->productIdentifier);
}

void ShopUIPageDiamondBtn::updateBtn(int inAppPurchaseIndex) {
    // Only a card that has no info yet builds a heap: heapUp adds nodes under the icon and clears
    // none, so running it on each update would pile them up.
    const bool isNew = !info;
    info = PlatformSettings::GetInAppPurchaseInfoByIndex(inAppPurchaseIndex);
    setActive(info);
    if (!info) return engine::log::warning("No Target Index IAP: {0}", inAppPurchaseIndex);

    if (isNew) heapUp(inAppPurchaseIndex + 1);
    img_bg->skin.fill = theme::PaleBlue;
    tmp_title->setKey(fmt::format("shop_diamonds{0}", inAppPurchaseIndex + 1));
    setAmount(std::to_string(info->amount));
    const platform::StoreProduct* sold = IAPController::Instance->getStoreKitProduct(info->productIdentifier);
    uiButton_buy->setText(sold ? sold->metadata.localizedPriceString : "");
}

// In rows of one, two and three, as far as they go.
void ShopUIPageDiamondBtn::heapUp(int diamonds) {
    constexpr float Largest = 160, HeapWidth = 226, Overlap = -24;
    std::vector<int> rows;
    // Filled from the widest row, with each new row put in front: 6 gives 3, 2 and 1, so rows is
    // {1, 2, 3}; 4 gives 3 and then the 1 that is left, so {1, 3}. Up to three diamonds start at
    // width 2, so 3 becomes {1, 2}.
    for (int width = diamonds > 3 ? 3 : 2; diamonds > 0; diamonds -= width--)
        rows.insert(rows.begin(), std::min(width, diamonds));
    // The widest row is the last one. Its pictures overlap by 24, so three of them at 202 / 3 +
    // 24, about 91.3, span 226 together. A single one would come to 226 and is held at 160.
    const float size = std::min(Largest, (HeapWidth + Overlap) / static_cast<float>(rows.back()) - Overlap);

    ui::Builder b(*img_icon);
    b.sunburst(theme::IconHuge + theme::GapLarge, theme::White);
    b.box().at(ui::anchor::Center).gap(Overlap).column([&] {
        for (const int width : rows)
            b.box().gap(Overlap).center().row([&] {
                for (int i = 0; i < width; ++i)
                    b.image("img_diamond", size).sprite(RewardLook::of(CurrencyType::Diamond).icon);
            });
    });
}

void ShopUIPageConvertCoinBtn::build(ui::Builder& b) {
    buildCard(b, "btn_convert", [this] { ui_clicked(); });
}

void ShopUIPageConvertCoinBtn::ui_clicked() const {
    shop().convertCoin(*profile);
}

void ShopUIPageConvertCoinBtn::UpdateBtn(const CurrencyConversion& conversion) {
    profile = &conversion;
    show(RewardLook::of(conversion.to.type));
    // Replaces the currency icon that show has just set, so it must follow that call.
    img_icon->setSprite(conversion.icon);
    tmp_title->setStyle(theme::Hint);
    setAmount(std::to_string(conversion.to.amount));
    showPrice(*uiButton_buy, conversion.from);
}

void ShopUIPageDrawBtn::build(ui::Builder& b) {
    buildCard(
        b, "btn_drawVehicle", [this] { ui_clicked(); }, [this] { ui_clicked_Info(); });
}

void ShopUIPageDrawBtn::ui_clicked() const {
    shop().clickedDrawVehicle(*profile);
}

void ShopUIPageDrawBtn::ui_clicked_Info() const {
    PopupUIController::Instance->showPopupDrawVehicleInfo(*profile);
}

void ShopUIPageDrawBtn::updateProfile(const VehicleDrawProfile& box) {
    profile = &box;
    show(RewardLook::of(box.rank));
    // The chances are fractions: 0.05 and 0.0125 add up to 6.25 percent, printed with at most
    // three significant digits.
    setInfo("shop_rareChance", fmt::format("{0:.3g}", 100 * (box.p_SR + box.p_SSR)));
    showPrice(*uiButton_buy, box.currencyAmount);
}

void ShopUIPageFragBtn::build(ui::Builder& b) {
    buildCard(
        b, "btn_openPack", [this] { ui_clicked(); }, [this] { ui_clicked_info(); });
}

void ShopUIPageFragBtn::ui_clicked() const {
    shop().drawFragment(*fragPurchase);
}

void ShopUIPageFragBtn::ui_clicked_info() const {
    PopupUIController::Instance->showPopupDrawFragmentInfo(*fragPurchase);
}

void ShopUIPageFragBtn::updateBtn(const FragPurchase& pack) {
    fragPurchase = &pack;
    refreshBtn();
}

void ShopUIPageFragBtn::refreshBtn() {
    // Cleared first, because showQuota sets it again when the quota is used up, and the button
    // state below depends on it. A hidden pack thereby stops counting too.
    dateTimeCountDown = false;
    setActive(fragPurchase->visible);
    if (!fragPurchase->visible) return;
    show(RewardLook::of(fragPurchase->rank));
    showQuota();

    const CurrencyAmount price = fragPurchase->price_currency;
    const bool costsNothing = price.type == CurrencyType::Free || price.type == CurrencyType::AD;
    if (!costsNothing && price.type != CurrencyType::Diamond)
        engine::log::warning("Error - used other type for frag: {0}", price.type);
    showPrice(*uiButton_buy, price);
    // Only packs that cost nothing wait for the quota here; one priced in diamonds keeps its
    // button enabled.
    uiButton_buy->setEnabled(!(costsNothing && dateTimeCountDown));
}

void ShopUIPageFragBtn::showQuota() {
    const int quota = fragPurchase->dailyQuota;
    if (quota == FragPurchase::Unlimited) return setInfo({});
    const int left = quota - FragPurchaseController::Instance->getPurchasedCount(fragPurchase->ID);
    if (left > 0) return setInfo("shop_quota", fmt::format("{0}/{1}", left, quota));
    setInfo("shop_quotaReset");
    dateTimeCountDown = true;
    // Writes the time at once instead of leaving it to the next update.
    update();
}

void ShopUIPageFragBtn::update() {
    if (!dateTimeCountDown) return;
    // The stored date: asking for the reset date would renew the quota, and the count would start over.
    const engine::DateTime reset = FragPurchaseController::Instance->getPurchaseData(fragPurchase->ID).resetDate;
    const int seconds = engine::toInt((reset - Tembro::Utils::GetLocalDateTime()).totalSeconds());
    UIController::updateTime(std::max(0, seconds), *tmp_info, {}, true);
    // The pending check keeps repeated updates at zero from queueing a refresh each time. Half a
    // second later refreshBtn reads the count again and either shows the quota or goes on
    // counting.
    if (seconds <= 0 && !isCallPending(&ShopUIPageFragBtn::refreshBtn)) callAfter(0.5, &ShopUIPageFragBtn::refreshBtn);
}

} // namespace haulton
