/*
 * Keeps the HUD button in line with the ad ladder. The full check runs when the ladder resets,
 * when the popup closes and when the waiting time has run out; it hides the button or sets its
 * mark and greying. Once all steps are done, a lighter check each second watches the remaining
 * time and leads back to the full one.
 */
#include "services/views/daily_ads_ui_controller.h"

#include "core/effects/motions.h"
#include "engine/widgets/builder.h"
#include "services/daily_ads_controller.h"
#include "ui/popup_ui_controller.h"
#include "ui/ui_controller.h"
#include "ui/views/hud.h"

namespace haulton {

namespace log = engine::log;

void DailyAdsUIController::onCreate() {
    ui::Builder b(*UIController::Instance->hud().featureButtons);
    go_dailyAdsBtn = b.tile("btn_dailyAds", "📺", "", [this] { ui_clicked(); }).hidden().with([&] {
        go_notification = b.badge("tmp_dailyAdsMark");
    });
    animator = &go_notification->add<AutoScalePingPong>(AutoScalePingPong::Settings{0.8f, engine::Vec3(1.15f)});
}

void DailyAdsUIController::onStart() {
    DailyAdsController::OnReset.subscribe(this, [this] {
        log::info("Reset daily ads");
        dailyAdsChecking();
    });
}

void DailyAdsUIController::dailyAdsChecking() {
    log::info("Daily ads - checking");
    // Ends the watch of an earlier check, so that repeated checks do not pile up watches and none
    // goes on while steps remain.
    cancelCall(&DailyAdsUIController::updateTime);
    auto& ladder = *DailyAdsController::Instance;
    go_dailyAdsBtn->setActive(ladder.canHaveAnyAd());
    if (!ladder.canHaveAnyAd()) return;

    log::info("Daily ads - finished tutorial");
    const bool done = ladder.areAllStepsCompleted();
    done ? log::info("Daily ads - finished all ads") : log::info("Daily ads - not finish all ads");
    done ? log::info("Daily ads - Set trigger disable") : log::info("Daily ads - Set trigger enable");
    go_notification->setActive(!done);
    animator->setEnabled(!done);
    go_dailyAdsBtn->icon->greyed = done;
    if (done) callEvery(0, 1, &DailyAdsUIController::updateTime);
}

void DailyAdsUIController::updateTime() {
    const auto left = DailyAdsController::Instance->getRemainingTime();
    // An absent time counts as run out. The full check follows a second later, and starts the
    // watch again if the steps are still done.
    if (left && left->totalSeconds() >= 1) return;
    cancelCall(&DailyAdsUIController::updateTime);
    callAfter(1, &DailyAdsUIController::dailyAdsChecking);
}

void DailyAdsUIController::ui_clicked() {
    PopupUIController::Instance->showPopupDailyAdsMission();
}

} // namespace haulton
