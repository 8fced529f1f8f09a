#pragma once

#include "engine/base/record.h"
#include "world/map_type.h"

namespace haulton {

struct TaxProfile {
    MapType map = MapType::Common;
    int buildingLv = 0;
    int coins = 0;
    ENGINE_FIELDS(map, buildingLv, coins)
};

// A table for reference only: the tax that is paid follows from the population.
struct TaxCollectionProfile {
    static constexpr auto File = "tax.json";

    std::vector<TaxProfile> taxProfiles;
    ENGINE_FIELDS(taxProfiles)
};

} // namespace haulton
