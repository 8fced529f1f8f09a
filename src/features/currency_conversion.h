#pragma once

#include "core/currency.h"
#include "engine/assets/sprite.h"

namespace haulton {

// A fixed trade of one currency for another.
struct CurrencyConversion {
    static constexpr auto File = "conversions.json";

    std::string tier;
    CurrencyAmount from;
    CurrencyAmount to;
    engine::Sprite icon;
    ENGINE_FIELDS(tier, from, to, icon)
};

} // namespace haulton
