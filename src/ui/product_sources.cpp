/*
 * Works out which buildings a player can be sent to for a good. getProductSources gathers the
 * collecting building and the machine, and turns to getUnlockSources when it has neither. The
 * result may be empty, and callers have to cope with that.
 */
#include "ui/product_sources.h"

#include "economy/manufacture_controller.h"
#include "economy/product_profile.h"
#include "world/buildings_controller.h"
#include "world/map.h"
#include "world/maps_controller.h"

namespace haulton {
namespace {

bool isReachable(MapType map) {
    // Common is not looked up among the maps; it counts as reachable by itself.
    return map == MapType::Common || MapsController::Instance->isMapUnlocked(map);
}

bool isCollectable(const ProductProfile& product) {
    BuildingsController& buildings = *BuildingsController::Instance;
    const BuildingType source = product.collectionSource;
    // A building that is not owned yet still counts if it can be bought now.
    return source != BuildingType::None && isReachable(product.map) &&
           (buildings.isBuildingBought(product.map, source) || buildings.isBuildingBuyable(product.map, source));
}

} // namespace

std::vector<RedirectTarget> getProductSources(const ProductProfile& product) {
    const ManufactureController& factory = *ManufactureController::Instance;
    std::vector<RedirectTarget> sources;
    if (isCollectable(product)) sources.push_back({product.map, product.collectionSource});
    if (product.canManufacture && factory.isManufactureUnlocked(product.type)) {
        engine::log::info("popup - factory");
        const ManufactureLevelProfile& machine = factory.getManufactureLevelProfile(product.type);
        // The machine is looked for on the map the player is on, not on the good's own map.
        sources.push_back({MapsController::Instance->currentMap()->type, machine.location, false, machine.type});
    }
    return sources.empty() ? getUnlockSources(product) : sources;
}

std::vector<RedirectTarget> getUnlockSources(const ProductProfile& product) {
    const ManufactureProfile* recipe = ManufactureController::Instance->getManufactureProfile(product.type);
    if (!recipe)
        engine::log::warning(
            "Is not get from building and havent unlock in manufacture and cant find the manufactureProfile: {0}",
            product.type);
    // A missing recipe is logged and, like a locked map, gives an empty list. The null test has to
    // come first.
    if (!recipe || !isReachable(recipe->unlockMap)) return {};
    return {{recipe->unlockMap, recipe->unlockBuilding, true}};
}

} // namespace haulton
