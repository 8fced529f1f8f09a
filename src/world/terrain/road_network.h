#pragma once

#include "world/map_layout.h"
#include "world/terrain/plane.h"

namespace haulton {

// A map's streets cut into straight stretches between junctions, and the ways along their lanes.
// A bend is a junction of two. Nobody turns round: a way back leads round the block.
class RoadNetwork {
public:
    // Measured from the centre line.
    static constexpr float LaneOffset = 1, KerbOffset = 2, VergeOffset = 2.9f;

    struct Junction {
        engine::Vec2 at{0};
        // How far from its centre the straight stretches begin.
        float reach = 0;
        // The lanes that leave it, each to the right of the one before.
        std::vector<int> exits;
    };

    // One direction of a stretch. Lanes come in pairs, an even one and its opposite.
    struct Lane {
        int from = 0, to = 0;
        int lv = 1;
        engine::Vec2 heading{0};
        float length = 0;
    };

    struct Spot {
        int lane = 0;
        // From the centre of the lane's first junction.
        float along = 0;
    };

    struct Route {
        plane::Line points;
        float length = 0;
    };

    explicit RoadNetwork(const std::vector<MapLayout::Street>& streets);

    static int opposite(int lane) { return lane ^ 1; }
    engine::Vec2 startOf(const Lane& lane) const { return junctions[lane.from].at; }
    engine::Vec2 endOf(const Lane& lane) const { return junctions[lane.to].at; }
    // In the middle of the lane, or that far to the right of the centre line.
    engine::Vec2 positionOf(Spot spot, float offset = LaneOffset) const;
    // Where a truck stands closest to the point without blocking a junction.
    Spot stopNear(int lane, engine::Vec2 point) const;
    Spot across(Spot spot) const { return {opposite(spot.lane), lanes[spot.lane].length - spot.along}; }

    // The shortest way over the roads that are open at this level, to a spot on another lane.
    std::optional<Route> route(Spot from, Spot to, int lv) const;

    std::vector<Junction> junctions;
    std::vector<Lane> lanes;

private:
    int junctionAt(engine::Vec2 point);
    void addStretches(engine::Vec2 from, engine::Vec2 to, int lv);
    float reachOf(const Junction& junction) const;
    std::vector<int> lanesBetween(int first, int last, int lv) const;
};

} // namespace haulton
