/*
 * Decides which state the indicator of a building shows, from its level, its category, its mission
 * and the display mode. choose goes through the cases in order and the first that fits wins, so
 * the order of its tests is the priority. The upgrade tests and the list of finished goods can
 * also be called by themselves.
 */
#include "world/building_state.h"

#include "economy/manufacture_controller.h"
#include "missions/building_missions_controller.h"
#include "missions/event_missions_controller.h"
#include "world/buildings_controller.h"
#include "world/maps_controller.h"

namespace haulton::building_state {
namespace {

using State = StateBuildingType;
using Category = BulidingFunctionCategory;

bool offersUpgrade(const BuildingData& building) {
    auto& buildings = *BuildingsController::Instance;
    BuildingsController::Products mostValuable;
    // The second test runs only for a building that can be upgraded. It needs a place for the
    // products it finds, which are not used here.
    return buildings.isBuildingUpgradeable(building.mapType, building.bulidingType) &&
           buildings.isUpgradeMissionValueSmokeTestPassed(building.mapType, building.bulidingType, mostValuable);
}

std::optional<State> missionState(const BuildingData& building) {
    auto& missions = *BuildingMissionsController::Instance;
    const BuildingMissionData* mission = missions.getMissionData(building.mapType, building.bulidingType);
    // No value means no mission under way, which leaves the fallback to the caller: Normal_Tax for
    // currency collection, the upgrade test for the others.
    if (!mission || !missions.isWorkingOnMission(*mission)) return std::nullopt;
    return mission->workingStepDone ? State::Normal_Mission_claim : State::Normal_Mission_onGoing;
}

bool isSpecialOpen(BuildingType type) {
    if (type == BuildingType::TrainStation)
        return EventMissionsController::Instance->isRequiredLvReached(MapsController::Instance->currentMap()->type,
                                                                      EventMissionsController::initialSlotNum);
    // Special buildings other than the train station and the warehouse never open.
    return type == BuildingType::Warehouse &&
           ManufactureController::Instance->getUnlockManufacturesCount(MapType::Common) > 0;
}

} // namespace

State choose(const BuildingData& building, DisplayIndicatorMode mode) {
    if (building.lv <= 0 || mode == DisplayIndicatorMode::None) return State::None;
    const Category category =
        BuildingsController::Instance->getFunctionCategory(building.mapType, building.bulidingType);
    if (category == Category::None) return State::None;
    if (category == Category::Special)
        return isSpecialOpen(building.bulidingType) ? State::Normal_Special : State::None;
    // Stands before the test for Upgrade mode, so these buildings show a mission or the tax in
    // that mode too.
    if (category == Category::CurrencyCollection) return missionState(building).value_or(State::Normal_Tax);
    // In this mode the question is whether an upgrade is on offer, not whether the player has the
    // goods for it.
    if (mode == DisplayIndicatorMode::Upgrade) return offersUpgrade(building) ? State::Upgrade_Info : State::None;
    if (category == Category::RawResource) return State::Normal_Resource;
    // A mission goes before a finished upgrade: with both, the player sees the mission.
    if (const auto state = missionState(building)) return *state;
    return isUpgradeReady(building) ? State::Normal_UpgradeOnly : State::None;
}

// The cheap test comes first.
bool isUpgradeReady(const BuildingData& building) {
    return BuildingsController::Instance->isUpgradeReadyToBeCompleted(building.mapType, building.bulidingType) &&
           offersUpgrade(building);
}

std::vector<ProductType> completedProducts(const BuildingData& building) {
    const auto& factory = *ManufactureController::Instance;
    std::vector<ProductType> products;
    // Goes through the machines of this building and all their jobs. addOnce refuses a product
    // that is already listed, so two finished jobs for the same product give one entry and a log
    // line.
    for (const ManufactureLevelProfile* machine : factory.getManufactureLevelProfiles(false, {building.bulidingType}))
        for (const ManufactureStatus& job : factory.getAllManufactureStatus(machine->type))
            if (factory.isManufactureCompleted(job) && !engine::addOnce(products, job.product))
                engine::log::info("Repeat Product");
    return products;
}

} // namespace haulton::building_state
