/*
 * Hands out the login calendar, one day per claim. A single record holds the day that is due, the
 * last day claimed and the date that ends the wait; claimDailyRewards checks it, grants the
 * rewards and moves it on. The core save counts the cycles begun, which tells a new player from
 * one whose daily store was lost. onCreate has to run first, because the other methods expect the
 * record to exist.
 */
#include "features/daily_rewards_controller.h"

#include "core/feature_stores.h"
#include "core/game_save.h"
#include "core/utils.h"
#include "economy/fragment_controller.h"
#include "engine/assets/data_folder.h"
#include "engine/base/numbers.h"
#include "features/treasure_box_controller.h"
#include "services/analytics_controller.h"

namespace haulton {
namespace {

constexpr auto DailyRewardID = "Main";
// Days count from 1, so -1 cannot be mistaken for a claimed day.
constexpr float NoDay = -1;

// value_int is the day to claim next, value_float the last one claimed, and value_date a day after
// that claim.
CustomSaveData& progress() {
    return *DailyRewardsSave::Instance->getCustomData(DailyRewardID);
}

const DailyRewardsCalendar& calendar() {
    return engine::document<DailyRewardsCalendar>();
}

int dayCount() {
    return static_cast<int>(calendar().dailyRewards.size());
}

// value_date is left alone, so a calendar that starts over after its last day still makes the
// player wait for the next one. Only the core save is written here; the callers save the daily
// store afterwards.
void beginCycle() {
    progress().value_int = 1;
    progress().value_float = NoDay;
    ++GameSave::CurrentGameData->dailyRewardsCycle;
    GameSave::SaveCore(true, false);
}

void grant(const DailyRewards& rewards, const std::function<void(int, CurrencyType)>& addCurrency,
           const std::function<void(const std::string&)>& claimItem, int multiplier) {
    for (const auto& [type, amount] : rewards.currencies) {
        // A product too large for an int stops at the limit instead of turning negative and taking
        // currency away.
        const int total = engine::saturatingMultiply(amount, multiplier);
        engine::log::info("Daily rewards - Currency: {0}: {1}", type, total);
        addCurrency(total, type);
    }
    for (const auto& [ID, amount] : rewards.frags) {
        const int total = engine::saturatingMultiply(amount, multiplier);
        engine::log::info("Daily rewards - Frag: {0}: {1}", ID, total);
        FragmentController::Instance->addFrags(ID, total);
    }
    for (const auto& [rank, amount] : rewards.treasureBoxes) {
        engine::log::info("Daily rewards - TB: {0}: {1}", rank, amount);
        for (int i = 0; i < multiplier; ++i)
            if (auto box = TreasureBoxController::Instance->generateBox(rank, true))
                TreasureBoxController::Instance->claimTreasureBoxContent(*box, addCurrency, 1);
    }
    // Items are given once, whatever the multiplier.
    for (const std::string& item : rewards.items) {
        engine::log::info("Daily rewards - Item: {0}", item);
        claimItem(item);
    }
}

} // namespace

void DailyRewardsController::onCreate() {
    DailyRewardsSave& store = *DailyRewardsSave::Instance;
    if (store.hasCustomData(DailyRewardID)) return;
    // The record must be added before beginCycle, which writes to it through progress().
    store.addCustomSaveData({.ID = DailyRewardID, .value_float = NoDay});
    // Zero means that no cycle was ever begun, so this is a first start and not a lost store.
    if (GameSave::CurrentGameData->dailyRewardsCycle == 0) {
        beginCycle();
    } else {
        // Losing the store must not hand the calendar out again.
        progress().value_int = dayCount() + 1;
        engine::log::warning("Daily Rewards Save is delelted but core save retained");
    }
    store.save();
}

const std::vector<DailyRewards>& DailyRewardsController::getAllRewards() const {
    return calendar().dailyRewards;
}

int DailyRewardsController::getDailyRewardsDay() const {
    return progress().value_int;
}

// Days start at 1 and the list at 0, so day 3 reads entry 2. Past the last day at() throws, so
// areAllRewardsClaimed has to be asked first.
const DailyRewards& DailyRewardsController::getRewards() const {
    return getAllRewards().at(static_cast<std::size_t>(getDailyRewardsDay() - 1));
}

// Gives -1 until the first claim of a cycle, also right after a looping calendar has started over.
int DailyRewardsController::getLastClaimedDay() const {
    return engine::toInt(progress().value_float);
}

// In a calendar of 7 days, claiming day 7 makes day 8 due, and 8 > 7 means finished. A looping
// calendar goes back to day 1 within that same claim.
bool DailyRewardsController::areAllRewardsClaimed() const {
    return getDailyRewardsDay() > dayCount();
}

bool DailyRewardsController::isRewardsClaimedToday() const {
    return Tembro::Utils::IsDateBiggerThan(progress().value_date, Tembro::Utils::GetLocalDateTime());
}

engine::TimeSpan DailyRewardsController::getTimeLeftToNextClaim() const {
    if (!isRewardsClaimedToday()) return {};
    // Only the date counts, not the hour of the claim: after a claim on Monday at 15:00 the next
    // opens on Tuesday at 0:00, so at 22:00 two hours are left.
    return progress().value_date.date() - Tembro::Utils::GetLocalDateTime();
}

void DailyRewardsController::claimDailyRewards(const std::function<void(int, CurrencyType)>& addCurrencyAction,
                                               const std::function<void(const std::string&)>& claimItemsAction,
                                               int multiplier) {
    // Kept in a variable because progress moves on below, while the last claimed day and the
    // analytics still need the day that was paid.
    const int day = getDailyRewardsDay();
    if (areAllRewardsClaimed()) return engine::log::error("All rewards were claimed already.");
    if (isRewardsClaimedToday()) return engine::log::error("Rewards was claimed today already: day {0}", day - 1);
    // getRewards reads the day that is due, so the grant has to come before value_int is raised.
    grant(getRewards(), addCurrencyAction, claimItemsAction, multiplier);

    progress().value_int = day + 1;
    progress().value_float = static_cast<float>(day);
    progress().value_date = Tembro::Utils::GetLocalDateTime().addDays(1);
    // This comes after the three fields are set, because beginCycle replaces the day and the last
    // claimed day but relies on the new date.
    if (calendar().loop && areAllRewardsClaimed()) beginCycle();
    DailyRewardsSave::Instance->save();

    AnalyticsController::Instance->logEvent("daily_rewards",
                                            {{"claim_method", multiplier > 1 ? "watch_ads" : "claim"}});
    AnalyticsController::Instance->logEvent("daily_rewards", {{"claim_day", day}});
}

void DailyRewardsController::inspectSave() const {
    engine::log::info("{0}, {1}", progress().value_date, progress().value_int);
}

void DailyRewardsController::debug_setRewardsDayAndUnclaimed(int day) {
    progress().value_int = day;
    // Clears the wait as well, and its save also stores the day set above.
    debug_setTodayUnclaimed();
}

void DailyRewardsController::debug_setTodayUnclaimed() {
    // An empty date ends the wait; the day that is due stays as it is.
    progress().value_date = {};
    DailyRewardsSave::Instance->save();
}

} // namespace haulton
