#pragma once

#include "features/treasure_box.h"

namespace haulton {

// One day of the login calendar.
struct DailyRewards {
    std::vector<TBAmount> treasureBoxes;
    std::vector<CurrencyAmount> currencies;
    std::vector<FragmentAmount> frags;
    std::vector<std::string> items; // rewards items, such as "v_r"
    ENGINE_FIELDS(treasureBoxes, currencies, frags, items)
};

struct DailyRewardsCalendar {
    static constexpr auto File = "daily_rewards.json";

    bool loop = false; // after the last day comes the first again
    std::vector<DailyRewards> dailyRewards;
    ENGINE_FIELDS(loop, dailyRewards)
};

} // namespace haulton
