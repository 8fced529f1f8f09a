/*
 * Turns a map's layout and the building tables into water outlines, a site for each known plot,
 * and round trips over the road network. The constructor's order matters: the map's first level is
 * a lower limit for the sites, and the Warehouse needs its stop before the other sites can plan
 * journeys from it. Traffic comes last, as errands start at the stops those journeys have chosen.
 * MapPlan::of builds a plan on first use and hands out the same one afterwards.
 */
#include "world/terrain/map_plan.h"

#include "core/level_unlock.h"
#include "engine/assets/data_folder.h"
#include "world/building_profile.h"

#include <algorithm>
#include <map>

namespace haulton {

namespace {

using engine::Vec2;
using Spot = RoadNetwork::Spot;

// How far from its plot a truck may stop, and the detour that is worth one unit of that.
constexpr float FarthestStop = 5, DetourPerUnit = 12;
constexpr float ShortestTouredStretch = 16;
constexpr float TrackBedWidth = 2.6f;

// A std::map does not move its entries, so references from MapPlan::of stay good when another
// map's plan is added.
struct KeptPlans {
    explicit KeptPlans(engine::DataFolder&) {}
    std::map<MapType, MapPlan> plans;
};

const BuildingProfile* profileOf(MapType map, BuildingType type) {
    for (const BuildingProfile& profile : engine::table<BuildingProfile>())
        if (profile.type == type && (profile.map == map || profile.map == MapType::Common)) return &profile;
    return nullptr;
}

// Takes the first match in table order, not the lowest level, and gives 1 when nothing matches.
template <class Test> int firstLevelThat(Test grants) {
    for (const LevelUnlock& unlock : engine::document<LevelUnlocksProfile>().levelUnlocks)
        if (grants(unlock)) return unlock.lv;
    return 1;
}

int levelOf(const BuildingProfile& profile) {
    return firstLevelThat([&](const LevelUnlock& unlock) {
        return std::ranges::any_of(unlock.buildings, [&](const BuildingLevel& entry) {
            return entry.map == profile.map && entry.building == profile.type;
        });
    });
}

Vec2 plotSize(const BuildingProfile& profile) {
    if (profile.type == BuildingType::TrainStation) return {16, 8};
    const BulidingFunctionCategory category = profile.category();
    const bool small =
        category == BulidingFunctionCategory::Residential || category == BulidingFunctionCategory::EndSellingPoint;
    return Vec2(small ? 8 : 12);
}

// The middle of the side that faces +z, or +x when turned: an 8 by 8 plot at (10, 20) has its
// front at (10, 24) or (14, 20).
Vec2 frontOf(const MapPlan::Site& site) {
    return site.area.center + site.area.size / 2.f * (site.plot.turned ? Vec2(1, 0) : Vec2(0, 1));
}

// Needs at least one lane, which the constructor makes sure of. At equal distance the lower index
// wins.
Spot nearestStop(const RoadNetwork& roads, Vec2 point) {
    Spot best = roads.stopNear(0, point);
    for (int lane = 1; lane < std::ssize(roads.lanes); ++lane) {
        const Spot stop = roads.stopNear(lane, point);
        if (glm::distance(roads.positionOf(stop), point) < glm::distance(roads.positionOf(best), point)) best = stop;
    }
    return best;
}

} // namespace

const MapPlan& MapPlan::of(MapType map) {
    return engine::data().derived<KeptPlans>().plans.try_emplace(map, map).first->second;
}

MapPlan::MapPlan(MapType map) : layout(MapLayout::of(map)), roads(layout.streets) {
    firstLv = firstLevelThat([&](const LevelUnlock& unlock) { return unlock.map == map; });
    for (const MapLayout::Shape& shape : layout.waters) waters.push_back({outlineOf(shape), shape.shore});
    addSites(map);

    const auto warehouse =
        std::ranges::find(sites, BuildingType::Warehouse, [](const Site& site) { return site.plot.building; });
    if (warehouse == sites.end() || roads.lanes.empty()) return;
    warehouse->stop = nearestStop(roads, frontOf(*warehouse));
    for (Site& site : sites)
        if (&site != &*warehouse) planJourney(site, warehouse->stop);
    planTraffic(roads.across(warehouse->stop));
}

void MapPlan::addSites(MapType map) {
    for (const MapLayout::Plot& plot : layout.plots) {
        const BuildingProfile* profile = profileOf(map, plot.building);
        if (!profile) continue;
        const Vec2 size = plotSize(*profile);
        // The order of the plots is kept, which the layout rules count on. A building that unlocks
        // at level 3 on a map that opens at 5 gets level 5.
        sites.push_back({.plot = plot,
                         .owner = profile->map,
                         .area = {plot.at, plot.turned ? Vec2(size.y, size.x) : size},
                         .lv = std::max(firstLv, levelOf(*profile))});
    }
}

std::optional<MapPlan::RoundTrip> MapPlan::roundTrip(Spot from, Spot via, Spot to, int lv) const {
    auto forth = roads.route(from, via, lv);
    // Both ways must be open at lv; the way back is only searched once there is a way there.
    auto back = forth ? roads.route(via, to, lv) : std::nullopt;
    if (!back) return std::nullopt;
    return RoundTrip{std::move(forth->points), std::move(back->points), forth->length + back->length};
}

// A truck stops on the plot's own side of the road and where it can be seen, unless that is a long
// way round, and never in the busy stretch before the Warehouse.
void MapPlan::planJourney(Site& site, Spot home) const {
    float lowestCost = std::numeric_limits<float>::max();
    for (int lane = 0; lane < std::ssize(roads.lanes); ++lane) {
        const Spot stop = roads.stopNear(lane, site.area.center);
        const Vec2 position = roads.positionOf(stop);
        if (site.area.distanceTo(position) > FarthestStop || lane == RoadNetwork::opposite(home.lane)) continue;
        auto trip = roundTrip(home, stop, home, site.lv);
        if (!trip) continue;
        // Each unit between the stop and the front counts as 12 of road. A stop 2 away with a trip
        // of 200 costs 224 and beats one 6 away with a trip of 160, which costs 232.
        const float cost = trip->length + DetourPerUnit * glm::distance(position, frontOf(site));
        if (cost >= lowestCost) continue;
        lowestCost = cost;
        // Journey and stop are set together, so the stop means something only where there is a
        // journey.
        site.journey = std::move(trip);
        site.stop = stop;
    }
}

void MapPlan::planTraffic(Spot hub) {
    for (const Site& site : sites)
        if (auto trip = site.journey ? roundTrip(site.stop, hub, site.stop, site.lv) : std::nullopt)
            errands.push_back({std::move(*trip), site.lv});
    for (int index = 0; index < std::ssize(roads.lanes); ++index) {
        const RoadNetwork::Lane& lane = roads.lanes[index];
        const int lv = std::max(firstLv, lane.lv);
        if (roads.junctions[lane.from].exits.size() == 1) {
            const Spot gate{index, 0};
            if (auto trip = roundTrip(gate, hub, roads.across(gate), lv)) visits.push_back({std::move(*trip), lv});
        } else if (lane.length >= ShortestTouredStretch && index % 4 % 3 == 0) { // every stretch one way
            if (auto trip = roundTrip(hub, {index, lane.length / 2}, hub, lv)) tours.push_back({std::move(*trip), lv});
        }
    }
}

plane::Line MapPlan::outlineOf(const MapLayout::Shape& shape) {
    const plane::Line line = plane::smoothed(shape.points, shape.width == 0);
    return shape.width == 0 ? line : plane::bandAlong(line, shape.width);
}

plane::Rect MapPlan::town() const {
    // The bounds are x min, x max, z min, z max: (-60, 40, -30, 50) gives a center of (-10, 10)
    // and a size of (100, 80).
    const Vec2 low(layout.bounds.x, layout.bounds.z), high(layout.bounds.y, layout.bounds.w);
    return {(low + high) / 2.f, high - low};
}

plane::Rect MapPlan::railwayBed() const {
    const MapLayout::Railway& railway = layout.railway;
    // Even a rectangle without size overlaps one that it lies in, so the empty bed is put at (440,
    // 440), far outside the world.
    if (railway.tracks == 0) return {.center = Vec2(2 * WorldReach)};
    const float last = railway.trackZ(railway.tracks - 1);
    return {{0, (railway.z + last) / 2}, {2 * WorldReach, railway.z - last + TrackBedWidth}};
}

float MapPlan::distanceToWater(Vec2 point) const {
    // WorldReach is also the answer for a map without water.
    float least = WorldReach;
    for (const Water& water : waters) least = std::min(least, plane::signedDistance(water.outline, point));
    return least;
}

} // namespace haulton
