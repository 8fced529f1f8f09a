/*
 * Shows a running offer with its banner, contents, discount, prices and time left. build lays out
 * the widgets, and updateInfo fills them for one offer and starts two timed jobs: reloadPage
 * retries until the store knows the product, while updateTime counts down each second. Both read
 * _currentPromotion, so it is set before either starts. closePopup cancels the pending calls and
 * hides the popup.
 */
#include "features/views/promotion_popup_info.h"

#include "engine/base/numbers.h"
#include "engine/scene/tween.h"
#include "features/promotion_ui_profile.h"
#include "features/promotional_iap_controller.h"
#include "features/views/promotion_get_indicator.h"
#include "features/views/promotion_ui_controller.h"
#include "services/iap_controller.h"
#include "ui/ui_controller.h"
#include "ui/ui_sprite_container.h"

namespace haulton {
namespace {

constexpr float BannerSize = 600, HeroSize = 380, StrokeWidth = 5;

// Gives an empty string for a product the store does not know, so a missing price leaves its text
// blank.
std::string priceOf(const std::string& productID) {
    const platform::StoreProduct* product = IAPController::Instance->getStoreKitProduct(productID);
    return product ? product->metadata.localizedPriceString : "";
}

} // namespace

void PromotionPopupInfo::build(ui::Builder& b) {
    const ui::FrameOptions options{.size = ui::FrameSize::WideDialog, .onClose = [] {}, .color = theme::Orange};
    const ui::Frame frame = b.frame(options, [&] {
        b.box().tall().gap(theme::GapLarge).row([&] {
            buildBanner(b);
            b.box().grow().column([&] {
                contents.in(b.box().grow().middle().gap(theme::GapSmall).column());
                buildPrices(b);
            });
        });
    });
    tmp_title = frame.title;
    // Set after the frame's content has run, because buildPrices is what assigns uiBtn_confirm.
    b.popup().buttons = {uiBtn_confirm, frame.close};
}

void PromotionPopupInfo::buildBanner(ui::Builder& b) {
    using namespace ui::anchor;
    b.well(theme::Purple).width(BannerSize).minSize(0, BannerSize).stack([&] {
        b.sunburst(BannerSize);
        b.glow(HeroSize + theme::IconLarge, theme::White);
        img_banner = b.image("img_banner", HeroSize).at(Center);
        b.icon("✨", theme::IconMedium + theme::Gap).at(TopRight, theme::IconSmall);
        b.icon("✨", theme::IconMedium).at(BottomLeft, BottomLeft, {theme::IconSmall, -theme::IconLarge});

        engine::Node* sticker = b.box()
                                    .skin(theme::Well.filled(theme::Red).bordered(theme::White))
                                    .padding(theme::Margin, theme::GapSmall)
                                    .at(TopLeft, theme::Margin)
                                    .stack([&] { tmp_discount = b.text("tmp_discount", theme::LightTitle); });
        sticker->rotation = glm::angleAxis(glm::radians(-8.f), engine::Vec3(0, 0, 1));
        tmp_time = b.pill("tmp_time").sprite(UISpriteContainer::Instance->spr_time).at(Bottom, theme::Margin)->text;
        tmp_time->setKey("offer_endsIn");
    });
    engine::tweenScale(*this, img_banner->node(), engine::Vec3(1.06f), 1.2f)
        .ease(engine::Ease::InOutSine)
        .loops(engine::Tween::Forever);
}

void PromotionPopupInfo::buildPrices(ui::Builder& b) {
    b.box().gap(theme::GapLarge).center().row([&] {
        b.stack([&] {
            tmp_orgPrice = b.text("tmp_orgPrice", theme::Title.colored(theme::Muted));
            // A thin strip laid over the middle of the price strikes it out, whatever the length
            // of the text.
            b.box().cover().middle().stack([&] { b.box().skin({theme::Red, theme::Round}).height(StrokeWidth); });
        });
        uiBtn_confirm = b.button("btn_buy", theme::Go).size(theme::CardWide, theme::ButtonHeight + theme::GapSmall);
        uiBtn_confirm->caption->setStyle(theme::LightTitle);
    });
}

void PromotionPopupInfo::updateInfo(const PromotionalIAP& offer) {
    _currentPromotion = &offer;
    // An offer without a profile keeps the title and banner already there; the rest of the popup
    // is still filled.
    if (const PromotionUIProfile* look = PromotionUIController::getPromotionUIProfile(offer.productID())) {
        tmp_title->setKey(look->title);
        img_banner->setSprite(look->spr_banner);
    }
    tmp_discount->setKey("offer_discount", std::to_string(offer.offPercentage));
    PromotionGetIndicator::showContents(contents, offer);
    reloadPage();
    callEvery(0, 1, &PromotionPopupInfo::updateTime);
}

void PromotionPopupInfo::reloadPage() {
    const bool isKnown = IAPController::Instance->hasStoreKitProduct(_currentPromotion->productID());
    engine::log::write(engine::log::Level::Info, isKnown ? "IAP store kit is not null" : "$$$$IAP store kit is null");
    // The struck-out price belongs to the shadow product. Only the real product decides whether
    // the page is ready, so an unknown shadow product just leaves this text empty.
    tmp_orgPrice->setText(isKnown ? priceOf(_currentPromotion->shadowProductID()) : "");
    if (isKnown) return uiBtn_confirm->setText(priceOf(_currentPromotion->productID()));
    uiBtn_confirm->setKey("buy");
    // Asks again in a second and ends by itself once the product is known, when the function
    // returns above.
    callAfter(1, &PromotionPopupInfo::reloadPage);
}

void PromotionPopupInfo::updateTime() {
    const auto left = PromotionalIAPController::Instance->getRemainingTime(_currentPromotion->productID());
    // Set before the early return, so that Buy is already disabled when an expired offer closes
    // the popup.
    enableBuyBtn(left.has_value());
    if (!left) return closePopup();
    UIController::updateTime(engine::toInt(left->totalSeconds()), *tmp_time, "Offer Ends: ", true);
}

void PromotionPopupInfo::closePopup() {
    // Ends both the countdown and any waiting price retry; updateInfo starts them again.
    disableInvoke();
    node().get<ui::Popup>()->hide();
}

} // namespace haulton
