#pragma once

#include "core/currency.h"
#include "engine/assets/sprite.h"

namespace haulton {

ENGINE_ENUM(FragmentRank, N, R, SR, SSR);

ENGINE_ENUM(FragmentCategory, C1, C2, C3, C4, C5, C6, C7, C8, C9, C10, None);

struct FragmentAmount {
    std::string ID;
    int amount = 0;
    ENGINE_FIELDS(ID, amount)

    bool operator==(const FragmentAmount&) const = default;
};

// One kind of spare part.
struct FragmentProfile {
    static constexpr auto File = "fragments.json";

    std::string ID;
    FragmentRank rank = FragmentRank::N;
    FragmentCategory category = FragmentCategory::C1;
    int max = 99999; // the most that the player can hold
    engine::Sprite icon;
    ENGINE_FIELDS(ID, rank, category, max, icon)
};

// What one surplus fragment of a rank is worth.
struct FragConversion {
    static constexpr auto File = "fragment_conversions.json";

    FragmentRank rank = FragmentRank::N;
    CurrencyType to = CurrencyType::Coin;
    int conversionMultiplier = 0;
    ENGINE_FIELDS(rank, to, conversionMultiplier)
};

} // namespace haulton
