#pragma once

#include "core/game_data.h"
#include "world/building_type.h"
#include "world/building_upgrade.h"
#include "world/map_type.h"

namespace haulton {

// The saved state of one building.
struct BuildingData {
    static constexpr auto Index = &GameData::buildingData;

    std::string ID;
    MapType mapType = MapType::Common;
    BuildingType bulidingType = BuildingType::None;
    bool unlocked = false;
    // 0 until it is bought.
    int lv = 0;
    // Its look. That of a residence is its tier and its style, such as "2_brick".
    std::string buildingAp = "default";
    // Its page has been opened.
    bool visited = false;
    // The goods that its next upgrade asks for, once they are drawn.
    std::optional<std::vector<BuildingUpgradeInput>> upgradeReqs;
    ENGINE_FIELDS(ID, mapType, bulidingType, unlocked, lv, buildingAp, visited, upgradeReqs)
};

} // namespace haulton
