#pragma once

#include "world/building_type.h"

#include <string>

namespace haulton {

// The way of a truck to one building and back.
// PENDING: its two paths, forth and back.
struct LogisticsJourney {
    std::string refName;
    BuildingType startPoint = BuildingType::Warehouse;
    BuildingType destination = BuildingType::None;
};

} // namespace haulton
