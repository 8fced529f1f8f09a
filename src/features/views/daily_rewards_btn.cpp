/*
 * Builds and fills the cell of one calendar day. updateInfo works out from the calendar whether
 * the day is claimed, next or still ahead, then lets showRewards pick the picture and amount, lays
 * the marks of a claimed day over them and starts the animation. It can run again on the same
 * cell, as each fill sets the marks anew and stops the tweens of the last one.
 */
#include "features/views/daily_rewards_btn.h"

#include "economy/fragment_controller.h"
#include "engine/scene/tween.h"
#include "features/daily_rewards_controller.h"
#include "features/views/reward_look.h"

namespace haulton {

namespace log = engine::log;

namespace {

constexpr float PictureHeight = 160;
constexpr auto OtherType = "May not happen with other type rewards";

} // namespace

void DailyRewardsBtn::build(ui::Builder& b) {
    using namespace ui::anchor;
    t_animation = b.card().padding({16, theme::GapSmall, 16, 16}).gap(theme::GapTiny).column([&] {
        b.box().center().gap(theme::GapSmall).row([&] {
            tmp_day = b.text("tmp_day", theme::Caption).height(40);
            tmp_when = b.chip("tmp_when", theme::Orange);
        });
        img_bg = b.well().grow().minSize(0, PictureHeight).padding(theme::Gap).stack([&] {
            go_rays = b.sunburst(theme::IconHuge, theme::Gold);
            img_rewards = b.image("img_rewards", 0);
            go_claimed = b.icon("✅", theme::IconMedium).at(Center);
            tmp_bonus = b.chip("tmp_bonus", theme::Purple).at(BottomRight, theme::GapTiny);
            tmp_bonus->text->setKey("calendar_bonus");
            uiBtn_info = addInfoButton(b, [this] { ui_clicked_info(); });
        });
        tmp_amount = b.text("tmp_amount", theme::Number);
    });
}

void DailyRewardsBtn::updateInfo(const DailyRewards& rewards, int day) {
    _dailyRewards = &rewards;
    const DailyRewardsController& calendar = *DailyRewardsController::Instance;
    const bool isCurrent = day == calendar.getDailyRewardsDay();
    // With the calendar on day 4, days 1 to 3 are claimed. Day 4 is claimed too if the last
    // claimed day is 4; if that is still 3, day 4 is next, and due only when nothing has been
    // claimed today.
    const bool isClaimed = day < calendar.getDailyRewardsDay() || (isCurrent && day == calendar.getLastClaimedDay());
    const bool isNext = isCurrent && !isClaimed;
    const bool isDue = isNext && !calendar.isRewardsClaimedToday();

    tmp_day->setKey("day", std::to_string(day));
    tmp_when->setActive(isNext);
    tmp_when->text->setKey(isDue ? "calendar_today" : "calendar_next");
    tmp_when->skin.fill = isDue ? theme::Orange : theme::Blue;
    // The border takes the chip's colour, so the chip must be coloured first.
    t_animation->skin = isNext ? theme::Card.bordered(tmp_when->skin.fill) : theme::Card;
    go_rays->setActive(isDue);

    showRewards();
    // This has to follow showRewards, which paints the ground in the reward's own colour.
    if (isClaimed) img_bg->skin.fill = theme::PaleGreen;
    img_rewards->alpha = tmp_amount->alpha = isClaimed ? 0.35f : 1;
    go_claimed->setActive(isClaimed);
    tmp_bonus->setActive(!isClaimed && !rewards.treasureBoxes.empty());
    if (!isClaimed && rewards.items.size() > 1) log::warning("Daily rewards more than 1 items");
    uiBtn_info->setActive(!isClaimed && rewards.items.size() == 1);
    animate(day, isNext);
}

void DailyRewardsBtn::showRewards() {
    // The names bind to the members of DailyRewards in their declared order, so reordering that
    // struct changes what they mean here.
    const auto& [boxes, currencies, frags, items] = *_dailyRewards;
    RewardLook look;
    // The cell has room for one reward: the first currency, else the first item, else the first
    // fragment. The others are not drawn.
    if (!currencies.empty()) {
        look = RewardLook::of(currencies.front().type);
        tmp_amount->setText(std::to_string(currencies.front().amount));
    } else if (!items.empty()) {
        look = RewardLook::ofItem(items.front());
        if (!look.icon) log::info(OtherType);
        tmp_amount->setKey(look.name);
    } else if (!frags.empty()) {
        look = RewardLook::of(FragmentController::Instance->getRank(frags.front().ID));
        // The rank supplies the ground, but the picture is the fragment's own.
        look.icon = FragmentController::Instance->getFragIcon(frags.front().ID);
        tmp_amount->setText(std::to_string(frags.front().amount));
    }
    img_rewards->setSprite(look.icon);
    img_bg->skin.fill = look.ground;
}

void DailyRewardsBtn::animate(int day, bool isNext) {
    engine::Node &icon = img_rewards->node(), &card = t_animation->node();
    // The pulse of a next day loops forever. It has to stop before scale and position are reset,
    // or it would go on under the new state.
    stopOwnTweens();
    icon.scale = engine::Vec3(1);
    card.position = engine::Vec3(0);
    if (isNext)
        engine::tweenScale(*this, icon, engine::Vec3(0.9f), 1).ease(engine::Ease::InSine).loops(engine::Tween::Forever);
    // The cards jump one after another: day 1 at once, day 2 after 0.05, day 7 after 0.3.
    engine::punchPosition(*this, card, {0, -50, 0}, 0.35f, 5).delay(0.05f * static_cast<float>(day - 1));
}

void DailyRewardsBtn::ui_clicked_info() const {
    log::info("Clicked Info");
    // Taking the first item needs a non-empty list, which holds because updateInfo shows the
    // button only for exactly one item.
    if (!showItemOdds(_dailyRewards->items.front())) log::info(OtherType);
}

} // namespace haulton
