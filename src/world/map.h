#pragma once

#include "engine/scene/component.h"
#include "world/logistics_journey.h"
#include "world/managed_traffic_path.h"
#include "world/map_profile.h"

namespace haulton {

class Building;
class MapPlan;
class TrafficManager;

// The root of one map in the scene, active only while the player is there. The rules take what
// stands on a map from the building profiles, so they hold whatever has been built under it.
class Map : public engine::Component {
public:
    explicit Map(const MapProfile& profile) : type(profile.type), tier(profile.tier) {}

    // Each time the map becomes the current one. The first time, it builds the city.
    void init();
    // Shows the roads that are open at this player level, and the woods that are left.
    void enableLevel(int lv);
    // Takes in a building of this root's subtree, so that MapsController finds it.
    void addBuilding(Building& building);

    const MapType type;
    const int tier;
    std::vector<Building*> buildings;
    std::vector<LogisticsJourney> logisticsJourneys;
    // Filled by the first init, like the two lists above.
    TrafficPaths trafficPaths;
    TrafficManager* trafficManager = nullptr;
    // The roads and woods now shown; null until the first level is enabled.
    engine::Node* subMap = nullptr;

private:
    void buildLandscape();
    void buildPlots();
    void buildTrafficPaths();
    ManagedTrafficPath* addTrafficPath(const std::vector<engine::Vec2>& line, ManagedTrafficPathType role, int lv);

    const MapPlan* plan = nullptr;
    engine::Node* mapContainer = nullptr;
    engine::Node* pathsContainer = nullptr;
    // Each with the level at which its roads are open.
    std::vector<std::pair<ManagedTrafficPath*, int>> pathLevels;
    // The level whose roads and woods the sub-map holds.
    int shownLv = 0;
};

} // namespace haulton
