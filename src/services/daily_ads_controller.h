#pragma once

#include "core/currency.h"
#include "engine/scene/singleton.h"

namespace haulton {

struct CustomSaveData;

struct DailyAdReward {
    int adStep = 0;
    CurrencyAmount currency;
    ENGINE_FIELDS(adStep, currency)
};

struct DailyAdProfile {
    static constexpr auto File = "daily_ads.json";

    std::vector<DailyAdReward> rewards;
    ENGINE_FIELDS(rewards)
};

// A ladder of rewards, one for each ad watched, that starts again every midnight.
class DailyAdsController : public engine::Singleton<DailyAdsController> {
public:
    static constexpr auto SaveID = "Main";

    // True after an ad was paid, false after one that could not be shown.
    static inline engine::Event<bool> OnDailyAdSucceeded;
    static inline engine::Event<> OnReset;

    int enableAtTutorialStep = 38;
    // Counted from midnight.
    int time_hr_reset = 24;
    // In the development environment, reset every few seconds.
    bool editorDebug = false;

    // The next step to watch, from 1.
    int adStep() const;
    bool canHaveAnyAd() const;
    // These three first reset a ladder whose day is over.
    bool areAllStepsCompleted();
    std::optional<engine::TimeSpan> getRemainingTime();
    std::optional<CurrencyAmount> getRewards();

    void watchAd();

    const engine::OrderedMap<int, DailyAdReward>& getAllDailyAdRewards() const { return _map_adStep_dailyAdReward; }
    const std::vector<DailyAdReward>& getSortedDailyAdRewards() const { return _rewards; }

private:
    void onCreate() override;
    void onEnable() override;

    CustomSaveData& progress() const;
    void updateStates();
    void resetSave();
    engine::DateTime nextExpiry() const;
    void watchAd_action(int step);

    int _editorDebugExpirySeconds = 45;
    int _maxAdStep = 0;
    engine::OrderedMap<int, DailyAdReward> _map_adStep_dailyAdReward;
    std::vector<DailyAdReward> _rewards;
};

} // namespace haulton
