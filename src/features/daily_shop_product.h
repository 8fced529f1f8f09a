#pragma once

#include "core/currency.h"

namespace haulton {

// Upgrade fragments of a rank, one opening of a pack, or any truck of a rank.
ENGINE_ENUM(DailyShopProductType, Frag, FragDraw, VehicleDraw);

struct DailyShopProduct {
    static constexpr auto File = "daily_shop.json";

    DailyShopProductType type = DailyShopProductType::Frag;
    std::string category; // one product of each category is offered a day
    std::string rank = "N";
    CurrencyAmount price;
    int amount = 1;
    int contentMultiplier = 1; // for fragments and packs
    ENGINE_FIELDS(type, category, rank, price, amount, contentMultiplier)

    // As a FragmentRank, FragPurchaseRank or VehicleRank, whichever its type calls for.
    template <class Rank> Rank rankAs() const { return engine::enumFromName<Rank>(rank).value_or(Rank::N); }
};

} // namespace haulton
