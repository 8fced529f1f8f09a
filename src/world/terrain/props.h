#pragma once

#include "world/terrain/map_plan.h"

namespace engine {
class Node;
}

namespace haulton {

// The parts of the scenery that need a node of their own, because they move, come or go: props,
// the barriers across streets that are soon to open, and the loading bays of bought buildings.
void addLivingProps(engine::Node& parent, MapType map, const MapPlan& plan);

} // namespace haulton
