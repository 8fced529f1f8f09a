#pragma once

#include "economy/product_type.h"
#include "engine/assets/sprite.h"
#include "world/building_type.h"
#include "world/map_type.h"

namespace haulton {

struct ProductProfile {
    static constexpr auto File = "products.json";

    ProductType type = ProductType::None;
    GoodsType goodsType = GoodsType::Material;
    int tier = 1;
    // Where a truck collects the good; None for one that is not collected anywhere.
    MapType map = MapType::Common;
    BuildingType collectionSource = BuildingType::None;
    float collectionTime = 0;   // seconds for one trip, before the building's speed-up
    int collectionInterval = 0; // seconds between two collections
    bool canManufacture = false;
    bool calculatedAmount = false; // a note for the designers
    bool excludedFromMissions = false;
    int storageRatio = 1; // warehouse units for one item; a good with 0 is not listed there
    engine::Sprite icon;
    ENGINE_FIELDS(type, goodsType, tier, map, collectionSource, collectionTime, collectionInterval, canManufacture,
                  calculatedAmount, excludedFromMissions, storageRatio, icon)

    float missionValue() const { return missionValueOfTier(tier); }
    static float missionValueOfTier(int tier) {
        const auto value = static_cast<float>(tier);
        return value + value * 0.05f * value;
    }
};

} // namespace haulton
