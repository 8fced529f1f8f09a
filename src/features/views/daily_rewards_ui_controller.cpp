/*
 * Keeps the calendar's HUD button up to date and opens the popup by itself once for each new day.
 * dailyRewardsChecking is the centre: it shows or hides the button, sets the badge, and after a
 * claim starts a repeating check that leads back to it when the next day begins. The list of shown
 * days, filled by the popup through showedDay, prevents a second automatic opening.
 */
#include "features/views/daily_rewards_ui_controller.h"

#include "features/daily_rewards_controller.h"
#include "ui/popup_ui_controller.h"
#include "ui/ui_controller.h"
#include "ui/views/hud.h"

namespace haulton {

void DailyRewardsUIController::onCreate() {
    ui::Builder b(*UIController::Instance->hud().featureButtons);
    go_btn = b.tile("btn_dailyRewards", "📅", "", [this] { openPopup(); }).hidden().with([&] {
        go_notification = b.badge("tmp_dailyRewardWaiting");
    });
}

void DailyRewardsUIController::dailyRewardsChecking() {
    if (UIController::Instance->getCurrentState() != SceneState::Game) return engine::log::info("Not in game scene");
    // The check can be run at any time, so the previous watch is dropped first and at most one
    // remains. It also ends here when the calendar has finished.
    cancelCall(&DailyRewardsUIController::checkNewDay);
    const DailyRewardsController& calendar = *DailyRewardsController::Instance;
    const bool isRunning = calendar.canHaveAnyRewards() && !calendar.areAllRewardsClaimed();
    go_btn->setActive(isRunning);
    if (!isRunning) return;

    go_notification->setActive(!calendar.isRewardsClaimedToday());
    // Nothing announces a new day here, so it is polled for, and only while today's reward is
    // already claimed.
    if (calendar.isRewardsClaimedToday()) callEvery(0, 1, &DailyRewardsUIController::checkNewDay);
    // Under a step of the tutorial it could neither be claimed nor closed.
    if (engine::contains(list_showedDay, calendar.getDailyRewardsDay()) || UIController::Instance->isInTutorial())
        return;
    engine::log::info("***** auto open******");
    PopupUIController::Instance->openByItself("uiPopup_dailyRewards", [this] {
        // Unless the player has opened it meanwhile.
        if (!engine::contains(list_showedDay, DailyRewardsController::Instance->getDailyRewardsDay())) openPopup();
    });
}

void DailyRewardsUIController::checkNewDay() {
    if (DailyRewardsController::Instance->isRewardsClaimedToday()) return;
    // On another page this finds nothing to do, and the way back checks again.
    cancelCall(&DailyRewardsUIController::checkNewDay);
    dailyRewardsChecking();
}

void DailyRewardsUIController::openPopup() {
    PopupUIController::Instance->showPopupDailyRewards();
}

void DailyRewardsUIController::showedDay(int day) {
    engine::addOnce(list_showedDay, day);
}

} // namespace haulton
