#pragma once

#include "engine/scene/component.h"
#include "world/building_type.h"
#include "world/map_type.h"

namespace haulton {

// A building as it stands in the city.
// PENDING: its bodies, effects and indicators.
class Building : public engine::Component {
public:
    Building(MapType onMap, BuildingType ofType) : map(onMap), type(ofType) {}

    // Common for a building that all maps share.
    const MapType map;
    const BuildingType type;
    // Where the camera and the indicators aim.
    engine::Node* pt_center = nullptr;

private:
    void onCreate() override { pt_center = &node().addChild("pt_center"); }
};

} // namespace haulton
