/*
 * Picks model names: a residence is put together from its appearance and a palette colour, another
 * building prefers a model made for its map, and a plot without a building gets one of two sites.
 */
#include "world/building_looks.h"

#include "engine/world3d/models.h"

namespace haulton {

using Category = BulidingFunctionCategory;

std::string BuildingLooks::body(const BuildingProfile& building, MapType map, const std::string& appearanceID) const {
    if (building.category() == Category::Residential) {
        // A plot of type value 3 on a map of value 2 gives 5, which with 4 colours picks index 1.
        // The palette must not be empty, as the remainder by 0 is undefined.
        const auto plot = static_cast<std::size_t>(building.type) + static_cast<std::size_t>(map);
        return fmt::format("Residence_{0} color={1}", appearanceID, residenceColors[plot % residenceColors.size()]);
    }
    const std::string local = fmt::format("{0}_{1}", map, building.type);
    return engine::hasModel(local) ? local : engine::enumName(building.type);
}

std::string BuildingLooks::site(const BuildingProfile& building) {
    const Category category = building.category();
    return category == Category::Residential || category == Category::EndSellingPoint ? "site_small" : "site_large";
}

} // namespace haulton
