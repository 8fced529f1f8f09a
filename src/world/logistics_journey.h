#pragma once

#include "engine/scene/component.h"
#include "world/building_type.h"
#include "world/map_type.h"

namespace haulton {

class LogisticsPath;

// The way of a truck to one building and back. Each path begins where the other ends, heading the
// same way. The paths belong to their map and last as long as the scene.
struct LogisticsJourney {
    std::string refName;
    BuildingType startPoint = BuildingType::Warehouse;
    BuildingType destination = BuildingType::None;
    LogisticsPath* forth = nullptr;
    LogisticsPath* back = nullptr;
};

// Marks the node that holds the two paths of a journey.
class PathMeta : public engine::Component {
public:
    PathMeta(MapType map, BuildingType destination) : mapType(map), buildingType(destination) {}

    const MapType mapType;
    const BuildingType buildingType;
};

} // namespace haulton
