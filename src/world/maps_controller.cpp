/*
 * Keeps one root per map profile and makes one of them at a time the current map. loadMap starts
 * switchTo, which swaps the active root, lets Map::init build it, raises OnMapLoaded and then has
 * showLevel bring out the roads for the player's level. While it is built, a map registers its
 * buildings here, so one that has not been loaded yet has none of its own to find. onCreate must
 * make the roots before it loads the first map.
 */
#include "world/maps_controller.h"

#include "core/game_controller.h"
#include "core/game_save.h"
#include "engine/assets/data_folder.h"
#include "world/building.h"
#include "world/buildings_controller.h"
#include "world/terrain/unlockable_object.h"

namespace haulton {

void MapsController::onCreate() {
    for (const MapProfile& profile : engine::table<MapProfile>())
        roots.push_back(&node().addChild(engine::enumName(profile.type), false).add<Map>(profile));
    initSave();
    loadMap(InitialMap);
}

void MapsController::onEnable() {
    listen(GameController::OnPlayerLvUp, [this](int lv) { showLevel(lv); });
}

void MapsController::initSave() {
    // Every type gets a record, Common too, so the lookups with at find one. By default only
    // InitialMap is unlocked.
    for (const MapType map : engine::enumValues<MapType>())
        _map_mapType_data.set(map, GameSave::LoadOrCreate(MapData{map, map == InitialMap}));
}

Map* MapsController::getMap(MapType map) const {
    const auto found = std::ranges::find(roots, map, &Map::type);
    return found == roots.end() ? nullptr : *found;
}

// Before any map is current, Common stays Common, which has no root, so loadMap refuses it.
MapType MapsController::resolve(MapType map) const {
    return map == MapType::Common && current ? current->type : map;
}

void MapsController::loadMap(MapType map, float delay, engine::Action onFinished) {
    Map* next = getMap(resolve(map));
    if (!next) {
        engine::log::error("Cannot load {0}: there is no such map", map);
        return;
    }
    engine::log::info("Load Map: {0}", next->type);
    OnMapLoadStarted(next->type);
    startRoutine(switchTo(next, delay, std::move(onFinished)));
}

engine::Routine MapsController::switchTo(Map* next, float delay, engine::Action onFinished) {
    if (delay != 0) co_await engine::seconds(delay);
    // Runs for the current map as well: it goes off and on again, and init then only reloads its
    // journeys.
    if (current) current->setActive(false);
    current = next;
    current->setActive(true);
    current->init();
    OnMapLoaded(next->type);
    engine::run(onFinished);

    // At start-up the hub, which knows the level, is yet to be created; it shows the level as it is,
    // so that the city's first frame has its streets and woods.
    if (!GameController::Instance) co_return;
    co_await engine::nextFrame();
    // Acts on whatever map is current by now, which another loadMap may have changed during the
    // wait.
    showLevel(GameController::Instance->playerLv());
}

void MapsController::showLevel(int lv) {
    if (!current) return;
    current->enableLevel(lv);
    for (UnlockableObject* object : current->node().getAllInChildren<UnlockableObject>()) object->decide();
}

void MapsController::unlockMap(MapType map) {
    if (map == MapType::Common) return;
    engine::log::info("Unlock map: {0}", map);
    // A reference, so the stored record changes too and isMapUnlocked sees it at once.
    MapData& data = _map_mapType_data.at(map);
    data.unlocked = true;
    GameSave::SaveGameData(data);
    BuildingsController::Instance->initProfiles(map);
}

bool MapsController::isMapUnlocked(MapType map) const {
    return _map_mapType_data.at(map).unlocked;
}

int MapsController::getUnlockedLevel(MapType map) const {
    for (const auto& [lv, unlock] : GameController::Instance->getLvUnlockMap())
        if (unlock.map == map) return lv;
    return -1;
}

std::string MapsController::getMapBuildingID(MapType map, BuildingType building) {
    return engine::enumName(map) + "_" + engine::enumName(building);
}

// A shared building may stand on each root. The first of them also serves the maps that have none.
void MapsController::registerBuilding(const Map& root, Building& building) {
    _map_ID_building.set(getMapBuildingID(root.type, building.type), building);
    // A shared building on Map1 is entered under its Map1 key and its Common key. Its twin on Map2
    // then gets a Map2 key, while the Common key keeps the first.
    const std::string ownID = getMapBuildingID(building.map, building.type);
    if (!_map_ID_building.contains(ownID)) _map_ID_building.set(ownID, building);
}

Building* MapsController::getBuilding(MapType map, BuildingType building) const {
    const std::string ID = getMapBuildingID(resolve(map), building);
    const auto* found = _map_ID_building.find(ID);
    if (!found) found = _map_ID_building.find(getMapBuildingID(MapType::Common, building));
    if (found) return found->get();
    engine::log::error("No key found: {0}", ID);
    return nullptr;
}

engine::Vec3 MapsController::getBuildingFloorCenter(MapType map, BuildingType building) const {
    const Building* found = getBuilding(map, building);
    if (!found) return engine::Vec3{0};
    const engine::Vec3 centre = found->pt_center->worldPosition();
    return {centre.x, found->node().worldPosition().y, centre.z};
}

} // namespace haulton
