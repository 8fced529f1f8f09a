/*
 * Draws one step of the ad ladder and animates its changes. Each fill compares the card's own step
 * with the one the ladder has reached, keeps the state of the fill before, and repaints. The pair
 * of old and new state then decides which movement plays, if any. A click hands the card over to
 * the popup, which runs the ad and fills the cards again afterwards.
 */
#include "services/views/daily_ads_btn.h"

#include "services/views/daily_ads_ui_popup_info.h"
#include "ui/ui_sprite_container.h"
#include "ui/views/nudge.h"

namespace haulton {
namespace {

using State = DailyAdsBtnState;

constexpr float LaneHeight = 500, LinkLength = 110, LinkDegrees = 28;
constexpr engine::Vec2 Hop{0, -50};

struct Colors {
    engine::Color ground, accent;
};

Colors colorsOf(State state) {
    if (state == State::Got) return {theme::PaleGreen, theme::Green};
    return state == State::Current ? Colors{theme::PaleGold, theme::Orange} : Colors{theme::PaleGrey, theme::Grey};
}

} // namespace

void DailyAdsBtn::build(ui::Builder& b) {
    lane = b.box().height(LaneHeight).stack([&] {
        img_link = b.box("img_link")
                       .size(LinkLength, theme::Gap)
                       .at(ui::anchor::Right, ui::anchor::Center, {theme::GapLarge / 2, 0});
        go_info = b.card().padding(14, theme::Gap).gap(theme::GapSmall).column([&] {
            img_bg =
                b.well().padding(0, theme::Margin).stack([&] { img_icon = b.image("img_icon", theme::IconLarge); });
            tmp_amount = b.text("tmp_amount", theme::Title);
            // Button, lock and earned text share one place; btnChecking shows the one that fits
            // the state.
            b.box().height(theme::ButtonHeight).stack([&] {
                uiBtn_ads = b.button("btn_watchAd", theme::Offer, [this] { ui_clicked(); })
                                .minSize(0, 0)
                                .padding(theme::GapSmall, 0)
                                .key("watch");
                go_lockDeco = b.image("img_lock", theme::IconMedium).sprite(UISpriteContainer::Instance->spr_lock);
                tmp_got = b.text("tmp_got", theme::Body.colored(theme::GreenLip)).key("dailyAds_got");
            });
            step = b.chip("tmp_step").minSize(theme::IconMedium, 0).at(ui::anchor::Top, -theme::Gap);
        });
    });
}

void DailyAdsBtn::updateInfo(const DailyAdReward& reward, DailyAdsUIPopupInfo& popup, bool isLast) {
    _reward = reward;
    _info = &popup;
    _isLast = isLast;
    img_icon->setSprite(UISpriteContainer::Instance->getCurrencyIcon(reward.currency.type));
    tmp_amount->setText(std::to_string(reward.currency.amount));
    lane->changeLayout().alignY = standsLow() ? ui::Align::End : ui::Align::Start;

    const int reached = DailyAdsController::Instance->adStep();
    _previousState = _currentState;
    // With step 3 reached, cards 1 and 2 are Got, 3 is Current and 4 is Waiting.
    _currentState = reached == reward.adStep ? State::Current : reached < reward.adStep ? State::Waiting : State::Got;
    btnChecking();
    checkLink();
}

void DailyAdsBtn::btnChecking() {
    const auto [ground, accent] = colorsOf(_currentState);
    const bool isCurrent = _currentState == State::Current;
    img_bg->skin.fill = ground;
    go_info->skin = isCurrent ? theme::Card.bordered(accent) : theme::Card;
    step->set(std::to_string(_reward.adStep), accent);
    tmp_got->setActive(_currentState == State::Got);
    go_lockDeco->setActive(_currentState == State::Waiting);
    uiBtn_ads->setActive(isCurrent);
    enableBtn(isCurrent);

    // On the first fill the cards hop in turn, 0.1 seconds later for each step. After that a card
    // moves only when it becomes current or has just been earned, so a refill without progress
    // stays still.
    if (_previousState == State::None)
        nudge(*this, go_info->node(), Hop, 0.4f, 4).delay(0.1f * static_cast<float>(_reward.adStep));
    else if (_previousState == State::Waiting && isCurrent)
        nudge(*this, go_info->node(), Hop, 0.7f, 7);
    else if (_previousState == State::Current && _currentState == State::Got)
        stamp();
}

// The text shrinks from three times its size while it fades in. Scale and alpha are set outright
// first, as the tweens start from there.
void DailyAdsBtn::stamp() {
    tmp_got->node().scale = engine::Vec3(3);
    engine::tweenScale(*this, tmp_got->node(), engine::Vec3(1), 0.5f).ease(engine::Ease::OutBounce);
    tmp_got->alpha = 0;
    tmp_got->fadeTo(1, 0.3f);
}

void DailyAdsBtn::checkLink() {
    img_link->setActive(!_isLast);
    img_link->skin = {colorsOf(_currentState).accent, theme::Round};
    // Low and high cards tilt their links in opposite directions, so that the links zigzag along
    // with the cards.
    const float slope = glm::radians(standsLow() ? -LinkDegrees : LinkDegrees);
    img_link->node().rotation = glm::angleAxis(slope, engine::Vec3(0, 0, 1));
}

void DailyAdsBtn::ui_clicked() {
    // Disabled before the ad is asked for, so that a second click cannot start another. An ad that
    // ends unpaid leads to a refill, which enables the current card again.
    enableBtn(false);
    _info->watchAds(*this);
}

} // namespace haulton
