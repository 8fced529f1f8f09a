/*
 * Ends achievements, pays their rewards and cuts cool-downs short. A claim passes through
 * completeAchievement, either directly or by way of an ad in claimDoubled, to
 * completeAchievement_action, which starts the cool-down and then pays through the functions given
 * to init. The reward itself is not stored: getRewards draws it again from the seed in the record,
 * so what is shown and what is paid agree. An instant reset costs an ad or diamonds and moves the
 * end of the cool-down into the past.
 */
#include "features/achievement_controller.h"

#include "core/feature_stores.h"
#include "core/game_controller.h"
#include "core/odds.h"
#include "core/utils.h"
#include "engine/base/numbers.h"
#include "engine/scene/engine.h"
#include "services/watch_ad_controller.h"
#include "ui/ui_controller.h"

namespace haulton {
namespace {

constexpr int InstantResetDiamonds = 10;
constexpr int Unaffordable = 999'999;
constexpr auto NothingToReset = "Achievement cannot be instant-reset as it can be reset already";

} // namespace

// This has to run before anything is paid. The currency function also collects the diamonds for an
// instant reset, as a negative amount.
void AchievementController::init(std::function<void(const std::string&, int)> claimItem,
                                 std::function<void(int, CurrencyType)> addCurrency) {
    claimItemRewardAction = std::move(claimItem);
    addCurrencyAction = std::move(addCurrency);
}

AchievementRewards AchievementController::getRewards(const std::string& achvID) const {
    const auto& [currencies, items] = getUnitProfile(achvID).rewardsProfile;
    AchievementRewards rewards;
    // The same seed gives the same picks only while their order stays the same, currency before
    // item. Swapping them, or changing the lists in the profile, changes rewards that players have
    // already been shown.
    engine::random().seed(engine::toInt(record(achvID).value_float));
    if (!currencies.empty()) rewards.currency = engine::random().pick(currencies);
    if (!items.empty()) rewards.item = engine::random().pick(items);
    // The generator is shared, so without this the draws that follow elsewhere would continue from
    // the achievement's seed and repeat themselves.
    reseedByFrame();
    return rewards;
}

void AchievementController::claimRewards(const std::string& achvID, int currencyMultiplier) const {
    const auto [currency, item] = getRewards(achvID);
    if (currency && !addCurrencyAction) engine::log::error("addCurrencyAction is not set.");
    if (item && !claimItemRewardAction) engine::log::error("claimItemRewardFunc is not set.");
    // Only the currency is multiplied, and a product too large for an int stops at the limit.
    if (currency)
        engine::run(addCurrencyAction, engine::saturatingMultiply(currency->amount, currencyMultiplier),
                    currency->type);
    if (item) engine::run(claimItemRewardAction, item->ID, item->amount);
}

void AchievementController::completeAchievement(const std::string& achvID, bool watchAdForDoubleRewards,
                                                bool forceComplete) {
    // A forced completion skips the whole check, so it does not even need the achievement to be in
    // progress.
    if (!forceComplete && !isAchievementCompleted(achvID)) return engine::log::info("Achievement not completed yet");
    // If the profile can give an item, the request for an ad is ignored and the reward is paid
    // once.
    if (watchAdForDoubleRewards && getUnitProfile(achvID).rewardsProfile.isCurrencyRewardsOnly())
        return claimDoubled(achvID, forceComplete);

    engine::log::info("Achievement Completed - Normal - {0}", achvID);
    OnNormalRewardSucceeded(achvID);
    completeAchievement_action(achvID, false);
}

void AchievementController::claimDoubled(const std::string& achvID, bool forceComplete) {
    // The ad ends later, when the controller may be gone, so the callback holds a handle that can
    // be tested and its own copy of the ID.
    const auto afterAd = [self = engine::Handle<AchievementController>(this), achvID, forceComplete](bool paid) {
        // It may have been claimed or given up while the ad ran.
        if (!self || !(forceComplete || self->isAchievementCompleted(achvID))) return;
        if (paid) {
            engine::log::info("Achievement Completed - Doubled - {0}", achvID);
        } else {
            engine::log::info("Achievement Completed - Failed Ad - {0}", achvID);
            UIController::Instance->reportAdsClose(GameController::AdReason_AchievementDoubleReward, AdResult::Fail);
        }
        OnDoubleRewardSucceeded(paid);
        // A failed ad passes false here and so completes the achievement at the single rate.
        self->completeAchievement_action(achvID, paid);
        if (!paid) engine::log::error("Ad Failed");
    };
    WatchAdController::Instance->showRewardAd(
        GameController::AdReason_AchievementDoubleReward, [afterAd] { afterAd(true); }, [afterAd] { afterAd(false); });
}

void AchievementController::completeAchievement_action(const std::string& achvID, bool doubled) {
    OnCompleteAchievementStarted(achvID);
    // The cool-down starts and is saved before the payment, so a listener that claims again
    // without force finds nothing in progress. The seed is untouched, so claimRewards still draws
    // the promised reward.
    startCoolDown(achvID);
    claimRewards(achvID, doubled ? 2 : 1);
    OnCompleteAchievementCompleted(achvID);
}

void AchievementController::giveUpAchievement(const std::string& achvID) {
    if (!isInProgress(achvID)) return engine::log::error("Achievement cannot be given up as it is not in progress");
    engine::log::info("Achievement Given Up - {0}", achvID);
    startCoolDown(achvID);
    OnGiveUpAchievementCompleted(achvID);
}

// The place in the active list is kept; freeRestedPlaces removes it once the date has passed. The
// count restarts at 0 here, not at the next start.
void AchievementController::startCoolDown(const std::string& achvID) {
    CustomSaveData& state = record(achvID);
    state.value_bool = false;
    state.value_int = 0;
    setResetDate(state);
}

void AchievementController::setResetDate(CustomSaveData& state) const {
    const engine::DateTime now = Tembro::Utils::GetLocalDateTime();
    // With 2 hours, an achievement claimed at 14:00 rests until 16:00.
    state.value_date = now.addHours(time_hour_reset);
    // This save also stores the flag and the count that startCoolDown has just changed.
    AchievementSave::Instance->save();
    engine::log::info("New reset date: {0} - Current date: {1}", state.value_date, now);
}

int AchievementController::getInstantResetCost(const std::string& achvID) const {
    if (getRemainingTimeToReset(achvID)) return InstantResetDiamonds;
    engine::log::error(NothingToReset);
    // Without a cool-down the price is prohibitive rather than 0, so that it does not read as a
    // free reset.
    return Unaffordable;
}

void AchievementController::instantResetAchievement(const std::string& achvID, bool useAd) {
    if (!getRemainingTimeToReset(achvID)) {
        engine::log::error(NothingToReset);
        OnInstantResetAchievementFailed(achvID);
    } else if (useAd) {
        WatchAdController::Instance->showRewardAd(
            GameController::ADReason_InstantResetAchievement,
            [self = engine::Handle<AchievementController>(this), achvID] {
                if (self) self->instantResetAchievement_action(achvID);
            },
            [achvID] {
                UIController::Instance->reportAdsClose(GameController::ADReason_InstantResetAchievement,
                                                       AdResult::Fail);
                OnInstantResetAchievementFailed(achvID);
            });
    } else if (GameController::Instance->hasEnoughCurrency(InstantResetDiamonds, CurrencyType::Diamond)) {
        engine::run(addCurrencyAction, -InstantResetDiamonds, CurrencyType::Diamond);
        instantResetAchievement_action(achvID);
    } else {
        engine::log::error("Not enough currency to instant reset.");
        OnInstantResetAchievementFailed(achvID);
    }
}

void AchievementController::instantResetAchievement_action(const std::string& achvID) {
    engine::log::info("Achievement Instant Reset - {0}", achvID);
    const engine::DateTime now = Tembro::Utils::GetLocalDateTime();
    CustomSaveData& state = record(achvID);
    // With 2 hours, a reset at 14:00 stores 12:00, so no time remains. This needs time_hour_reset
    // to be above 0.
    state.value_date = now.addHours(-time_hour_reset);
    engine::log::info("New expiry date: {0} - Current date: {1}", state.value_date, now);
    AchievementSave::Instance->save();
    // Frees the place and fills it right away instead of at the next check; the achievement just
    // reset is among the candidates. Listeners of the event below therefore see the new selection.
    startRandomAchievements();
    OnInstantResetAchievementSucceeded(achvID);
}

} // namespace haulton
