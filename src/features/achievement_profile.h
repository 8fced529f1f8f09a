#pragma once

#include "core/currency.h"
#include "economy/item.h"
#include "engine/assets/sprite.h"

namespace haulton {

// One entry of each list is given.
struct AchievementRewardsProfile {
    std::vector<CurrencyAmount> randomOneCurrency;
    std::vector<ItemAmount> randomOneItem; // rewards items, such as "v_r"
    ENGINE_FIELDS(randomOneCurrency, randomOneItem)

    bool isCurrencyRewardsOnly() const { return !randomOneCurrency.empty() && randomOneItem.empty(); }
};

struct AchievementUnitProfile {
    static constexpr auto File = "achievements.json";

    std::string ID;    // also the key of its title, which takes the target
    int numericID = 0; // what the save knows it by: never give a number to another achievement
    std::string type;  // the kind of event it counts
    int target = 1;
    int startLv = 1;
    AchievementRewardsProfile rewardsProfile;
    engine::Sprite icon;
    ENGINE_FIELDS(ID, numericID, type, target, startLv, rewardsProfile, icon)
};

struct AchievementRewards {
    std::optional<CurrencyAmount> currency;
    std::optional<ItemAmount> item;
};

} // namespace haulton
