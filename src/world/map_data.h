#pragma once

#include "core/game_data.h"
#include "world/map_type.h"

namespace haulton {

// The saved state of one map.
struct MapData {
    static constexpr auto Index = &GameData::mapData;

    MapType mapType = MapType::Common;
    bool unlocked = false;
    ENGINE_FIELDS(mapType, unlocked)

    std::string ID() const { return "map_" + engine::enumName(mapType); }
};

} // namespace haulton
