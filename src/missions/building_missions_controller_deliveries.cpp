/*
 * Carries a running mission from its first truck to its claim. assignVehicle books a truck, its
 * arrival moves the load into the mission, and once enough is in, finishMission pays, blanks the
 * record and fills the map again. Loads under way are not stored in the mission but read from the
 * trucks' jobs each time, so the booked IDs and those jobs have to match. Paying diamonds
 * completes a mission at once through the same claim, while a rewarded ad can replace one that has
 * no input yet.
 */
#include "missions/building_missions_controller.h"

#include "core/game_controller.h"
#include "core/game_save.h"
#include "core/utils.h"
#include "engine/base/numbers.h"
#include "services/analytics_controller.h"
#include "services/watch_ad_controller.h"
#include "ui/ui_controller.h"
#include "vehicles/vehicles_controller.h"
#include "world/buildings_controller.h"

namespace haulton {

namespace {

// Null unless that truck is driving to that mission's building.
const VehicleJobData* deliveryTo(const BuildingMissionData& mission, const std::string& subID) {
    // An ID in the mission's list is not proof enough: the truck may have no job or a different
    // one, and its load must not be counted here then.
    const VehicleJobData* job = VehiclesController::Instance->getAllVehicleJobData().find(subID);
    const bool serves = job && job->jobType == VehicleJobType::BuildingMission && job->map == mission.mapType &&
                        job->building == mission.bulidingType;
    return serves ? job : nullptr;
}

// Booked trucks that no longer serve the mission are left out; if none is left, the result is a
// default date.
engine::DateTime lastArrival(const BuildingMissionData& mission) {
    engine::DateTime last;
    for (const std::string& subID : mission.subVehicleIDs)
        if (const VehicleJobData* job = deliveryTo(mission, subID)) last = std::max(last, job->completeDate);
    return last;
}

// Returns the new count.
int raiseCounter(int GameCountData::*counter) {
    // The counter is chosen by a pointer to member, so one function serves them all. At the
    // largest int it stays there instead of wrapping to a negative number.
    GameCountData& counters = GameController::GameCountData();
    counters.*counter = engine::saturatingAdd(counters.*counter, 1);
    GameSave::SaveGameData(counters);
    return counters.*counter;
}

// Sends two events under one name, one with the running total and one with the building's
// category; the counter goes up once.
void reportShortcut(const std::string& event, int GameCountData::*counter, MapType map, BuildingType building) {
    AnalyticsController::Instance->logEvent(event, {{"times", raiseCounter(counter)}});
    AnalyticsController::Instance->logEvent(
        event, {{"type", BuildingsController::Instance->getFunctionCategory(map, building)}});
}

} // namespace

// A truck whose job record was lost starts idle, and would otherwise stay booked for good.
void BuildingMissionsController::onStart() {
    for (auto& entry : _map_ID_data) {
        BuildingMissionData& mission = entry.second;
        // Input already collected stays. Only the booking goes, and a mission is saved only if it
        // lost one.
        if (std::erase_if(mission.subVehicleIDs, [&](const std::string& subID) { return !deliveryTo(mission, subID); }))
            GameSave::SaveGameData(mission);
    }
}

void BuildingMissionsController::assignVehicle(const std::string& vehicleSubID, BuildingMissionData& mission) {
    // A truck is listed once at most, since a second entry would count its load twice.
    if (engine::addOnce(mission.subVehicleIDs, vehicleSubID))
        GameSave::SaveGameData(mission);
    else
        engine::log::error("Missoin already has {0} assigned ", vehicleSubID);
}

// Taking the truck off the list doubles as the test that it was booked, so the same arrival cannot
// be credited twice.
void BuildingMissionsController::onSubVehicleJobTimeReached(VehicleJobType jobType, const std::string& subVehicleID) {
    if (jobType != VehicleJobType::BuildingMission) return;
    const VehicleJobData& job = VehiclesController::Instance->getVehicleJobData(subVehicleID);
    BuildingMissionData* mission = getMissionData(job.map, job.building);
    // A truck is not booked any more when its mission was finished without it.
    if (!mission || !std::erase(mission->subVehicleIDs, subVehicleID)) return;

    if (mission->missionType == BuildingMissionType::GoodsDelivery) {
        const int before = mission->inputCollected;
        // Any surplus is kept: with 20 of 30 collected, a truck carrying 15 brings the input to 35
        // and the mission is done.
        mission->inputCollected = engine::saturatingAdd(before, job.deliveryAmount);
        engine::log::info("Mission: {0}, {1}, input: {2} -> {3}", job.map, job.building, before,
                          mission->inputCollected);
        if (mission->inputCollected >= mission->inputAmount) mission->workingStepDone = true;
    }
    GameSave::SaveGameData(*mission);
    // Tests the flag and not whether it has just changed, so a truck that arrives after the
    // mission was done raises the event again.
    if (!mission->workingStepDone) return;
    engine::log::info("Mission Ready To Be Done: {0}, {1}", job.map, job.building);
    OnMissionReadyDone(*mission);
}

int BuildingMissionsController::getRealizedAndUnrealizedInput(const BuildingMissionData& mission) const {
    int input = mission.inputCollected;
    for (const std::string& subID : mission.subVehicleIDs)
        if (const VehicleJobData* job = deliveryTo(mission, subID))
            input = engine::saturatingAdd(input, job->deliveryAmount);
    return input;
}

// Negative when more is coming than was asked for: 30 needed with 20 collected and 15 on the way
// gives -5.
int BuildingMissionsController::getRemainingInputNeeded(const BuildingMissionData& mission) const {
    return mission.inputAmount - getRealizedAndUnrealizedInput(mission);
}

bool BuildingMissionsController::isRealizedAndUnrealizedInputEnough(const BuildingMissionData& mission) const {
    // An idle mission asks for 0 and has 0, which would pass as enough without the first test.
    return mission.inputAmount != 0 && getRemainingInputNeeded(mission) <= 0;
}

bool BuildingMissionsController::isWorkingOnMission(MapType map, BuildingType building) {
    const BuildingMissionData* mission = getMissionData(map, building);
    return mission && isWorkingOnMission(*mission);
}

bool BuildingMissionsController::isWorkingMissionDone(MapType map, BuildingType building) {
    const BuildingMissionData* mission = getMissionData(map, building);
    return mission && isWorkingMissionDone(*mission);
}

// A mission that is already done wins at once, with the present time. Otherwise the earliest final
// arrival among fully covered missions is sought; on a tie the one met first stays. Without a
// result the date is left at its default.
const BuildingMissionData* BuildingMissionsController::getNextToBeDoneMission(engine::DateTime& completeDate) const {
    const BuildingMissionData* next = nullptr;
    completeDate = {};
    for (const auto& [ID, mission] : _map_ID_data) {
        if (isWorkingMissionDone(mission)) {
            completeDate = Tembro::Utils::GetLocalDateTime();
            return &mission;
        }
        if (!isAnyVehicleOnMission(mission) || !isRealizedAndUnrealizedInputEnough(mission)) continue;
        const engine::DateTime arrival = lastArrival(mission);
        if (next && completeDate <= arrival) continue;
        next = &mission;
        completeDate = arrival;
    }
    return next;
}

// Raises no event and pays nothing; the mission only becomes claimable. Trucks under way stay
// booked until the claim blanks the record.
void BuildingMissionsController::fulfillMission(MapType map, BuildingType building) {
    if (!isWorkingOnMission(map, building)) return;
    BuildingMissionData& mission = *getMissionData(map, building);
    mission.inputCollected = mission.inputAmount;
    mission.workingStepDone = true;
    GameSave::SaveGameData(mission);
}

bool BuildingMissionsController::finishMission(MapType map, BuildingType building) {
    if (!isWorkingMissionDone(map, building)) {
        engine::log::info("{0} {1} - Mission is not done yet OR it isn't working on anything", map, building);
        return false;
    }
    BuildingMissionData& mission = *getMissionData(map, building);
    // Must come before the reset, which sets the starting level to 0 and would shrink the rewards
    // to those of level 0.
    payRewards(mission);

    // The flag survives the reset because removeMasterMapData still has to learn whether this
    // mission was counted. The emptied truck list makes later arrivals of its trucks count for
    // nothing.
    mission = BuildingMissionData{.ID = mission.ID,
                                  .mapType = map,
                                  .bulidingType = building,
                                  .usePossibleInsteadOfUnlockedProducts = mission.usePossibleInsteadOfUnlockedProducts};
    GameSave::SaveGameData(mission);
    removeMasterMapData(map, building, !mission.usePossibleInsteadOfUnlockedProducts);
    engine::log::info("Finish mission: {0} {1}", map, building);
    AnalyticsController::Instance->logEvent("done_mission", {{"total", raiseCounter(&GameCountData::doneMissions)}});
    // Comes after the removal, as a full map would otherwise get no new mission. The building just
    // served may be drawn again.
    generateMissions(map);
    return true;
}

void BuildingMissionsController::payRewards(const BuildingMissionData& mission) {
    const auto rewards = getRewards(mission);
    const int exp = getExp(mission);
    for (const auto& [currency, amount] : rewards) GameController::Instance->addCurrency(amount, currency);
    OnMissionRewardsClaimed(exp, rewards);
    // Experience comes last. Should it raise the level, the listener fills the maps while this
    // mission still holds its place, so its building is not handed out in the middle of the claim.
    GameController::Instance->addExp(exp, false);
}

int BuildingMissionsController::getCurrencyToInstantFinishMission(MapType map, BuildingType building) {
    const BuildingMissionData* mission = getMissionData(map, building);
    // One diamond for every 20 of value, rounded up: a value of 45 costs 3. What has been
    // delivered so far does not lower the price.
    return mission ? engine::ceilToInt(static_cast<float>(mission->missionValue) / 20) : 0;
}

bool BuildingMissionsController::hasEnoughCurrencyToInstantFinishMission(MapType map, BuildingType building) {
    return GameController::Instance->hasEnoughCurrency(getCurrencyToInstantFinishMission(map, building),
                                                       CurrencyType::Diamond);
}

void BuildingMissionsController::instantFinishMission(MapType map, BuildingType building) {
    // A mission that is already done is turned away as well, so nobody pays for what can be
    // claimed for nothing.
    if (!isWorkingOnMission(map, building) || isWorkingMissionDone(map, building)) {
        engine::log::error("No running mission to instant finish on {0} {1}", map, building);
        return;
    }
    if (!hasEnoughCurrencyToInstantFinishMission(map, building)) {
        engine::log::error("Not enough currency to instant finish {0} {1}", map, building);
        return;
    }
    engine::log::info("Instant finish mission of {0} {1}", map, building);
    // The price is taken while the mission still has its value, which the claim resets to 0.
    // fulfillMission then sets the flag without which finishMission would refuse.
    GameController::Instance->addCurrency(-getCurrencyToInstantFinishMission(map, building), CurrencyType::Diamond);
    fulfillMission(map, building);
    OnMissionInstantFinished(map, building);
    finishMission(map, building);
    reportShortcut("building_upgrade_instant", &GameCountData::buildingUpgradeInstant, map, building);
}

void BuildingMissionsController::refreshBuildingMission(MapType map, BuildingType building) {
    constexpr auto Reason = GameController::ADReason_RefreshBuildingMission;
    if (!hasMissionData(map, building)) return;
    // The callbacks run when the ad ends, so they capture the map and building by value and look
    // the mission up again.
    WatchAdController::Instance->showRewardAd(
        Reason, [=] { Instance->replaceMission(map, building); },
        [=] {
            UIController::Instance->reportAdsClose(Reason, AdResult::Fail);
            OnMissionRefreshed(*Instance->getMissionData(map, building), false);
        });
}

void BuildingMissionsController::replaceMission(MapType map, BuildingType building) {
    const BuildingMissionData& mission = *getMissionData(map, building);
    // Checked now and not before the ad, since a truck may have been sent meanwhile.
    // generateMission stands last because it alone changes anything, and the tests before it must
    // have passed.
    const bool replaced = isWorkingOnMission(mission) && !isMissionStarted(mission) && generateMission(map, building);
    // The reference is to the live record, so listeners get the new mission if it was replaced and
    // the old one if not.
    OnMissionRefreshed(mission, replaced);
    if (replaced) reportShortcut("building_upgrade_refresh", &GameCountData::buildingUpgradeRefresh, map, building);
}

} // namespace haulton
