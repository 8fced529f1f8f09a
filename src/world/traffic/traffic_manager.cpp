/*
 * Sends vehicles onto one map from two routines that start when it is enabled: ordinary ones by a
 * pause and a limit for the player's level, special ones by a schedule that the managers share.
 * Both go through dispatchVehicle, which picks open paths, takes a vehicle from the pool and
 * raises the count that onVehicleDisappeared lowers. Once a special vehicle is sent, the schedule
 * is blocked until the claim action for rewards sets the next time.
 */
#include "world/traffic/traffic_manager.h"

#include "core/game_controller.h"
#include "core/pool_system.h"
#include "engine/assets/data_folder.h"
#include "engine/scene/engine.h"
#include "vehicles/auto_driven_vehicle.h"
#include "vehicles/rewards_vehicle_module.h"

namespace haulton {
namespace {

using engine::noise;

bool isOpen(const ManagedTrafficPath* path) {
    return path->node().isActive();
}

ManagedTrafficPath* pickOpen(std::vector<ManagedTrafficPath*> paths) {
    std::erase_if(paths, std::not_fn(isOpen));
    return paths.empty() ? nullptr : noise().pick(paths);
}

} // namespace

TrafficManager::SpecialSchedule::SpecialSchedule()
    : _NextSpecialVehicleTime(engine::document<TrafficProfile>().firstSpecialVehicleDelay) {
    *RewardsVehicleModule::ClaimRewardsAction = AdvanceSpecialVehicleTime;
}

void TrafficManager::AdvanceSpecialVehicleTime() {
    const auto& traffic = engine::document<TrafficProfile>();
    schedule->_NextSpecialVehicleTime =
        engine::time().unscaledElapsed +
        noise().range(traffic.genSpecialVehicleInterval_min, traffic.genSpecialVehicleInterval_max);
}

void TrafficManager::onCreate() {
    if (const auto* row = engine::findBy(engine::document<TrafficProfile>().maps, &MapTraffic::mapType, mapType))
        settings = *row;
    // getProfile takes the last profile reached, so they must stand in order of level.
    std::ranges::stable_sort(settings.trafficSimulationProfiles, {}, &TrafficSimulationProfile::playerLv);
    Vehicle::OnVehicleDisappeared.subscribe(this, &TrafficManager::onVehicleDisappeared);
}

void TrafficManager::onEnable() {
    startRoutine(generateAutoVehicles());
    startRoutine(generateSpecialVehicles());
}

void TrafficManager::onVehicleDisappeared(Vehicle* vehicle) {
    if (!dynamic_cast<AutoDrivenVehicle*>(vehicle) || vehicle->workingMap() != mapType) return;
    // The count goes down inside the argument, so it would stop falling if the log line were
    // removed.
    engine::log::info("{0} auto vehicles: {1}", mapType, --_autoVehiclesOnMap);
}

const TrafficSimulationProfile* TrafficManager::getProfile() const {
    const TrafficSimulationProfile* reached = nullptr;
    // With profiles for levels 1, 5 and 10, level 7 gets the one for 5; below the first there is
    // none.
    for (const TrafficSimulationProfile& profile : settings.trafficSimulationProfiles)
        if (profile.playerLv <= GameController::Instance->playerLv()) reached = &profile;
    return reached;
}

bool TrafficManager::isSimulating() const {
    return GameController::Instance->playerLv() >= settings.startSimulationLv;
}

engine::Routine TrafficManager::generateAutoVehicles() {
    co_await engine::seconds(noise().value());
    while (true) {
        // Looks again after a second while nothing may be sent, so a new level or a vehicle that
        // has left is soon noticed.
        int pause = 1;
        const TrafficSimulationProfile* profile = getProfile();
        if (isSimulating() && profile && _autoVehiclesOnMap < profile->maxAutoVehiclesOnMap) {
            generateAutoVehicle();
            pause = noise().range(settings.genAutoVehicleInterval_min, settings.genAutoVehicleInterval_max);
        }
        co_await engine::realSeconds(pause);
    }
}

engine::Routine TrafficManager::generateSpecialVehicles() {
    while (true) {
        co_await engine::realSeconds(1);
        double& due = schedule->_NextSpecialVehicleTime;
        // If no vehicle could be sent, the time stays due and the next second tries again.
        // Infinity is never reached, which holds back the other managers too until
        // AdvanceSpecialVehicleTime sets a new time.
        if (isSimulating() && engine::time().hasReached(due, true) && generateSpecialVehicle())
            due = std::numeric_limits<double>::infinity();
    }
}

void TrafficManager::generateAutoVehicle() {
    engine::log::info("Generate auto vehicle");
    const std::string& key = noise().pick(settings.auto_IDs);
    dispatchVehicle(key, noise().range(settings.appear_auto_time_min, settings.appear_auto_time_max), false);
    engine::log::info("{0} auto vehicles: {1}", mapType, _autoVehiclesOnMap);
}

bool TrafficManager::generateSpecialVehicle() {
    engine::log::info("Generate special vehicle");
    const char* key =
        noise().value() < settings.pr_adVehicle ? TrafficProfile::ID_AdVehicle : TrafficProfile::ID_GiftVehicle;
    if (!dispatchVehicle(key, noise().range(settings.appear_special_time_min, settings.appear_special_time_max), true))
        return false;
    engine::log::info("{0} special vehicles: {1}", mapType, key);
    return true;
}

bool TrafficManager::dispatchVehicle(const std::string& key, float time, bool special) {
    // Where a map has reserved paths for special vehicles, the start is picked from them even if
    // they are all closed; the common ones are not tried then.
    const bool reserved = special && !paths.paths_auto_start_gift.empty();
    ManagedTrafficPath* start = pickOpen(reserved ? paths.paths_auto_start_gift : paths.paths_auto_start);
    if (!start) engine::log::warning("Traffic Manager: No start path is found");
    ManagedTrafficPath* end = pickOpen(paths.paths_auto_end);
    // The pool is not asked until both ends are found, so a try without paths takes nothing out of
    // it.
    auto* vehicle = start && end ? PoolSystem::GetObject<Vehicle>(key) : nullptr;
    if (!vehicle) return false;

    const std::string unitID = noise().guid();
    vehicle->init(unitID, noise().guid(), _currentTrafficOrder_autoVehicle++);
    vehicle->assignJob({.forth = start, .back = end}, time);
    // Special vehicles count as well, and so use up part of maxAutoVehiclesOnMap, though that
    // limit does not hold them back.
    ++_autoVehiclesOnMap;
    return true;
}

const ManagedTrafficJourney* TrafficManager::getRandomAutoJourney() const {
    // Points into the list in paths, so a result is good as long as that list is unchanged.
    std::vector<const ManagedTrafficJourney*> open;
    for (const ManagedTrafficJourney& journey : paths.jouneys_auto_middle)
        if (isOpen(journey.path1) && isOpen(journey.path2)) open.push_back(&journey);
    return open.empty() ? nullptr : noise().pick(open);
}

} // namespace haulton
