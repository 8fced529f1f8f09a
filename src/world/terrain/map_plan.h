#pragma once

#include "world/terrain/road_network.h"

namespace haulton {

// What follows from a map's layout and the building tables: the road network, the ground that plots
// and water take up, and every way that is driven. It is worked out once and kept like the files.
class MapPlan {
public:
    // The ground, its roads and its woods reach this far from the origin, which no view does.
    static constexpr float WorldReach = 220;

    struct RoundTrip {
        plane::Line forth, back;
        float length = 0;
    };

    struct Site {
        MapLayout::Plot plot;
        // Common for a shared building.
        MapType owner = MapType::Common;
        plane::Rect area;
        // The player level that unlocks its building here.
        int lv = 1;
        // From the Warehouse, over the roads of that level; none where no such road passes.
        std::optional<RoundTrip> journey;
        RoadNetwork::Spot stop;
    };

    struct Water {
        plane::Line outline;
        float shore = 0;
    };

    // For the decor traffic, from the level at which its roads are open.
    struct Drive {
        RoundTrip trip;
        int lv = 1;
    };

    static const MapPlan& of(MapType map);
    explicit MapPlan(MapType map);

    static plane::Line outlineOf(const MapLayout::Shape& shape);
    // The area that the camera may look at.
    plane::Rect town() const;
    // The bed of all tracks; empty without any.
    plane::Rect railwayBed() const;
    // Negative on the water.
    float distanceToWater(engine::Vec2 point) const;

    const MapLayout& layout;
    const RoadNetwork roads;
    int firstLv = 1;
    // One for each plot whose building the tables know.
    std::vector<Site> sites;
    std::vector<Water> waters;
    // Tours begin and end across the road from the Warehouse. A visit comes there from beyond the
    // view, and its way back leaves by the same road. An errand does so from a building's door.
    std::vector<Drive> tours, visits, errands;

private:
    void addSites(MapType map);
    void planJourney(Site& site, RoadNetwork::Spot home) const;
    void planTraffic(RoadNetwork::Spot hub);
    std::optional<RoundTrip> roundTrip(RoadNetwork::Spot from, RoadNetwork::Spot via, RoadNetwork::Spot to,
                                       int lv) const;
};

} // namespace haulton
