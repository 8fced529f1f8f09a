#pragma once

#include "engine/base/record.h"
#include "world/building_type.h"
#include "world/map_type.h"

namespace haulton {

// A building that a player level unlocks. At level 0 it goes on sale; at a higher one it is owned at once.
struct BuildingLevel {
    BuildingType building = BuildingType::None;
    MapType map = MapType::Common;
    int lv = 0;
    ENGINE_FIELDS(building, map, lv)
};

} // namespace haulton
