/*
 * Holds the saved stock and next collection date of one good; ProductsController loads the record
 * on first use and saves it after changing it.
 */
#pragma once

#include "core/game_data.h"
#include "economy/product_type.h"

namespace haulton {

// The player's stock of one good.
struct ProductData {
    static constexpr auto Index = &GameData::productData;

    ProductType productType = ProductType::None;
    int owned = 0;
    // Set by advanceCollectionTime and compared with the local time.
    engine::DateTime nextCollectTime;
    ENGINE_FIELDS(productType, owned, nextCollectTime)

    static std::string GetID(ProductType type) { return "pd_" + engine::enumName(type); }
    std::string ID() const { return GetID(productType); }
};

} // namespace haulton
