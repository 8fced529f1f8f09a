/*
 * Moves that spend on the city and run its event station. Each looks through its candidates, does
 * at most one thing and reports whether it did, so a caller repeats it to do more. Upgrades come
 * from the plan; the rest is read straight from the controllers. spareCoins tells the shop moves
 * how much they may spend without delaying a building or the warehouse.
 */
#include "driver/bot/moves.h"
#include "world/population_controller.h"

namespace driver::bot {
namespace {

// By category: sources before shops before residences, because missions ask for their goods, bought or not.
std::vector<const BuildingData*> onSale() {
    std::vector<const BuildingData*> buildings;
    for (const auto& [ID, building] : city().getAllBuildingData())
        if (building.unlocked && building.lv == 0) buildings.push_back(&building);
    // The sort is stable, so buildings of one category keep the order in which the controller
    // lists them.
    std::ranges::stable_sort(buildings, {}, [](const BuildingData* building) {
        return city().getFunctionCategory(building->mapType, building->bulidingType);
    });
    return buildings;
}

} // namespace

int spareCoins() {
    // The result can be negative: 500 coins with buildings on sale at 300 and 400 give -200.
    int coins = hub().coins();
    for (const BuildingData* building : onSale())
        coins -= city().getCurrencyToBuy(building->mapType, building->bulidingType);
    const StorageLevel& storage = warehouse().getCurrentStorageLevel();
    // The next warehouse level is saved for only once the population allows it.
    if (PopulationController::Instance->getTotalPopulation() >= storage.upgrade.requiredPopulation)
        coins -= storage.upgrade.coins;
    return coins;
}

bool buyBuilding() {
    const auto buildings = onSale();
    if (buildings.empty()) return false;
    const auto [map, type] = std::pair(buildings.front()->mapType, buildings.front()->bulidingType);
    // When the first building is too dear, nothing cheaper further down is bought, so coins gather
    // for the one that matters most.
    if (!city().hasEnoughCurrencyToBuy(map, type)) return false;
    travelTo(map);
    city().buyBuilding(map, type);
    city().setBuildingVisited(map, type);
    return true;
}

bool upgradeBuilding(const Plan& plan) {
    for (const BuildingData* building : plan.upgrades) {
        const auto [map, type] = std::pair(building->mapType, building->bulidingType);
        // The requirements are followed unchecked, because the plan lists only buildings whose
        // goods were already drawn.
        const bool stocked = std::ranges::all_of(*building->upgradeReqs, [](const BuildingUpgradeInput& line) {
            return goods().getProductsOwned(line.inputType) >= line.neededAmount;
        });
        if (!stocked) continue;
        // With the goods in stock, the currency is taken to be what is lacking. One exchange is
        // then the whole move, and the upgrade follows on a later call.
        if (!city().isUpgradeReadyToBeCompleted(map, type))
            return exchangeFor(city().getCurrencyToUpgrade(map, type)->type);
        travelTo(map);
        city().upgradeBuilding(map, type, true);
        return true;
    }
    return false;
}

bool upgradeWarehouse() {
    return warehouse().canUpgrade(false) && warehouse().upgrade(false);
}

bool workStation() {
    for (const EventMissionSlot& slot : station().getEventMissionSlots(StationMap)) {
        if (slot.slotType != EventMissionSlotType::PlayerLv) continue;
        if (station().isMissionCompleted(StationMap, slot.slotNum)) {
            travelTo(StationMap);
            station().completeMission(StationMap, slot.slotNum, false);
            return true;
        }
        // Only the verdict of the check counts here; the products are handed over because the call
        // takes them.
        EventMissionsController::Products best;
        if (station().isInWaitForStart(StationMap, slot.slotNum) &&
            station().isMissionValueSmokeTestPassed(StationMap, slot.slotNum, best)) {
            travelTo(StationMap);
            station().startMission(StationMap, slot.slotNum);
            return true;
        }
    }
    return false;
}

} // namespace driver::bot
