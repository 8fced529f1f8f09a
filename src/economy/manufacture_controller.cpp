/*
 * Indexes recipes by product and machines by type when created, then answers questions about
 * unlocks, levels and slots from those maps. Saved machine state is loaded once into the machines
 * map and changed there, with each upgrade written back. Anything that depends on a machine's
 * level goes through currentLevel, which fits the saved level to the table. Overloads that take a
 * product first find the machine that makes it and then ask the same question of that machine.
 */
#include "economy/manufacture_controller.h"

#include "core/game_controller.h"
#include "core/game_save.h"
#include "engine/assets/data_folder.h"
#include "services/analytics_controller.h"

namespace haulton {

// The recipes must be complete before the first machine is loaded, because loadMachine drops every
// job whose product is not among them. Both maps point into the data tables, so the rows have to
// stay where they are.
void ManufactureController::onCreate() {
    for (const ManufactureProfile& recipe : engine::table<ManufactureProfile>())
        recipes.set(recipe.output.product, &recipe);
    for (const ManufactureLevelProfile& profile : engine::table<ManufactureLevelProfile>()) {
        machineProfiles.set(profile.type, &profile);
        loadMachine(profile.type);
    }
}

void ManufactureController::loadMachine(ManufactureType type) {
    ManufactureTypeData& machine =
        machines.set(type, GameSave::LoadOrCreate(ManufactureTypeData{.manufactureType = type}));
    // A job whose recipe has left the data could never be harvested, and would hold its slot for ever.
    const auto isOrphan = [this](const ManufactureStatus& job) { return !recipes.contains(job.product); };
    // remove_if gives the number of jobs removed, so an intact queue is left as it was loaded.
    // After a removal the queue is started again, since the dropped job may have been the one the
    // others waited for.
    if (const auto dropped = machine.manufactures.remove_if(isOrphan)) {
        engine::log::warning("Dropped {0} jobs of {1} that have no recipe", dropped, type);
        startManufacture(machine);
    }
}

const ManufactureProfile* ManufactureController::getManufactureProfile(ProductType product) const {
    if (const auto* found = recipes.find(product)) return *found;
    engine::log::error("No manufacture profile for {0}", product);
    return nullptr;
}

std::vector<const ManufactureProfile*> ManufactureController::getManufactureProfiles(ManufactureType type) const {
    std::vector<const ManufactureProfile*> ofMachine;
    for (const auto& [product, recipe] : recipes)
        if (recipe->manufactureType == type) ofMachine.push_back(recipe);
    return ofMachine;
}

// Loads a product's record on first request and keeps it for later ones. A new record takes its
// flag from the core save's list, so the two agree from the start.
ManufactureData& ManufactureController::unlockRecord(ProductType product) {
    if (ManufactureData* cached = unlockRecords.find(product)) return *cached;
    const ManufactureData fresh{.productType = product, .unlocked = isManufactureUnlocked(product)};
    return unlockRecords.set(product, GameSave::LoadOrCreate(fresh));
}

void ManufactureController::unlockManufacture(ProductType product) {
    engine::log::info("Unlock Manufacture: {0}", product);
    ManufactureData& record = unlockRecord(product);
    // The unlock is stored twice: in this record, and in the core save's list that
    // isManufactureUnlocked reads. Unlocking again does not list the product twice, but it does
    // save and raise the event again.
    record.unlocked = true;
    GameSave::SaveGameData(record);
    engine::addOnce(GameSave::CurrentGameData->unlockedManufactures, product);
    GameSave::SaveCore(true, false);
    OnManufactureUnlocked(record);
}

bool ManufactureController::isManufactureUnlocked(ProductType product) const {
    return engine::contains(GameSave::CurrentGameData->unlockedManufactures, product);
}

std::vector<ProductType> ManufactureController::getAllUnlockedManufactures(MapType map) const {
    std::vector<ProductType> products;
    for (const ProductType product : GameSave::CurrentGameData->unlockedManufactures) {
        const auto* recipe = recipes.find(product);
        // An unlocked product that has no recipe any more is left out, so the count can be lower
        // than the length of the saved list.
        if (recipe && (map == MapType::Common || (*recipe)->unlockMap == map)) products.push_back(product);
    }
    return products;
}

int ManufactureController::getUnlockManufacturesCount(MapType map) const {
    return static_cast<int>(getAllUnlockedManufactures(map).size());
}

const ManufactureLevelProfile& ManufactureController::getManufactureLevelProfile(ManufactureType type) const {
    return *machineProfiles.at(type);
}

const ManufactureLevelProfile& ManufactureController::getManufactureLevelProfile(ProductType product) const {
    return getManufactureLevelProfile(getManufactureType(product));
}

std::vector<const ManufactureLevelProfile*>
ManufactureController::getManufactureLevelProfiles(bool sortByLv,
                                                   const std::vector<BuildingType>& buildingTypes) const {
    std::vector<const ManufactureLevelProfile*> hosted;
    for (const auto& [type, profile] : machineProfiles)
        if (engine::contains(buildingTypes, profile->location)) hosted.push_back(profile);

    // A machine ranks by its easiest recipe: unlock levels 7, 3 and 12 give 3. One without recipes
    // keeps the largest int and sorts last, and the stable sort leaves ties in map order.
    const auto tabLevel = [this](const ManufactureLevelProfile* machine) {
        int lowest = std::numeric_limits<int>::max();
        for (const auto* recipe : getManufactureProfiles(machine->type)) lowest = std::min(lowest, recipe->unlockLv);
        return lowest;
    };
    if (sortByLv) std::ranges::stable_sort(hosted, {}, tabLevel);
    return hosted;
}

engine::OrderedMap<ManufactureType, int> ManufactureController::getManufactureLevels() const {
    engine::OrderedMap<ManufactureType, int> levels;
    for (const auto& [type, machine] : machines) levels.set(type, machine.lv);
    return levels;
}

// A save may come from a time when the table was longer.
const ManufactureLevel& ManufactureController::currentLevel(ManufactureType type) const {
    // If the table ends at level 10, a saved level of 12 is read as 10, while the saved number
    // itself stays 12. The table needs at least one level, as back() is undefined on an empty one.
    const ManufactureLevelProfile& profile = getManufactureLevelProfile(type);
    return profile.getLevel(std::min(machines.at(type).lv, profile.levels.back().lv));
}

bool ManufactureController::canUpgrade(ManufactureType type) const {
    const int price = currentLevel(type).upgradeCost.diamonds;
    return !isUpgradeMax(type) && GameController::Instance->hasEnoughCurrency(price, CurrencyType::Diamond);
}

bool ManufactureController::upgrade(ManufactureType type) {
    if (!canUpgrade(type)) {
        engine::log::info("Cannot upgrade Manufacture level of {0}", type);
        return false;
    }
    // The price belongs to the level being left, so it must be charged before lv goes up;
    // afterwards currentLevel would give the next level's row.
    GameController::Instance->addCurrency(-currentLevel(type).upgradeCost.diamonds, CurrencyType::Diamond);
    ManufactureTypeData& machine = machines.at(type);
    ++machine.lv;
    GameSave::SaveGameData(machine);
    engine::log::info("Manufacture lv {0}: {1} -> {2}", type, machine.lv - 1, machine.lv);
    startManufacture(machine); // the new slots may end a stall
    AnalyticsController::Instance->logEvent("upgrade_manufacture", {{engine::enumName(type), machine.lv}});
    return true;
}

int ManufactureController::getManufactureSlots(ManufactureType type,
                                               std::initializer_list<ManufactureState> states) const {
    const auto isCounted = [states](const ManufactureStatus& job) { return engine::contains(states, job.state); };
    return static_cast<int>(std::ranges::count_if(getAllManufactureStatus(type), isCounted));
}

int ManufactureController::getNotCompletedManufactureSlots(ManufactureType type) const {
    return getManufactureSlots(type, {ManufactureState::Idle, ManufactureState::Working});
}

int ManufactureController::getNotCompletedManufactureSlots(ProductType product) const {
    return getNotCompletedManufactureSlots(getManufactureType(product));
}

// Finished jobs do not take up a slot here. With 4 slots, 1 job working, 2 idle and 1 completed, 1
// slot is empty.
int ManufactureController::getEmptyManufactureSlots(ManufactureType type) const {
    return getManufactureSlots(type) - getNotCompletedManufactureSlots(type);
}

int ManufactureController::getEmptyManufactureSlots(ProductType product) const {
    return getEmptyManufactureSlots(getManufactureType(product));
}

// Finished jobs have a limit of their own, equal to the slot count: with 4 slots, 3 completed jobs
// still pass and 4 do not.
bool ManufactureController::isEnoughCompletionSlots(ManufactureType type) const {
    return getManufactureSlots(type, {ManufactureState::Completed}) < getManufactureSlots(type);
}

} // namespace haulton
