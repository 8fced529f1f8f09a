/*
 * Derives what the table of buildings does not hold itself: the price from the tiers of building
 * and map, the category from the function type, and the upgrade currency from the category.
 */
#include "world/building_profile.h"

#include "engine/assets/data_folder.h"
#include "engine/base/numbers.h"
#include "world/maps_controller.h"

namespace haulton {

int BuildingProfile::price() const {
    const Map* root = MapsController::Instance->getMap(map);
    // An unknown map gives the price that stands for not for sale, and not 0, which would make the
    // building free.
    if (!root) return NotForSale;
    return engine::saturatingMultiply(basePrice(), root->tier);
}

int BuildingProfile::basePrice() const {
    const auto step = static_cast<float>(tier);
    // Tier 1 costs 100, tier 2 gives 100 * 2^0.3 = 123 and tier 10 gives 100 * 10^1.5 = 3162. A
    // map of tier 2 doubles these in price().
    return engine::floorToInt(100 * std::pow(step, 0.15f * step));
}

BulidingFunctionCategory BuildingProfile::category() const {
    using enum BulidingFunctionType;
    switch (functionType) {
    case Residential: return BulidingFunctionCategory::Residential;
    case EndSellingPoint: return BulidingFunctionCategory::EndSellingPoint;
    case CurrencyCollection: return BulidingFunctionCategory::CurrencyCollection;
    case Special: return BulidingFunctionCategory::Special;
    case RawResource_Material:
    case RawResource_Food:
    case RawResource_Drink:
    case RawResource_Farm:
    case RawResource_Product: return BulidingFunctionCategory::RawResource;
    }
    // Reached by a value that has no case above.
    return BulidingFunctionCategory::None;
}

std::optional<CurrencyType> BuildingProfile::upgradeCurrency() const {
    switch (category()) {
    case BulidingFunctionCategory::Residential: return CurrencyType::Blueprint;
    case BulidingFunctionCategory::RawResource: return CurrencyType::Ticket;
    case BulidingFunctionCategory::EndSellingPoint: return CurrencyType::Research;
    default: return std::nullopt;
    }
}

const BuildingProfile* BuildingProfile::find(MapType map, BuildingType type) {
    // The map has to match exactly, so a shared building is found under Common only.
    for (const BuildingProfile& profile : engine::table<BuildingProfile>())
        if (profile.map == map && profile.type == type) return &profile;
    return nullptr;
}

} // namespace haulton
