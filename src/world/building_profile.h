#pragma once

#include "core/currency.h"
#include "economy/product_type.h"
#include "engine/base/record.h"
#include "world/building_type.h"
#include "world/map_type.h"

namespace haulton {

// What a building does.
ENGINE_ENUM(BulidingFunctionType, Residential, RawResource_Material = 2, EndSellingPoint = 5, CurrencyCollection = 7,
            Special, RawResource_Food, RawResource_Drink, RawResource_Farm, RawResource_Product);

ENGINE_ENUM(BulidingFunctionCategory, None, RawResource, EndSellingPoint, CurrencyCollection, Special, Residential);

// One building of one map. A building of Common stands on every map and has one record for all.
struct BuildingProfile {
    static constexpr auto File = "buildings.json";
    static constexpr int NotForSale = 9999999;

    MapType map = MapType::Common;
    BuildingType type = BuildingType::None;
    BulidingFunctionType functionType = BulidingFunctionType::Residential;
    // Owned from the start.
    bool isDefault = false;
    // The step of its price and, except for a residence, the factor of what its upgrades ask for.
    int tier = 1;
    // What its missions may ask for; with none it has no missions.
    std::vector<GoodsType> acceptedGoods;
    ENGINE_FIELDS(map, type, functionType, isDefault, tier, acceptedGoods)

    // In coins.
    int price() const;
    // What it would cost on a map of tier 1.
    int basePrice() const;
    BulidingFunctionCategory category() const;
    // Absent for a building that is never upgraded.
    std::optional<CurrencyType> upgradeCurrency() const;

    // Its row of the table, or null.
    static const BuildingProfile* find(MapType map, BuildingType type);
};

// What holds for all buildings.
struct BuildingSettings {
    static constexpr auto File = "building_settings.json";

    // The styles among which a residence gets its own, for good.
    std::vector<std::string> residenceApSuffixes;
    int resideceUpgrades = 20;
    int resourcesPtUpgrades = 10;
    ENGINE_FIELDS(residenceApSuffixes, resideceUpgrades, resourcesPtUpgrades)
};

} // namespace haulton
