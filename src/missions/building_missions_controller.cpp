/*
 * Keeps each map stocked with delivery missions and writes their records. initSave loads a map's
 * missions and then rebuilds its master record, the list and count of what is running; until it
 * has run, generateMissions passes that map over. Generating picks buildings, drawRequest chooses
 * a good and an amount, and startMission copies the result into the mission and the master record.
 * The two maps of records must agree, so whatever starts or ends a mission updates both.
 * Purchases, level-ups and claims lead back to generateMissions.
 */
#include "missions/building_missions_controller.h"

#include "core/game_controller.h"
#include "core/game_save.h"
#include "core/odds.h"
#include "economy/products_controller.h"
#include "economy/storage_controller.h"
#include "engine/assets/data_folder.h"
#include "engine/base/numbers.h"
#include "engine/scene/engine.h"
#include "missions/mission_value.h"
#include "vehicles/vehicles_controller.h"
#include "world/buildings_controller.h"
#include "world/goods_request.h"
#include "world/maps_controller.h"

namespace haulton {

// The result of a draw, held apart from the saved mission so that a draw that finds nothing leaves
// the mission as it was.
struct BuildingMissionsController::Request {
    ProductType product;
    bool unlockedProduct;
    int value;
    float productValue;
    int amount;
    int seconds;
};

namespace {

// Below this count a map draws only unlocked goods; once it is reached, further missions draw from
// what the player's level could unlock.
constexpr int UnlockedProductMissionsPerMap = 2;

// Coins start at 20 and grow by 3 a level, keys by 1: level 1 gives 20 coins and 5 keys, level 3
// gives 26 and 7.
std::vector<CurrencyAmount> rewardsAt(int lv) {
    // Narrowing to float takes away the hair by which the sum may fall short of a whole number.
    const auto coins = static_cast<float>((1 + (lv - 1) * 0.15) * 20);
    // The caps take hold at different levels: keys stop at 50 from level 46, coins at 300 from
    // level 95.
    return {{CurrencyType::Coin, engine::toInt(std::min(coins, 300.f))}, {CurrencyType::Key, std::min(lv + 4, 50)}};
}

// Takes categories out of the list until one of them has a good to ask for.
const ProductProfile* drawProduct(std::vector<GoodsType>& goodsTypes, bool unlockedOnly) {
    const ProductsController& products = *ProductsController::Instance;
    while (!goodsTypes.empty()) {
        const GoodsType goodsType = goods_request::takeGoodsType(goodsTypes);
        const auto candidates = unlockedOnly
                                    ? products.getMissionableProductsUnlocked({goodsType})
                                    : products.getProductsCanBeUnlockedAt(GameController::Instance->playerLv());
        // The list belongs to the caller and stays shortened, so the next call goes on with the
        // categories that are left instead of repeating this one.
        if (!candidates.empty()) return engine::random().pick(candidates);
    }
    return nullptr;
}

// The worth of one item under a kind of mission that is drawn for it.
float determineProductMissionValue(const ProductProfile& product, BuildingMissionLevelSettings& drawn) {
    // This has to be a copy: the kinds above the player's level are erased from it, and the loaded
    // document must keep them for later levels.
    auto allowed = engine::document<BuildingMissionMasterProfile>().levelSettings;
    std::erase_if(allowed, [](const auto& kind) { return kind.unlockedLv > GameController::Instance->playerLv(); });
    // With no kind allowed, the defaults of the struct serve: 30 seconds and a multiplier of 1.
    drawn = allowed.empty() ? BuildingMissionLevelSettings{} : engine::random().pick(allowed);
    return product.missionValue() * static_cast<float>(drawn.neededValueMultiplier);
}

} // namespace

// All three subscriptions lead to work on maps that may not be set up yet; the handlers cope with
// that by finding no record and returning.
void BuildingMissionsController::onEnable() {
    listen(BuildingsController::OnBuildingBought, [this](MapType map, BuildingType) { generateMissions(map); });
    // A level may give buildings away, also on a map where nothing has been bought or claimed yet.
    listen(GameController::OnPlayerLvUp, [this] { generateMissions(); });
    listen(VehiclesController::OnSubVehicleJobTimeReached, &BuildingMissionsController::onSubVehicleJobTimeReached);
}

std::string BuildingMissionsController::getMissionID(MapType map, BuildingType building) {
    return "bm_" + MapsController::getMapBuildingID(map, building);
}

std::string BuildingMissionsController::getMapMissionDataID(MapType map) {
    return "bmmm_" + engine::enumName(map);
}

// The master record is stored last and serves as the mark that a map is loaded, so a repeated call
// returns before it can overwrite running missions with saved ones.
void BuildingMissionsController::initSave(MapType map) {
    if (_map_ID_masterMapData.contains(getMapMissionDataID(map))) return;
    for (const BuildingType building : BuildingsController::Instance->getAllBuildingTypes(map)) {
        const BuildingMissionData idle{.ID = getMissionID(map, building), .mapType = map, .bulidingType = building};
        _map_ID_data.set(idle.ID, GameSave::LoadOrCreate(idle));
    }
    // Must follow the loop: the master record is checked against the missions in memory, and with
    // none loaded every building would be dropped from the list.
    initMasterMapData(map);
}

// The missions' own records decide what runs: either side may have been lost, or a building dropped
// from the data, and a place that no mission can free would stay taken for good.
void BuildingMissionsController::initMasterMapData(MapType map) {
    const auto stored =
        GameSave::LoadOrCreate(BuildingMissionMasterMapData{.ID = getMapMissionDataID(map), .mapType = map});
    // The stored copy stays untouched beside the live record, so that the end of the method can
    // tell whether the repair changed anything and needs a save.
    BuildingMissionMasterMapData& master = _map_ID_masterMapData.set(getMapMissionDataID(map), stored);
    std::erase_if(master.inMissionBuildings, [&](BuildingType building) { return !isWorkingOnMission(map, building); });
    // Counted afresh from the missions, because the saved number may be out of step with them.
    master.numBuildingMissionsUsingUnlockedProducts = 0;
    for (const auto& [ID, mission] : _map_ID_data) {
        if (mission.mapType != map || !isWorkingOnMission(mission)) continue;
        // Listed buildings keep their place, and so their age; a running mission that was absent
        // from the list goes to the end.
        engine::addOnce(master.inMissionBuildings, mission.bulidingType);
        if (!mission.usePossibleInsteadOfUnlockedProducts) ++master.numBuildingMissionsUsingUnlockedProducts;
    }
    if (master != stored) GameSave::SaveGameData(master);
}

// Needs a map that is set up. The count goes down whenever reduce is true, even if the building
// was not in the list, so callers must pass whether this very mission was counted.
void BuildingMissionsController::removeMasterMapData(MapType map, BuildingType building, bool reduce) {
    BuildingMissionMasterMapData& master = _map_ID_masterMapData.at(getMapMissionDataID(map));
    std::erase(master.inMissionBuildings, building);
    if (reduce) --master.numBuildingMissionsUsingUnlockedProducts;
    engine::log::info("BMC num. unlocked-product mission: {0}", master.numBuildingMissionsUsingUnlockedProducts);
    GameSave::SaveGameData(master);
}

std::vector<BuildingMissionData*> BuildingMissionsController::getBuildingMissions(MapType map) {
    std::vector<BuildingMissionData*> missions;
    if (const auto* master = _map_ID_masterMapData.find(getMapMissionDataID(map)))
        for (const BuildingType building : master->inMissionBuildings)
            missions.push_back(getMissionData(map, building));
    return missions;
}

void BuildingMissionsController::generateMissions() {
    for (const Map* root : MapsController::Instance->maps()) generateMissions(root->type);
}

// Fills the map up to its limit: with a limit of 5 and 3 running, up to two missions are added.
// The list of tried buildings starts with those already running, which keeps their missions from
// being replaced here.
void BuildingMissionsController::generateMissions(MapType map) {
    const auto* master = _map_ID_masterMapData.find(getMapMissionDataID(map));
    if (!master) return;
    engine::log::info("Generate Missions on {0}", map);
    std::vector<BuildingType> tried = master->inMissionBuildings;
    // The pointer leads to the live record, so the size tested here already includes what
    // generateMission has just added.
    while (std::ssize(master->inMissionBuildings) <
           engine::document<BuildingMissionMasterProfile>().maxMissionsPerMap) {
        reseedByFrame();
        const BuildingType building = BuildingsController::Instance->getRandomMissionBuilding(map, tried);
        if (building == BuildingType::None) {
            engine::log::warning("No more building is available for mission on {0}", map);
            return;
        }
        // Noted before the outcome is known: a building for which no good is found adds nothing to
        // the running list, and without this note it could be drawn again and again.
        tried.push_back(building);
        generateMission(map, building);
    }
}

bool BuildingMissionsController::shouldUseUnlockedInsteadOfPossibleProducts(MapType map) const {
    const auto* master = _map_ID_masterMapData.find(getMapMissionDataID(map));
    return !master || master->numBuildingMissionsUsingUnlockedProducts < UnlockedProductMissionsPerMap;
}

// The old mission is taken off the master record before the draw, so that its place is free. If it
// was one of two with unlocked goods, the count drops to 1 and the replacement is drawn from
// unlocked goods again.
bool BuildingMissionsController::generateMission(MapType map, BuildingType building) {
    BuildingMissionData* mission = getMissionData(map, building);
    if (!mission) return false;
    BuildingMissionMasterMapData& master = _map_ID_masterMapData.at(getMapMissionDataID(map));
    // Taken before the removal below, which also saves, so that a failed draw can put both the
    // list order and the count back.
    const BuildingMissionMasterMapData before = master;
    if (isWorkingOnMission(*mission))
        removeMasterMapData(map, building, !mission->usePossibleInsteadOfUnlockedProducts);

    if (const auto request = drawRequest(map, building)) {
        startMission(*mission, *request);
        return true;
    }
    engine::log::warning("No possible product is found for {0} {1}", map, building);
    // Only the master record needs restoring, since the mission itself is first written in
    // startMission. If the building had no mission, nothing differs and nothing is saved.
    if (master != before) GameSave::SaveGameData(master = before);
    return false;
}

auto BuildingMissionsController::drawRequest(MapType map, BuildingType building) const -> std::optional<Request> {
    // A copy, because drawProduct empties it while the building's profile has to stay whole.
    auto goodsTypes = BuildingsController::Instance->getBuildingProfile(map, building)->acceptedGoods;
    reseedByFrame();
    const int halfStorage = StorageController::Instance->getMaxPossibleStorage() / 2;
    const int value = missionValueAt(GameController::Instance->playerLv());
    // Read once, so that every good tried and the flag stored in the request follow the same rule.
    const bool unlockedOnly = shouldUseUnlockedInsteadOfPossibleProducts(map);
    engine::log::info("BMC - {0}", unlockedOnly ? "True" : "False");

    // A good whose amount is too large is dropped and another category is tried; the result is
    // empty once no category is left.
    while (const ProductProfile* product = drawProduct(goodsTypes, unlockedOnly)) {
        BuildingMissionLevelSettings kind;
        const float productValue = determineProductMissionValue(*product, kind);
        // Rounded up so that the delivery is worth at least the mission value: a value of 100 with
        // items worth 7 gives 14.3, so 15 are asked for. The minimum of 1 keeps the order from
        // being empty.
        const int amount = std::max(1, engine::ceilToInt(static_cast<float>(value) / productValue));
        if (amount <= halfStorage)
            return Request{product->type, unlockedOnly, value, productValue, amount, kind.timeNeeded};
    }
    return std::nullopt;
}

// The collected input, the done flag and the booked trucks are not written here, so they carry
// over from the record. They are blank after finishMission, and replaceMission lets through only
// missions without any input.
void BuildingMissionsController::startMission(BuildingMissionData& mission, const Request& request) {
    mission.missionType = BuildingMissionType::GoodsDelivery;
    mission.startPlayerLv = GameController::Instance->playerLv();
    mission.missionValue = request.value;
    mission.timeNeeded = request.seconds;
    mission.inputAmount = request.amount;
    mission.inputType = request.product;
    mission.usePossibleInsteadOfUnlockedProducts = !request.unlockedProduct;

    BuildingMissionMasterMapData& master = _map_ID_masterMapData.at(getMapMissionDataID(mission.mapType));
    // Appended without a check for duplicates, so the building must not be in the list;
    // generateMission has removed it by now.
    master.inMissionBuildings.push_back(mission.bulidingType);
    if (request.unlockedProduct) ++master.numBuildingMissionsUsingUnlockedProducts;
    GameSave::SaveGameData(master);
    GameSave::SaveGameData(mission);

    engine::log::info("Mission Started: {0}, {1}", mission.mapType, mission.bulidingType);
    engine::log::info(
        "Mission - Product: {0} - Mission Value: {1} - Product Value: {2} - Product Amount: {3} - Time: {4}",
        request.product, request.value, request.productValue, request.amount, request.seconds);
    engine::log::info("BMC num. unlocked-product mission: {0}", master.numBuildingMissionsUsingUnlockedProducts);
    // Raised last, when both records are complete and saved, so listeners can query the controller
    // about the new mission.
    OnMissionStarted(mission);
}

int BuildingMissionsController::getExp(const BuildingMissionData& mission) const {
    return missionExpAt(mission.startPlayerLv);
}

std::vector<CurrencyAmount> BuildingMissionsController::getRewards(const BuildingMissionData& mission) const {
    return rewardsAt(mission.startPlayerLv);
}

// Takes a level instead of a mission, so the values of any level can be read without playing up to
// it.
void BuildingMissionsController::listBuildingMissionInfo(int playerLv) const {
    engine::log::info("player lv: {0} - mission value: {1} - exp: {2}", playerLv, missionValueAt(playerLv),
                      missionExpAt(playerLv));
    for (const auto& [currency, amount] : rewardsAt(playerLv)) engine::log::info("{0} : {1}", currency, amount);
}

void BuildingMissionsController::listMapMissions() {
    for (const auto& [ID, master] : _map_ID_masterMapData) {
        engine::log::info("{0}:", ID);
        for (const BuildingMissionData* mission : getBuildingMissions(master.mapType)) {
            std::string vehicles;
            for (const std::string& subID : mission->subVehicleIDs) vehicles += ", " + subID;
            engine::log::info(
                "{0}, {1}, done: {2}, input: {3}, need: {4}/{5}, time: {6}, possibleProducts: {7}, vehicles: {8}",
                mission->mapType, mission->bulidingType, mission->workingStepDone, mission->inputType,
                mission->inputCollected, mission->inputAmount, mission->timeNeeded,
                mission->usePossibleInsteadOfUnlockedProducts, vehicles);
        }
    }
}

} // namespace haulton
