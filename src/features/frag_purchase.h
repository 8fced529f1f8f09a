#pragma once

#include "core/currency.h"
#include "core/game_data.h"
#include "economy/fragment.h"

namespace haulton {

// Which box a pack is shown as.
ENGINE_ENUM(FragPurchaseRank, N, R, SR, SSR);

// A pack of spare parts. Opening it yields one of its combinations.
struct FragPurchase {
    static constexpr auto File = "fragment_packs.json";
    static constexpr int Unlimited = -1;

    struct FragCombination {
        FragmentAmount fragAmount;
        float probability = 0;
        ENGINE_FIELDS(fragAmount, probability)
    };

    std::string ID;
    FragPurchaseRank rank = FragPurchaseRank::N;
    CurrencyAmount price_currency;
    std::vector<FragCombination> frags;
    int dailyQuota = Unlimited;
    bool visible = true; // in the shop
    ENGINE_FIELDS(ID, rank, price_currency, frags, dailyQuota, visible)
};

struct FragPurchaseData {
    static constexpr auto Index = &GameData::fragPurchaseData;

    std::string ID;
    int count = 0;              // purchases since the last reset
    engine::DateTime resetDate; // a midnight
    ENGINE_FIELDS(ID, count, resetDate)
};

} // namespace haulton
