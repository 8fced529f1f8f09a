/*
 * Keeps the warehouse's level and the room its goods take in the current game's save, and looks
 * the capacity up in a table loaded as a document. Both changes follow one path: test, write to
 * the save, store it, then raise an event, so listeners find the new state already in place. The
 * controller has no state of its own.
 */
#include "economy/storage_controller.h"

#include "core/game_controller.h"
#include "core/game_save.h"
#include "engine/assets/data_folder.h"
#include "services/analytics_controller.h"
#include "world/population_controller.h"

namespace haulton {
namespace {

const std::vector<StorageLevel>& levels() {
    return engine::document<StorageLevelsProfile>().levels;
}

} // namespace

// Rows are found by position, so they must stand in order from level 1. Level 0 turns into a huge
// index in the cast, and at() throws for that too.
const StorageLevel& StorageController::getStorageLevel(int lv) const {
    return levels().at(static_cast<std::size_t>(lv - 1));
}

// A save may come from a time when the table was longer.
const StorageLevel& StorageController::getCurrentStorageLevel() const {
    return getStorageLevel(std::min(GameSave::CurrentGameData->storageLv, levels().back().lv));
}

int StorageController::getOccupiedStorage() const {
    return GameSave::CurrentGameData->storage;
}

// A refused amount changes nothing. With a capacity of 600 and 590 in use, 20 is refused, while
// -600 passes the test and leaves 0, not -10.
void StorageController::occupyStorage(int amount) {
    if (!isStorageEnough(amount)) return engine::log::error("Not enough storage for {0} units", amount);
    const int before = getOccupiedStorage();
    const int after = GameSave::CurrentGameData->storage = std::max(0, before + amount);
    GameSave::SaveCore(true, false);
    OnOccupiedStorageChanged(after);
    engine::log::info("Storage Occupied: {0} -> {1}", before, after);
}

// The bypass waives the population alone; the coins must still be there.
bool StorageController::canUpgrade(bool bypassPopulationCheck) const {
    if (isUpgradeMax()) return false;
    const StorageUpgrade& needs = getCurrentStorageLevel().upgrade;
    if (!bypassPopulationCheck && PopulationController::Instance->getTotalPopulation() < needs.requiredPopulation)
        return false;
    return GameController::Instance->hasEnoughCurrency(needs.coins, CurrencyType::Coin);
}

bool StorageController::upgrade(bool bypassPopulationCheck) {
    if (!canUpgrade(bypassPopulationCheck)) {
        engine::log::info("Cannot upgrade storage level");
        return false;
    }
    // Refers to the old row, so it must be taken before the level rises: its price and capacity
    // are needed below.
    const StorageLevel& from = getCurrentStorageLevel();
    const StorageLevel& to = getStorageLevel(++GameSave::CurrentGameData->storageLv);
    GameController::Instance->addCurrency(-from.upgrade.coins, CurrencyType::Coin);
    GameSave::SaveCore(true, false); // the wallet saves nothing for a price of 0
    OnStorageLvChanged(to.lv, to.capacity);
    engine::log::info("Storage lv {0} -> {1}, capacity {2} -> {3}", from.lv, to.lv, from.capacity, to.capacity);
    AnalyticsController::Instance->logEvent("upgrade_storage", {{"lv", to.lv}});
    return true;
}

int StorageController::getMaxPossibleStorage(int playerLv) const {
    const int maxPopulation = GameController::Instance->getMaxPopulation(playerLv);
    return engine::document<StorageLevelsProfile>().reachableCapacity(maxPopulation);
}

int StorageController::getMaxPossibleStorage() const {
    return getMaxPossibleStorage(GameController::Instance->playerLv());
}

} // namespace haulton
