#pragma once

#include "engine/scene/singleton.h"
#include "world/building_type.h"
#include "world/map_type.h"

namespace haulton {

// Counts the people who live in the residences. Nothing of it is saved.
class PopulationController : public engine::Singleton<PopulationController> {
public:
    int getPopulation(int residenceLv) const { return 2 * residenceLv; }
    int getPopulation(MapType map, BuildingType building) const;
    int getPopulation(MapType map) const;
    int getTotalPopulation() const;
};

} // namespace haulton
