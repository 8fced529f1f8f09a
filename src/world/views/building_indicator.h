#pragma once

#include "engine/scene/component.h"
#include "engine/widgets/theme.h"
#include "world/building_type.h"
#include "world/map_type.h"

namespace ui {
class Builder;
}

namespace haulton {

struct BuildingData;

// What floats over one building at a time, between init and returnToPool. Most have nothing to say
// for most of the time, so the widgets are made when they are first needed.
class BuildingIndicator : public engine::Component {
public:
    virtual void init(MapType map, BuildingType type);
    // It forgets its building and its delayed calls.
    void returnToPool();

    // Common for a shared building.
    MapType mapType = MapType::Common;
    BuildingType buildingType = BuildingType::None;

protected:
    static constexpr float IconSize = 64;
    static constexpr ui::TextStyle Caption = theme::Small.colored(theme::Ink);

    bool isThis(MapType map, BuildingType type) const { return map == mapType && type == buildingType; }
    void ensureBuilt();
    // Whether the pointer that is being let go was panning the city.
    static bool wasDragged();

    // Null while it is in its pool.
    const BuildingData* _buildingData = nullptr;
    // All that can be seen of it; null until it is built.
    engine::Node* go_root = nullptr;

private:
    virtual void build(ui::Builder& b) = 0;
};

// Makes the indicators' container and their pools.
void addBuildingIndicators();

} // namespace haulton
