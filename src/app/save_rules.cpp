/*
 * Reads the save's records one by one and tests them against the limits of play and the game's
 * data. Each goes through checked(), which parses it, picks the check() overload for its type and
 * turns a fault into an error that names the entry. The feature stores and counters come first,
 * then the main record, whose lists of names lead to all the indexed records. Nothing is repaired
 * here.
 */
#include "app/save_rules.h"

#include "core/feature_stores.h"
#include "core/game_save.h"
#include "core/player_level.h"
#include "economy/manufacture_data.h"
#include "economy/product_data.h"
#include "economy/product_profile.h"
#include "engine/assets/data_folder.h"
#include "engine/base/lists.h"
#include "features/frag_purchase.h"
#include "missions/building_mission_data.h"
#include "vehicles/driver_purchase.h"
#include "vehicles/vehicle_data.h"
#include "vehicles/vehicle_job_data.h"
#include "world/building_data.h"
#include "world/building_profile.h"
#include "world/map_data.h"
#include "world/maps_controller.h"

namespace haulton {
namespace {

// The entry is left blank because checked() catches this error and adds the name.
void require(bool holds, const char* what) {
    if (!holds) throw engine::RecordError("", fmt::format("{0} is impossible", what));
}

// Far beyond anything that play can reach, and small enough to be added and multiplied safely.
constexpr int Plenty = 10'000'000, HighestLevel = 1000;

// Both ends pass: 0 and 10,000,000 are counts, -1 and 10,000,001 are not.
bool areCounts(std::initializer_list<int> numbers) {
    return std::ranges::all_of(numbers, [](int number) { return number >= 0 && number <= Plenty; });
}

bool isLevel(int lv, int lowest = 1) {
    return lv >= lowest && lv <= HighestLevel;
}

// The limit is the length of the level table: with 50 entries, level 50 passes and 51 does not.
bool isPlayerLevel(int lv) {
    return lv >= 1 && lv <= std::ssize(engine::document<PlayerLevelsProfile>().playerLevels);
}

bool isGood(ProductType type) {
    return engine::findBy(engine::table<ProductProfile>(), &ProductProfile::type, type);
}

// The map must be a named value of the enum before the catalogue is searched. A building listed
// under MapType::Common exists on every such map.
bool exists(MapType map, BuildingType type) {
    return enumTable(map).contains(static_cast<int>(map)) &&
           std::ranges::any_of(engine::table<BuildingProfile>(), [&](const BuildingProfile& building) {
               return building.type == type && (building.map == map || building.map == MapType::Common);
           });
}

std::string placeName(MapType map, BuildingType building) {
    return MapsController::getMapBuildingID(map, building);
}

// For records without rules of their own, where being readable is enough. A new overload must
// stand above checked(); declared below it, it would be passed over for this one without a compile
// error.
template <class Record> void check(const Record&) {}

void check(const GameData& game) {
    require(isPlayerLevel(game.playerLv) && isLevel(game.storageLv), "a level");
    // Experience has no upper limit here, unlike the counts.
    require(game.exp >= 0 && areCounts({game.sessions, game.drivers, game.storage, game.dailyRewardsCycle}), "a count");
}

void check(const GameCountData& counts) {
    require(areCounts({counts.vehicleCount, counts.ad_drivers, counts.ad_frags, counts.drawVehicles, counts.drawFrags,
                       counts.doneMissions, counts.buildingUpgradeRefresh, counts.buildingUpgradeInstant}),
            "a count");
}

void check(const ProductData& stock) {
    require(areCounts({stock.owned}), "the amount");
}

void check(const ManufactureTypeData& machine) {
    require(isLevel(machine.lv), "the level");
}

void check(const BuildingData& building) {
    // The ID repeats the map and building of the record, and the two must agree.
    require(building.ID == "b_" + placeName(building.mapType, building.bulidingType), "the place");
    // Level 0 is allowed for buildings, while machines and vehicles start at 1.
    require(isLevel(building.lv, 0), "the level");
    if (!building.upgradeReqs) return;
    for (const BuildingUpgradeInput& input : *building.upgradeReqs)
        require(isGood(input.inputType) && areCounts({input.neededAmount}), "what the upgrade asks for");
}

void check(const VehicleData& model) {
    for (const SubVehicleData& unit : model.subVehicleDatas) require(isLevel(unit.lv), "a level");
}

void check(const VehicleJobData& job) {
    require(areCounts({job.deliveryAmount}), "the load");
    // The errand's fields are tested only while the vehicle works; an idle one may hold leftovers.
    require(!job.isWorking || (exists(job.map, job.building) && isGood(job.product)), "the errand");
}

void check(const BuildingMissionData& mission) {
    require(mission.ID == "bm_" + placeName(mission.mapType, mission.bulidingType), "the place");
    require(areCounts({mission.inputAmount, mission.inputCollected, mission.timeNeeded, mission.missionValue}),
            "a count");
    // Without a mission the request's fields mean nothing, but the counts above must hold even
    // then.
    if (mission.missionType == BuildingMissionType::None) return;
    require(isGood(mission.inputType) && isPlayerLevel(mission.startPlayerLv), "the request");
}

void check(const BuildingMissionMasterMapData& list) {
    require(list.ID == "bmmm_" + engine::enumName(list.mapType), "the map");
}

// Returns nothing for an absent entry, the record for a good one, and throws for a damaged one, so
// each caller decides whether absence matters.
template <class Record> std::optional<Record> checked(const std::string& entry) {
    try {
        const auto json = XMLSerializer::Load(entry);
        if (!json) return std::nullopt;
        Record record = engine::fromJson<Record>(*json, engine::Strictness::Lenient);
        check(record);
        return record;
    } catch (const engine::RecordError& error) {
        throw std::runtime_error(fmt::format("its entry {0:?} is damaged ({1})", entry, error.what()));
    }
}

// Index points to the member of GameData that lists the entries of one record type. A listed entry
// that is gone is passed over; one whose record belongs under another name is an error.
template <class... Records> void checkIndexed(const GameData& game) {
    const auto checkAll = [&]<class Record>(std::type_identity<Record>) {
        for (const std::string& entry : game.*Record::Index)
            if (const auto record = checked<Record>(entry); record && GameSave::entryName(*record) != entry)
                throw std::runtime_error(fmt::format("its entry {0:?} holds another's record", entry));
    };
    (checkAll(std::type_identity<Records>{}), ...);
}

} // namespace

void checkSave() {
    // The results are dropped, since a feature may have no store yet.
    FeatureStores::forEach(
        []<class Store>(std::type_identity<Store>) { checked<typename Store::Record>(Store::SavePath); });
    // The counters show that a game was played, which tells a lost main record from a new save,
    // where both are absent.
    const bool hasBeenPlayed = checked<GameCountData>(GameCountData::ID).has_value();
    checked<GameData>(GameSave::EarlierIndexesPath);
    const auto game = checked<GameData>(GameSave::SavePath);
    if (!game && hasBeenPlayed) throw std::runtime_error("its main record is missing");
    if (!game) return;
    // Types are checked in the order given here, and the first fault ends the check.
    checkIndexed<ManufactureData, ManufactureTypeData, MapData, BuildingData, VehicleData, VehicleJobData,
                 BuildingMissionData, BuildingMissionMasterMapData, ProductData, DriverPurchaseData, FragPurchaseData>(
        GameSave::ReadGameData().value());
}

} // namespace haulton
