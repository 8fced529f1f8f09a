/*
 * Derives a map's tax from its current population, finds the bought tax office that is due first,
 * and keeps a table of profiles that computeTax does not read.
 */
#include "world/tax_controller.h"

#include "economy/products_controller.h"
#include "engine/assets/data_folder.h"
#include "engine/base/numbers.h"
#include "world/buildings_controller.h"
#include "world/population_controller.h"

namespace haulton {

void TaxController::onCreate() {
    for (const TaxProfile& profile : engine::document<TaxCollectionProfile>().taxProfiles)
        map_mapBuildingID_profile.set(getTaxProfileID(profile.map, profile.buildingLv), profile);
}

int TaxController::computeTax(MapType map) const {
    // Two residences at levels 3 and 4 house 14 people and yield 7 coins.
    return engine::roundToInt(static_cast<float>(PopulationController::Instance->getPopulation(map)) * 0.5f);
}

MapType TaxController::getNextToBeCollectedTaxMap(engine::DateTime& dueDate) const {
    std::optional<MapType> next;
    dueDate = {};
    for (const auto& [type, product] : ProductsController::Instance->getAllProductProfiles()) {
        if (product->collectionSource != BuildingType::TaxOffice ||
            !BuildingsController::Instance->isBuildingBought(product->map, BuildingType::TaxOffice))
            continue;
        const engine::DateTime due = ProductsController::Instance->getNextCollectionTime(type);
        // dueDate means nothing until next is set, so next is tested first. On a tie the product
        // found earlier stays.
        if (next && due >= dueDate) continue;
        next = product->map;
        dueDate = due;
    }
    return next.value_or(MapType::Common);
}

std::string TaxController::getTaxProfileID(MapType map, int buildingLv) {
    return fmt::format("{0}_{1}", map, buildingLv);
}

// Null when the table has no entry for this map and level.
const TaxProfile* TaxController::getProfile(MapType map, int buildingLv) const {
    return map_mapBuildingID_profile.find(getTaxProfileID(map, buildingLv));
}

} // namespace haulton
