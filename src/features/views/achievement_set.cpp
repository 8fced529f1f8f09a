/*
 * Builds a card with two rows in the same place and shows one at a time: progress and reward, or
 * the wait for a reset. The path starts at updateInfo, which stores the profile and asks
 * AchievementController for the state. A card in progress is filled once, while a waiting one
 * counts down and then asks the popup to update. Clicks go the other way: each checks the state
 * again and hands the achievement's ID to the popup, which acts on it. The widgets must be built
 * before updateInfo runs, and updateInfo must run before the ID is read.
 */
#include "features/views/achievement_set.h"

#include "engine/base/numbers.h"
#include "features/achievement_controller.h"
#include "features/views/achievement_popup_info.h"
#include "features/views/reward_look.h"
#include "ui/ui_controller.h"
#include "ui/ui_sprite_container.h"
#include "ui/views/prices.h"

namespace haulton {

namespace log = engine::log;

namespace {

constexpr float CardHeight = 220, PictureSize = 170, ButtonsWidth = 280, ButtonHeight = 80;

AchievementController& achievements() {
    return *AchievementController::Instance;
}

ui::Built<ui::Widget> picture(ui::Builder& b, engine::Color ground) {
    return b.well(ground).size(PictureSize, PictureSize).center().gap(0);
}

void details(ui::Builder& b, const ui::Content& content) {
    b.box().grow().left().gap(theme::GapSmall).column(content);
}

void actions(ui::Builder& b, const ui::Content& content) {
    b.box().width(ButtonsWidth).gap(theme::GapSmall).column(content);
}

} // namespace

void AchievementSet::build(ui::Builder& b) {
    b.card().minSize(0, CardHeight).stack([&] {
        go_progress = b.row([&] { buildProgress(b); }).gap(theme::Margin);
        go_waiting = b.row([&] { buildWaiting(b); }).gap(theme::Margin);
    });
}

void AchievementSet::buildProgress(ui::Builder& b) {
    picture(b, theme::PalePurple).stack([&] {
        img_achievementIcon = b.image("img_achievementIcon", theme::IconLarge);
    });
    details(b, [&] {
        localize_achievement = b.text("tmp_achievement").wrap(2);
        go_progressBar = b.progressBar("tmp_progress", theme::Purple);
        go_completed = b.label("achievement_completed", theme::Body.colored(theme::GreenLip));
    });
    // The ground is kept because showRewards recolours it to suit the reward.
    rewardsGround = picture(b, theme::PaleGold).column([&] {
        img_rewards = b.image("img_rewards", theme::IconMedium + theme::Gap);
        tmp_rewardsAmount = b.text("tmp_rewardsAmount", theme::Number);
        uiBtn_info = addInfoButton(b, [this] { ui_clicked_info(); });
    });
    actions(b, [&] {
        go_claim =
            b.button("btn_claim", theme::Go, [this] { ui_clicked_claim(false); }).height(ButtonHeight).key("claim");
        go_doubleClaim = b.button("btn_claimDouble", theme::Offer, [this] { ui_clicked_claim(true); })
                             .height(ButtonHeight)
                             .key("achievement_double")
                             .sprite(UISpriteContainer::Instance->spr_ad);
        go_giveup = b.button("btn_giveUp", theme::Plain, [this] { ui_clicked_giveup(); })
                        .height(ButtonHeight)
                        .key("achievement_giveUp");
    });
}

void AchievementSet::buildWaiting(ui::Builder& b) {
    picture(b, theme::PaleGrey).stack([&] { b.icon("⏳", theme::IconLarge); });
    details(b, [&] {
        b.label("achievement_nextIn", theme::Body.colored(theme::Muted));
        tmp_nextIn = b.text("tmp_nextIn", theme::Title);
    });
    b.label("achievement_skipWait", theme::Hint);
    actions(b, [&] {
        // This button gets its price in showWaiting, since the cost depends on the achievement.
        // The price of the ad button below is fixed at one ad.
        uiBtn_instantRefresh = b.button("btn_resetByDiamonds", theme::Primary, [this] {
                                    ui_clicked_instantRefresh_Diamonds();
                                }).height(ButtonHeight);
        showPrice(
            *b.button("btn_resetByAd", theme::Offer, [this] { ui_clicked_instantRefresh_Ads(); }).height(ButtonHeight),
            {CurrencyType::AD, 1});
    });
}

// Reads through the stored profile, so it is valid only after the first updateInfo.
const std::string& AchievementSet::getID() const {
    return _currentProfile->ID;
}

void AchievementSet::updateInfo(const AchievementUnitProfile& profile) {
    // A countdown or a delayed refresh may still be pending from the previous fill. Left running,
    // it would act on the new profile.
    cancelCalls();
    _currentProfile = &profile;
    go_progress->setActive(isInProgress());
    go_waiting->setActive(!isInProgress());
    // The waiting row stands for every state that is not in progress, so showWaiting asks
    // separately whether a reset period is really running.
    if (!isInProgress()) return showWaiting();
    showProgress();
    log::info("Achievement id: {0}", getID());
    showRewards();
}

// Completion splits the row in two: before it the bar and the give-up button show, after it the
// completed label and the claim button.
void AchievementSet::showProgress() {
    const bool isCompleted = achievements().isAchievementCompleted(getID());
    localize_achievement->setKey(getID(), std::to_string(_currentProfile->target));
    img_achievementIcon->setSprite(_currentProfile->icon);
    go_progressBar->setCount(achievements().getCount(getID()), _currentProfile->target);
    go_progressBar->setActive(!isCompleted);
    go_giveup->setActive(!isCompleted);
    go_completed->setActive(isCompleted);
    go_claim->setActive(isCompleted);
}

void AchievementSet::showRewards() {
    const auto [currency, item] = achievements().getRewards(getID());
    const bool isCurrency = currency && currency->type != CurrencyType::None;
    if (currency && !isCurrency) log::warning("may not happen, currency not null and currency type is none");
    // A currency decides the look whenever there is one, and an item counts only without it. With
    // neither, or with a currency of type None, the default look remains.
    const RewardLook look = isCurrency          ? RewardLook::of(currency->type)
                            : !currency && item ? RewardLook::ofItem(item->ID)
                                                : RewardLook{};
    rewardsGround->skin.fill = look.ground;
    img_rewards->setSprite(look.icon);
    tmp_rewardsAmount->setActive(isCurrency);
    if (isCurrency) tmp_rewardsAmount->setText(fmt::format("x{0}", currency->amount));
    uiBtn_info->setActive(!currency && look.icon);
    // Doubling is offered for currencies alone, and only once the target is reached. An item can
    // be claimed just once over, with the plain button.
    go_doubleClaim->setActive(isCurrency && achievements().isAchievementCompleted(getID()));
}

void AchievementSet::showWaiting() {
    uiBtn_instantRefresh->setActive(isWaiting());
    if (isWaiting())
        showPrice(*uiBtn_instantRefresh, {CurrencyType::Diamond, achievements().getInstantResetCost(getID())});
    // The repeating call must exist before the first updateTime. If the time is already up,
    // updateTime cancels it; started afterwards, it would go on ticking and ask for a refresh each
    // time.
    callEvery(1, 1, &AchievementSet::updateTime);
    updateTime();
}

void AchievementSet::updateTime() {
    const auto left = achievements().getRemainingTimeToReset(getID());
    // A missing remaining time counts as zero and so ends the wait at once.
    const int seconds = left ? engine::toInt(left->totalSeconds()) : 0;
    UIController::updateTime(seconds, *tmp_nextIn, {}, true);
    if (seconds > 0) return;
    cancelCall(&AchievementSet::updateTime);
    // With 2 seconds left the card shows 2, then 1, then 0. At 0 the ticking stops, and a single
    // refresh follows after a delay of 1.
    callAfter(1, &AchievementSet::refreshInfo);
}

void AchievementSet::refreshInfo() {
    popup().updatePopup();
}

AchievementPopupInfo& AchievementSet::popup() const {
    // The popup is looked up among the parents at each use, so the card has to sit somewhere below
    // it in the node tree.
    return *node().getInParents<AchievementPopupInfo>();
}

bool AchievementSet::isInProgress() const {
    return achievements().isInProgress(getID());
}

bool AchievementSet::isWaiting() const {
    return achievements().isInWaitForResetPeriod(getID());
}

void AchievementSet::ui_clicked_giveup() {
    // The state may have changed since the card was filled, so it is asked for again here and in
    // the other click handlers. A click that comes too late does nothing.
    if (isInProgress()) popup().giveupAchievement(getID());
}

void AchievementSet::ui_clicked_claim(bool doubled) {
    if (isInProgress()) popup().claimRewards(getID(), doubled);
}

void AchievementSet::ui_clicked_instantRefresh_Diamonds() {
    if (isWaiting()) popup().instantRefresh_diamond(getID());
}

void AchievementSet::ui_clicked_instantRefresh_Ads() {
    if (isWaiting()) popup().instantRefresh_ads(getID());
}

void AchievementSet::ui_clicked_info() const {
    const auto item = achievements().getRewards(getID()).item;
    // Without an item nothing happens. The warning is for an item that showItemOdds turns down.
    if (item && !showItemOdds(item->ID)) log::warning("May not happen with other type rewards");
}

} // namespace haulton
