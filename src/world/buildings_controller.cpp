/*
 * Holds the profile and the saved record of each building, under an ID made from map and type. A
 * map is set up once by initProfiles: its profiles are registered, its records loaded or created,
 * its buildings listed, and then the missions are set up on top. Unlocking and buying change the
 * record, save it, update the list of mission buildings and only then raise the event, so
 * listeners see the finished state. Shared buildings have one record under Common, whichever map
 * the caller names.
 */
#include "world/buildings_controller.h"

#include "core/game_controller.h"
#include "core/game_save.h"
#include "core/utils.h"
#include "economy/products_controller.h"
#include "economy/views/factory_page_ui_controller.h"
#include "engine/assets/data_folder.h"
#include "engine/scene/engine.h"
#include "missions/building_missions_controller.h"
#include "missions/views/mission_page_ui_controller.h"
#include "world/maps_controller.h"

namespace haulton {

using Category = BulidingFunctionCategory;

void BuildingsController::onCreate() {
    // Common has to come first. It fills _commonBuildings, which getBuildingID needs to lead a
    // shared building to its one record, and its records are read when the other maps list their
    // mission buildings.
    initProfiles(MapType::Common);
}

void BuildingsController::onEnable() {
    listen(MapsController::OnMapLoadStarted, &BuildingsController::onMapLoadStarted);
    listen(GameController::OnPlayerLvUp, &BuildingsController::generateUpgradeMissions);
    // A mission page names map and building, while a factory page names the building only and is
    // taken to belong to Common.
    listen(MissionPageUIController::OnMissionPageOpenInfo, &BuildingsController::setBuildingVisited);
    listen(FactoryPageUIController::OnFactoryPageOpenInfo,
           [this](BuildingType building) { setBuildingVisited(MapType::Common, building); });
}

// People live and trucks drive on every unlocked map, also while the player is on another.
void BuildingsController::onMapLoadStarted(MapType map) {
    // The map being loaded is set up even if it is not counted as unlocked. If the loop meets it
    // again, the test in initProfiles skips it.
    initProfiles(map);
    for (const Map* root : MapsController::Instance->maps())
        if (MapsController::Instance->isMapUnlocked(root->type)) initProfiles(root->type);
}

void BuildingsController::initProfiles(MapType map) {
    // The entry is made in initSave, also for Common, whose list stays empty. It thus marks the
    // map as done.
    if (_map_mapType_allBuildingTypes.contains(map)) return;
    for (const BuildingProfile& profile : engine::table<BuildingProfile>()) {
        if (profile.map != map) continue;
        // Before the ID is made, since getBuildingID looks the type up in this list.
        if (map == MapType::Common) engine::addOnce(_commonBuildings, profile.type);
        const std::string ID = getBuildingID(map, profile.type);
        if (!_map_ID_profile.contains(ID)) _map_ID_profile.set(ID, &profile);
    }
    initSave(map);
}

void BuildingsController::initSave(MapType map) {
    // Saved records come before new ones, or a fresh record would take the place of the player's
    // progress.
    loadRecords(map);
    for (const auto& [ID, profile] : _map_ID_profile)
        if (profile->map == map && !_map_ID_data.contains(ID)) createRecord(ID, *profile);

    auto& placed = _map_mapType_allBuildingTypes[map];
    if (map != MapType::Common) {
        // The list of a map holds its own buildings and the shared ones, each type once.
        for (const BuildingProfile& profile : engine::table<BuildingProfile>())
            if (profile.map == map || profile.map == MapType::Common) engine::addOnce(placed, profile.type);
        for (const BuildingType building : placed) listForMissions(map, building);
    }
    BuildingMissionsController::Instance->initSave(map);
}

void BuildingsController::loadRecords(MapType map) {
    for (const std::string& ID : GameSave::CurrentGameData->buildingData) {
        const auto* profile = _map_ID_profile.find(ID);
        // Passes over IDs without a registered profile, those of other maps, which are loaded in
        // their turn, and those already held.
        if (!profile || (*profile)->map != map || _map_ID_data.contains(ID)) continue;
        // A record that cannot be loaded is not added, so initSave then creates a new one for it.
        if (auto data = GameSave::LoadGameData<BuildingData>(ID)) addRecord(std::move(*data));
    }
}

void BuildingsController::createRecord(const std::string& ID, const BuildingProfile& profile) {
    BuildingData data{.ID = ID,
                      .mapType = profile.map,
                      .bulidingType = profile.type,
                      .unlocked = profile.isDefault,
                      .lv = profile.isDefault ? 1 : 0};
    if (profile.category() == Category::Residential) {
        const auto& styles = engine::document<BuildingSettings>().residenceApSuffixes;
        // A residence starts at tier 1 with a style drawn from the settings. The record is saved
        // at once, so the style is still the same after a restart.
        data.buildingAp = fmt::format("1{0}{1}", BuildingApInfix, engine::noise().pick(styles));
    }
    GameSave::SaveGameData(data);
    addRecord(std::move(data));
}

void BuildingsController::addRecord(BuildingData data) {
    // Copied first, because data is moved from in the next statement.
    const std::string ID = data.ID;
    const BuildingData& held = _map_ID_data.set(ID, std::move(data));
    // Keeps a pointer to the record in the map, as Building does, so records must not move or be
    // removed while these are in use.
    if (isBuildingResidential(held)) _residences.push_back(&held);
}

void BuildingsController::listForMissions(MapType map, BuildingType building) {
    // Called on set-up, unlock and purchase alike. A building that is not bought yet is passed
    // over, and one already listed is not added again.
    if (isBuildingBought(map, building) && isBuildingAcceptingMissions(map, building))
        engine::addOnce(_map_mapType_missionBuildingType[map], building);
}

std::string BuildingsController::getBuildingID(MapType map, BuildingType building) const {
    return "b_" + MapsController::getMapBuildingID(isBuildingCommon(building) ? MapType::Common : map, building);
}

const BuildingProfile* BuildingsController::getBuildingProfile(MapType map, BuildingType building) {
    const std::string ID = getBuildingID(map, building);
    if (const auto* registered = _map_ID_profile.find(ID)) return *registered;
    // Looks under the map as given. What it finds is registered, so the warning comes once for
    // each ID.
    const BuildingProfile* profile = BuildingProfile::find(map, building);
    if (!profile) return nullptr;
    engine::log::warning("Ad hoc loading profile of {0} {1}", map, building);
    return _map_ID_profile.set(ID, profile);
}

void BuildingsController::setBuildingVisited(MapType map, BuildingType building) {
    BuildingData* data = getBuildingData(map, building);
    if (!data) return;
    data->visited = true;
    GameSave::SaveGameData(*data);
}

void BuildingsController::setBuildingLevel(const BuildingLevel& level) {
    engine::log::info("{0} {1} lv -> {2}", level.map, level.building, level.lv);
    BuildingData* data = getBuildingData(level.map, level.building);
    if (!data) return;
    // Takes the level as it is, even a lower one, and raises no event, unlike unlockBuilding.
    data->lv = level.lv;
    GameSave::SaveGameData(*data);
}

void BuildingsController::unlockBuilding(const BuildingLevel& unlock) {
    engine::log::info("Unlock building: {0} - {1} - lv {2}", unlock.map, unlock.building, unlock.lv);
    // The unlock may be on a map that has not been set up, which would have no record to change.
    initProfiles(unlock.map);
    BuildingData* data = getBuildingData(unlock.map, unlock.building);
    if (!data) {
        engine::log::error("Building Data {0} - {1} not found. Make sure corresponding profile are created.",
                           unlock.map, unlock.building);
        return;
    }
    data->unlocked = true;
    // Never lowers a level: an unlock at level 0 leaves a building of level 3 at 3, while one at
    // level 1 makes an unbought building owned.
    data->lv = std::max(data->lv, unlock.lv);
    GameSave::SaveGameData(*data);
    listForMissions(unlock.map, unlock.building);
    OnBuildingUnlocked(unlock);
}

void BuildingsController::buyBuilding(MapType map, BuildingType building) {
    // Shared, locked and already owned buildings are left alone without a message.
    if (!isBuildingBuyable(map, building)) return;
    if (!hasEnoughCurrencyToBuy(map, building)) {
        engine::log::error("Not enough currency to buy {0} {1}", map, building);
        return;
    }
    engine::log::info("Buy Building: {0} {1}", map, building);
    GameController::Instance->addCurrency(-getCurrencyToBuy(map, building), CurrencyType::Coin);
    // Not null, since isBuildingBuyable has found the record unlocked.
    BuildingData& data = *getBuildingData(map, building);
    data.lv = 1;
    GameSave::SaveGameData(data);
    listForMissions(map, building);
    OnBuildingBought(map, building);

    // The upgrades of earlier levels have waited for enough goods to ask for.
    if (std::ssize(ProductsController::Instance->getMissionableProductsUnlocked()) == _numProductsRequiredForUpgrade)
        generateUpgradeMissionsFromStart(GameController::Instance->playerLv());
}

bool BuildingsController::hasEnoughCurrencyToBuy(MapType map, BuildingType building) {
    return GameController::Instance->hasEnoughCurrency(getCurrencyToBuy(map, building), CurrencyType::Coin);
}

int BuildingsController::getCurrencyToBuy(MapType map, BuildingType building) {
    const BuildingProfile* profile = getBuildingProfile(map, building);
    // A building without a profile gets the price that stands for not for sale, not 0.
    return profile ? profile->price() : BuildingProfile::NotForSale;
}

bool BuildingsController::isBuildingUnlocked(MapType map, BuildingType building) {
    const BuildingData* data = getBuildingData(map, building);
    return data && data->unlocked;
}

bool BuildingsController::isBuildingBought(MapType map, BuildingType building) {
    const BuildingData* data = getBuildingData(map, building);
    return data && data->lv > 0;
}

bool BuildingsController::isBuildingBuyable(MapType map, BuildingType building) {
    return !isBuildingCommon(building) && isBuildingUnlocked(map, building) && !isBuildingBought(map, building);
}

bool BuildingsController::isBuildingAcceptingMissions(MapType map, BuildingType building) {
    const BuildingProfile* profile = getBuildingProfile(map, building);
    return profile && !profile->acceptedGoods.empty();
}

bool BuildingsController::isBuildingResidential(MapType map, BuildingType building) {
    return getFunctionCategory(map, building) == Category::Residential;
}

bool BuildingsController::isBuildingResidential(const BuildingData& data) {
    return isBuildingResidential(data.mapType, data.bulidingType);
}

bool BuildingsController::isBuildingResourceCollectionSource(MapType map, BuildingType building) {
    return getFunctionCategory(map, building) == Category::RawResource;
}

bool BuildingsController::isBuildingCurrency(MapType map, BuildingType building) {
    return getFunctionCategory(map, building) == Category::CurrencyCollection;
}

bool BuildingsController::isBuildingCurrencyOrResourceCollectionSource(MapType map, BuildingType building) {
    return isBuildingCurrency(map, building) || isBuildingResourceCollectionSource(map, building);
}

bool BuildingsController::isBuildingEndSellingPoint(const BuildingData& data) {
    return getFunctionCategory(data.mapType, data.bulidingType) == Category::EndSellingPoint;
}

Category BuildingsController::getFunctionCategory(MapType map, BuildingType building) {
    const BuildingProfile* profile = getBuildingProfile(map, building);
    return profile ? profile->category() : Category::None;
}

std::vector<BuildingType> BuildingsController::getAllBuildingTypes(MapType map) const {
    const auto* placed = _map_mapType_allBuildingTypes.find(map);
    // A map that has not been set up gives an empty list.
    return placed ? *placed : std::vector<BuildingType>{};
}

BuildingType BuildingsController::getRandomMissionBuilding(MapType map, const std::vector<BuildingType>& except) const {
    const auto* candidates = _map_mapType_missionBuildingType.find(map);
    // None when the map has no mission buildings listed.
    return candidates ? Tembro::Utils::RandomGetFromListExcept(*candidates, except) : BuildingType::None;
}

std::vector<const BuildingData*> BuildingsController::getAllBoughtBuildings() const {
    std::vector<const BuildingData*> bought;
    // Covers all maps set up so far and Common. The pointers lead to the records themselves.
    for (const auto& [ID, data] : _map_ID_data)
        if (data.lv > 0) bought.push_back(&data);
    return bought;
}

// The order is that of the level unlocks. A building that no level unlocks is left out, even when
// it is owned.
std::vector<const BuildingData*> BuildingsController::getBoughtAndBuyableBuildingsSorted(Category category) {
    std::vector<const BuildingData*> found;
    for (const auto& [lv, unlock] : GameController::Instance->getLvUnlockMap())
        for (const auto& [building, map, buildingLv] : unlock.buildings)
            if ((isBuildingBought(map, building) || isBuildingBuyable(map, building)) &&
                getFunctionCategory(map, building) == category)
                found.push_back(getBuildingData(map, building));
    return found;
}

} // namespace haulton
