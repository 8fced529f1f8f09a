/*
 * Draws one entry of a mission card in one of two forms, chosen when it is constructed. The card's
 * lists fill a request line through updateIndicatorByProduct and a reward through updateIndicator,
 * and may do so again on the same widgets. A tap on a request line opens the popup for its
 * product, with a callback that closes the mission popup through the card.
 */
#include "missions/views/event_mission_indicator.h"

#include "economy/products_controller.h"
#include "engine/base/numbers.h"
#include "engine/scene/tween.h"
#include "missions/views/event_mission_set.h"
#include "ui/popup_ui_controller.h"
#include "ui/ui_sprite_container.h"
#include "ui/views/prices.h"

namespace haulton {
namespace {

constexpr float LineHeight = 84, IconSize = 56, CountingSeconds = 0.8f;

} // namespace

// Each form makes only its own widgets. A reward has no name, line or marks, so
// updateIndicatorByProduct may be called only on a request.
void EventMissionIndicator::build(ui::Builder& b) {
    _indicatorType == EventMissionIndicatorType::Request ? buildRequest(b) : buildReward(b);
}

void EventMissionIndicator::buildRequest(ui::Builder& b) {
    auto made = b.tapArea("btn_request", [this] { ui_clicked(); });
    line = made.skin(theme::Well).height(LineHeight).padding(theme::GapSmall, 0).gap(theme::GapSmall).row([&] {
        img_product = b.image("img_product", IconSize);
        b.box().gap(0).grow().left().column([&] {
            tmp_name = b.text("tmp_product", theme::Small);
            tmp_amount = b.text("tmp_request", theme::Number);
        });
        go_done = b.icon("✅", theme::IconTiny);
        go_find = b.icon("🔍", theme::IconTiny);
    });
}

void EventMissionIndicator::buildReward(ui::Builder& b) {
    b.box().gap(0).center().column([&] {
        img_product = b.image("img_reward", theme::IconSmall);
        tmp_amount = b.text("tmp_reward", theme::Number).center();
    });
}

void EventMissionIndicator::updateIndicatorByProduct(ProductAmount pa, EventMissionSet& set) {
    // Both are kept for a later tap: the product says what to look up, the card what to close.
    _currentProductAmount = pa;
    _eventMissionSet = &set;
    ProductsController& products = *ProductsController::Instance;
    const int owned = products.getProductsOwned(pa.product);
    // Owning exactly the amount is enough: 10 of 10 shows the tick, 9 of 10 the magnifier.
    const bool isEnough = owned >= pa.amount;
    img_product->setSprite(products.getProductProfile(pa.product)->icon);
    tmp_name->setKey(engine::enumName(pa.product));
    tmp_amount->setText(fmt::format("{0}/{1}", amountText(owned, isEnough), pa.amount));
    go_done->setActive(isEnough);
    go_find->setActive(!isEnough);
    line->setStyle({theme::Well.filled(isEnough ? theme::PaleGreen : theme::PaleGrey), theme::Ink, false});
}

void EventMissionIndicator::updateIndicator(CurrencyAmount reward) {
    engine::log::info("Event mission: {0}", reward.amount);
    currencyType = reward.type;
    rewardAmount = reward.amount;
    img_product->setSprite(UISpriteContainer::Instance->getCurrencyIcon(reward.type));
    // A count that is still running would write over the new amount, so it is ended before the
    // text is set. The colour goes back as well, since showDouble changes it.
    engine::completeTweens(*tmp_amount);
    tmp_amount->setColor(theme::Ink);
    tmp_amount->setText(std::to_string(reward.amount));
}

void EventMissionIndicator::showDouble() {
    tmp_amount->setColor(theme::OrangeLip);
    const auto count = [this](float share) {
        // The share runs from 0 to 1: a reward of 150 reads 225 halfway and 300 at the end.
        // rewardAmount itself stays at 150.
        tmp_amount->setText(std::to_string(engine::toInt(rewardAmount * (1.0 + share))));
    };
    // Bound to the text, which is how updateIndicator finds it to end it.
    tween(CountingSeconds, count).target(*tmp_amount).unscaled();
    engine::punchScale(*this, tmp_amount->node(), engine::Vec3(0.5f), 0.3f, 6).unscaled();
}

void EventMissionIndicator::redirectProduct(ProductType product) {
    PopupUIController::Instance->showPopupRedirectProduct(product, [this] { closeEventMission(); });
}

// The card is set by updateIndicatorByProduct, so a request must have been filled before it can be
// tapped.
void EventMissionIndicator::closeEventMission() {
    _eventMissionSet->closeEventMissionPopup();
}

} // namespace haulton
