#pragma once

#include "engine/base/record.h"
#include "world/map_type.h"

namespace haulton {

// What the rules need to know of a map.
struct MapProfile {
    static constexpr auto File = "maps.json";

    MapType type = MapType::Map1;
    // Multiplies the prices of its buildings and what the upgrades of its residences ask for.
    int tier = 1;
    ENGINE_FIELDS(type, tier)
};

} // namespace haulton
