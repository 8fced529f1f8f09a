/*
 * Runs a ladder of ad rewards whose position and expiry live in one saved record. onCreate sorts
 * the configured steps and opens or creates the record; updateStates restarts the ladder once the
 * expiry has passed. watchAd shows the ad for the current step, and watchAd_action pays and moves
 * on when it succeeds. A restart goes back to step 1, saves and raises OnReset, so even a query
 * that calls updateStates can raise it.
 */
#include "services/daily_ads_controller.h"

#include "core/feature_stores.h"
#include "core/game_controller.h"
#include "core/utils.h"
#include "engine/assets/data_folder.h"
#include "engine/scene/engine.h"
#include "services/analytics_controller.h"
#include "services/watch_ad_controller.h"
#include "tutorial/tutorial_controller.h"
#include "ui/ui_controller.h"

namespace haulton {

void DailyAdsController::onCreate() {
    _rewards = engine::document<DailyAdProfile>().rewards;
    if (time_hr_reset <= 0) engine::log::error("time_hr_reset needs to be larger than 0");
    if (_rewards.size() <= 1) engine::log::error("More than 1 adstep is required.");
    // Ascending order puts the highest step last, where _maxAdStep is read from.
    std::ranges::stable_sort(_rewards, {}, &DailyAdReward::adStep);
    for (const DailyAdReward& reward : _rewards) _map_adStep_dailyAdReward.set(reward.adStep, reward);
    _maxAdStep = _rewards.empty() ? 0 : _rewards.back().adStep;

    if (DailyAdsSave::Instance->hasCustomData(SaveID)) return updateStates();
    // Dated at the last midnight, so that resetSave finds the record expired and works out a real
    // expiry.
    DailyAdsSave::Instance->addCustomSaveData({.ID = SaveID, .value_date = Tembro::Utils::GetLocalDateTime().date()});
    resetSave();
}

void DailyAdsController::onEnable() {
    listen(TutorialController::OnStepStarted, [this](int step) {
        if (step == enableAtTutorialStep) resetSave();
    });
}

// The current step and the expiry.
CustomSaveData& DailyAdsController::progress() const {
    return *DailyAdsSave::Instance->getCustomData(SaveID);
}

int DailyAdsController::adStep() const {
    return progress().value_int;
}

bool DailyAdsController::canHaveAnyAd() const {
    return TutorialController::Instance->getCurrentStep() >= enableAtTutorialStep;
}

bool DailyAdsController::areAllStepsCompleted() {
    updateStates();
    // With three steps, the third payment leaves the current step at 4, and 3 < 4 means done.
    return _maxAdStep < adStep();
}

std::optional<engine::TimeSpan> DailyAdsController::getRemainingTime() {
    const auto left = Tembro::Utils::GetTimeLeft(progress().value_date);
    // The time is not measured again after a reset, so this call still returns empty.
    if (!left) updateStates();
    return left;
}

std::optional<CurrencyAmount> DailyAdsController::getRewards() {
    updateStates();
    // Finds nothing once the step has passed the last one, and the caller then gets an empty
    // result.
    const DailyAdReward* reward = _map_adStep_dailyAdReward.find(adStep());
    return reward ? std::optional(reward->currency) : std::nullopt;
}

void DailyAdsController::updateStates() {
    if (progress().value_date < Tembro::Utils::GetLocalDateTime()) resetSave();
}

void DailyAdsController::resetSave() {
    engine::log::info("Daily Ads Reset");
    CustomSaveData& record = progress();
    // An expiry still ahead is kept: a reset from the tutorial restarts the steps but does not
    // lengthen the day.
    if (Tembro::Utils::GetLocalDateTime() > record.value_date) record.value_date = nextExpiry();
    record.value_int = 1;
    record.value_text = "0";
    DailyAdsSave::Instance->save();
    OnReset();
}

engine::DateTime DailyAdsController::nextExpiry() const {
    const engine::DateTime now = Tembro::Utils::GetLocalDateTime();
    const double period = engine::isDevelopment() && editorDebug ? _editorDebugExpirySeconds / 3600.0 : time_hr_reset;
    const double hours = (now - now.date()).totalHours();
    // Rounds up to the end of the current period, counted from midnight. At 15:30 with a period of
    // 24 hours, 15.5 / 24 rounds up to 1 and gives the next midnight; with 6 hours, 2.58 becomes 3
    // and gives 18:00.
    const double sessions = std::ceil(hours / period);
    const engine::DateTime expiry = now.date().addHours(sessions * period);
    engine::log::info("Hour delta: {0}", hours);
    engine::log::info("Hour to add: {0}", sessions * period);
    engine::log::info("Session: {0}", sessions);
    engine::log::info("New expiry date: {0}", expiry);
    return expiry;
}

void DailyAdsController::watchAd() {
    // Read before areAllStepsCompleted, which may restart the ladder; watchAd_action replaces a
    // step that the ladder does not have.
    const int step = adStep();
    if (areAllStepsCompleted()) return engine::log::info("All Ads are watched.");
    WatchAdController::Instance->showRewardAd(
        GameController::AdReason_DailyAd,
        [this, step] {
            // Paid before the event, so listeners already see the new step.
            watchAd_action(step);
            OnDailyAdSucceeded(true);
        },
        [] {
            UIController::Instance->reportAdsClose(GameController::AdReason_DailyAd, AdResult::Fail);
            OnDailyAdSucceeded(false);
            engine::log::error("Ad Failed");
        });
}

void DailyAdsController::watchAd_action(int step) {
    // Yesterday's ladder was finished, and asking for the ad began today's.
    if (!_map_adStep_dailyAdReward.contains(step)) step = adStep();
    const DailyAdReward* reward = _map_adStep_dailyAdReward.find(step);
    if (!reward) return;

    GameController::Instance->addCurrency(reward->currency.amount, reward->currency.type);
    // If the ladder restarted during an ad begun at step 2, step 2 is still paid, but the new
    // ladder stays at step 1.
    if (step == adStep()) {
        ++progress().value_int;
        DailyAdsSave::Instance->save();
    }
    AnalyticsController::Instance->logEvent("daily_ads", {{"watched", step}});
}

} // namespace haulton
