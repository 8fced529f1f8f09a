#pragma once

#include "engine/base/date_time.h"
#include "engine/scene/singleton.h"
#include "features/daily_rewards.h"

namespace haulton {

// The login calendar: one claim to a calendar day. Only a claim moves it on, so no day is missed.
class DailyRewardsController : public engine::Singleton<DailyRewardsController> {
public:
    static constexpr engine::SecondCopy IfDuplicated{"Violated Singleton."};

    // Set by the hub; without it, rewards are allowed.
    std::function<bool()> canHaveRewards;

    bool canHaveAnyRewards() const { return !canHaveRewards || canHaveRewards(); }
    bool areAllRewardsClaimed() const;
    bool isRewardsClaimedToday() const;
    // Until the midnight from which the next claim is allowed; longer than a day once the clock was set back.
    engine::TimeSpan getTimeLeftToNextClaim() const;

    const std::vector<DailyRewards>& getAllRewards() const;
    // The day that is claimed next, from 1.
    int getDailyRewardsDay() const;
    // That day's rewards. Throws once all are claimed.
    const DailyRewards& getRewards() const;
    // -1 when none of this round was.
    int getLastClaimedDay() const;

    // The multiplier does not apply to items.
    void claimDailyRewards(const std::function<void(int, CurrencyType)>& addCurrencyAction,
                           const std::function<void(const std::string&)>& claimItemsAction, int multiplier);

    // For developers.
    void inspectSave() const;
    void debug_setRewardsDayAndUnclaimed(int day);
    void debug_setTodayUnclaimed();

private:
    void onCreate() override;
};

} // namespace haulton
