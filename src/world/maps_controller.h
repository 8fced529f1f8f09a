#pragma once

#include "engine/scene/singleton.h"
#include "world/building_type.h"
#include "world/map.h"
#include "world/map_data.h"

namespace haulton {

// Owns the roots of the maps, knows which are unlocked, and switches between them. The current map
// is not saved. Creating it loads the first map, so whatever must hear of that is created before it.
class MapsController : public engine::Singleton<MapsController> {
public:
    static constexpr MapType InitialMap = MapType::Map1;

    // Both are raised for a map that was loaded before, and for the current one, too.
    static inline engine::Event<MapType> OnMapLoadStarted, OnMapLoaded;

    const std::vector<Map*>& maps() const { return roots; }
    Map* currentMap() const { return current; }
    // The streets and woods of the current map for that player level.
    void showLevel(int lv);
    // Null when there is no such root, as for Common.
    Map* getMap(MapType map) const;
    // Of a map that has been loaded.
    TrafficManager& getTrafficManager(MapType map) const { return *getMap(map)->trafficManager; }

    // Without a delay the map is the current one on return. A map without a root is refused.
    void loadMap(MapType map, float delay = 0, engine::Action onFinished = nullptr);

    void unlockMap(MapType map);
    bool isMapUnlocked(MapType map) const;
    // The player level that unlocks it, or -1.
    int getUnlockedLevel(MapType map) const;

    static std::string getMapBuildingID(MapType map, BuildingType building);
    // Common means the current map. Logs an error and gives null for a building that is not there.
    Building* getBuilding(MapType map, BuildingType building) const;
    // The building's centre at the height of its floor; the origin for one that is not there.
    engine::Vec3 getBuildingFloorCenter(MapType map, BuildingType building) const;

private:
    friend class Map;

    void onCreate() override;
    void onEnable() override;
    void initSave();
    void registerBuilding(const Map& root, Building& building);
    MapType resolve(MapType map) const;
    engine::Routine switchTo(Map* next, float delay, engine::Action onFinished);

    std::vector<Map*> roots;
    Map* current = nullptr;
    engine::OrderedMap<MapType, MapData> _map_mapType_data;
    engine::OrderedMap<std::string, engine::Handle<Building>> _map_ID_building;
};

} // namespace haulton
