/*
 * Builds one map's part of the scene from its MapPlan and shows as much of it as a player level
 * opens. The first init sets up land, plots and traffic paths, which then stay; later calls only
 * hand the logistics journeys over again. enableLevel replaces the roads and woods under subMap
 * and switches the traffic paths by the levels noted in pathLevels. It reads the plan that init
 * sets, so init must run first. Each building placed is also passed on to MapsController, through
 * which it is looked up by map and type.
 */
#include "world/map.h"

#include "engine/base/log.h"
#include "vehicles/road_zones.h"
#include "world/building.h"
#include "world/logistics_controller.h"
#include "world/maps_controller.h"
#include "world/terrain/map_meshes.h"
#include "world/terrain/map_vfx_controller.h"
#include "world/terrain/props.h"
#include "world/terrain/scenery.h"
#include "world/traffic/traffic_manager.h"

namespace haulton {

namespace {

using engine::MeshBuilder;
using engine::MeshRenderer;
using engine::Node;

// The woods come in squares, each built when it is first seen. What stands in one may reach or
// shade this far beyond it.
constexpr float SquareSize = 40, SquareOverhang = 14, TallestProp = 14;

constexpr auto path_lvs = "maps/", prefix_lv = "_road_lv_";

std::vector<engine::Vec3> onGround(const plane::Line& line) {
    std::vector<engine::Vec3> points;
    points.reserve(line.size());
    for (const engine::Vec2 point : line) points.push_back(plane::lifted(point));
    return points;
}

// Centres start half a square inside the edge, so the outer sides of the first squares lie on
// -WorldReach. The mesh functions run later: square and lv are copied into them, but the plan is
// held by reference and must outlive the nodes.
void addWoods(Node& parent, const MapPlan& plan, int lv) {
    constexpr float Farthest = MapPlan::WorldReach - SquareSize / 2;
    for (float z = -Farthest; z <= Farthest; z += SquareSize)
        for (float x = -Farthest; x <= Farthest; x += SquareSize) {
            const plane::Rect square{{x, z}, engine::Vec2(SquareSize)};
            auto& woods = parent.spawn<MeshRenderer>(
                "woods", [&plan, square, lv](MeshBuilder& mesh) { addScenery(mesh, plan, square, lv); });
            woods.waitsInside = engine::Bounds::around(plane::lifted(square.center, TallestProp / 2),
                                                       plane::lifted(square.grown(SquareOverhang).size, TallestProp));
            woods.node().add<SwayObject>(woods);
        }
}

// The last point of a way from out of town that is still this far from it.
engine::Vec2 outskirts(const plane::Line& inwards, const plane::Rect& town) {
    constexpr float Distance = 10;
    engine::Vec2 point = inwards.front();
    // Walks in steps of 1. From (30, 0) towards a town whose edge is at x = 5, it tests 30, 29 and
    // so on, and returns (15, 0), the first point within 10. A line that never gets so near gives
    // the point where the walk ended.
    for (const engine::Vec2 next : inwards)
        while (glm::distance(point, next) > 1) {
            if (town.distanceTo(point) <= Distance) return point;
            // The loop runs only while next is more than 1 away, so normalize never gets a zero
            // vector, which would give NaN.
            point += glm::normalize(next - point);
        }
    return point;
}

// Visitors hurry along the country road, and are taken off it where it ends.
void addRoadZones(Node& parent, const MapPlan::RoundTrip& visit, const plane::Rect& town) {
    // Turned round, since outskirts expects a line that runs towards the town. Its front is then
    // the end of the way back, where the recollector goes.
    const plane::Line wayOut(visit.back.rbegin(), visit.back.rend());
    const auto at = [&](engine::Vec2 point) -> Node& {
        Node& zone = parent.addChild("zone");
        zone.position = plane::lifted(point);
        return zone;
    };
    at(visit.forth.front()).add<VehicleTurboTrigger>();
    at(outskirts(visit.forth, town)).add<VehicleTurboTrigger>(false);
    at(outskirts(wayOut, town)).add<VehicleTurboTrigger>();
    at(wayOut.front()).add<AutoVehicleRecollector>();
}

} // namespace

void Map::init() {
    // The plan doubles as the mark that the map is built; running this block twice would double
    // the nodes and the journeys.
    if (!plan) {
        plan = &MapPlan::of(type);
        mapContainer = &node().addChild("mapContainer");
        pathsContainer = &node().addChild("pathsContainer");
        buildLandscape();
        buildPlots();
        buildTrafficPaths();
        trafficManager = &node().add<TrafficManager>(type, trafficPaths);
    }
    LogisticsController::Instance->loadJourneys(logisticsJourneys);
}

void Map::buildLandscape() {
    node().add<engine::PaletteOverride>(plan->layout.palette);
    mapContainer->spawn<MeshRenderer>("land", [from = plan](MeshBuilder& mesh) { addLand(mesh, *from); });
    auto& waters = mapContainer->spawn<MeshRenderer>(
        "waters", [from = plan](MeshBuilder& mesh) { addWaters(mesh, *from); }, engine::Shadow::None);
    waters.node().add<Water>(waters);
    addLivingProps(node().addChild("unlockableObjectsContainer"), type, *plan);

    auto& ambience = node().spawn<MapVFXController>("ambience");
    for (const engine::ParticleProfile& effect : plan->layout.effects) {
        auto& particles = ambience.node().spawn<engine::ParticleSystem>("effect", effect);
        particles.node().position = plane::lifted(plan->town().center, effect.area.y);
        ambience.effects.push_back(&particles);
    }
}

void Map::buildPlots() {
    for (const MapPlan::Site& site : plan->sites) {
        const BuildingType building = site.plot.building;
        const std::string name = engine::enumName(building);
        Node& plot = node().addChild(name);
        plot.position = plane::lifted(site.plot.at);
        plot.rotation = engine::eulerRotation({0, site.plot.turned ? 90 : 0, 0});
        addBuilding(plot.add<Building>(site.owner, building));
        if (!site.journey) continue;

        Node& marker = pathsContainer->spawn<PathMeta>(name, type, building).node();
        logisticsJourneys.push_back({.refName = name,
                                     .destination = building,
                                     .forth = &marker.spawn<LogisticsPath>("forth", onGround(site.journey->forth)),
                                     .back = &marker.spawn<LogisticsPath>("back", onGround(site.journey->back))});
    }
}

void Map::buildTrafficPaths() {
    using Role = ManagedTrafficPathType;
    // Start and end are added in pairs, so the same index in both lists belongs to one trip.
    for (const auto& [trip, lv] : plan->visits) {
        trafficPaths.paths_auto_start.push_back(addTrafficPath(trip.forth, Role::Start, lv));
        trafficPaths.paths_auto_end.push_back(addTrafficPath(trip.back, Role::End, lv));
        // The zones hang under the end path's node and so become active with it.
        addRoadZones(trafficPaths.paths_auto_end.back()->node(), trip, plan->town());
    }
    // A gift comes from afar.
    trafficPaths.paths_auto_start_gift = trafficPaths.paths_auto_start;
    // These follow the copy, so errands stay out of the gift list: 2 visits and 3 errands give 5
    // start paths, but 2 for gifts.
    for (const auto& [trip, lv] : plan->errands) {
        trafficPaths.paths_auto_start.push_back(addTrafficPath(trip.forth, Role::Start, lv));
        trafficPaths.paths_auto_end.push_back(addTrafficPath(trip.back, Role::End, lv));
    }
    for (const auto& [trip, lv] : plan->tours)
        trafficPaths.jouneys_auto_middle.push_back(
            {addTrafficPath(trip.forth, Role::Middle1, lv), addTrafficPath(trip.back, Role::Middle2, lv)});
}

// The node starts inactive; enableLevel turns it on once its level is shown.
ManagedTrafficPath* Map::addTrafficPath(const plane::Line& line, ManagedTrafficPathType role, int lv) {
    auto& path = pathsContainer->addChild("traffic", false).add<ManagedTrafficPath>(onGround(line), role);
    pathLevels.emplace_back(&path, lv);
    return &path;
}

// With a firstLv of 2 and a maximum of 24, level 1 shows 2 and level 30 shows 24.
void Map::enableLevel(int lv) {
    // Whoever gets here early still finds the first streets.
    const int shown = std::max(plan->firstLv, std::min(lv, plan->layout.maxLvWithOutlookDifference));
    // Every return to the map shows its level again, and so does every level past the last that changes
    // the roads; the same ones are kept then, with their meshes and the shadows drawn from them.
    if (!subMap || shown != shownLv) {
        shownLv = shown;
        if (subMap) subMap->destroy();
        subMap = &mapContainer->addChild(fmt::format("{0}{1}/{2}{3}", path_lvs, type, prefix_lv, shown));
        engine::log::info("{0}", subMap->name);
        subMap->add<MeshRenderer>([from = plan, shown](MeshBuilder& mesh) { addRoads(mesh, *from, shown); });
        addWoods(*subMap, *plan, shown);
    }
    // Runs on every call, even when the sub-map is kept. At 5, a path that opens at 5 is on and
    // one that opens at 6 is off.
    for (const auto& [path, opens] : pathLevels) path->setActive(opens <= shown);
}

void Map::addBuilding(Building& building) {
    buildings.push_back(&building);
    MapsController::Instance->registerBuilding(*this, building);
}

} // namespace haulton
