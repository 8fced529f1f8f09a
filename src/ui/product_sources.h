#pragma once

#include "economy/manufacture_type.h"
#include "world/building_type.h"
#include "world/map_type.h"

namespace haulton {

struct ProductProfile;

// A building to send the player to, and what to show there.
struct RedirectTarget {
    MapType map = MapType::Common;
    BuildingType building = BuildingType::None;
    bool redirectToUpgrade = false;
    ManufactureType manufactureType = ManufactureType::None;
};

// Where the good is collected and where it is made, or failing both where its recipe is unlocked.
// Neither function names a place on a locked map.
std::vector<RedirectTarget> getProductSources(const ProductProfile& product);
// The building whose upgrade brings the good's recipe, if there is one.
std::vector<RedirectTarget> getUnlockSources(const ProductProfile& product);

} // namespace haulton
