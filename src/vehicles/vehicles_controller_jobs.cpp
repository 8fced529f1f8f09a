/*
 * Takes a job from dispatch to its end. assignMission and collectResources check first, then fill
 * in the job record, let startJob date and save it, and let sendTruck show it on the map. update
 * ends a job by its date alone: a delivery is reset at once, while a collection keeps its unit
 * busy until claimResources has emptied the load. nextJobEnd spares update from scanning the fleet
 * each frame, so code that starts a job or moves its date must reset it.
 */
#include "vehicles/vehicles_controller.h"

#include "core/game_controller.h"
#include "core/game_save.h"
#include "core/pool_system.h"
#include "core/utils.h"
#include "economy/products_controller.h"
#include "economy/storage_controller.h"
#include "engine/scene/engine.h"
#include "missions/building_missions_controller.h"
#include "services/analytics_controller.h"
#include "vehicles/drivers_controller.h"
#include "vehicles/vehicle.h"
#include "world/logistics_controller.h"
#include "world/maps_controller.h"
#include "world/tax_controller.h"

namespace haulton {
namespace {

using Tembro::Utils::GetLocalDateTime;

// Returns false so that a check can log and fail in one expression, as in "condition ||
// refuse(...)".
template <class... Args> bool refuse(fmt::format_string<Args...> reason, Args&&... args) {
    engine::log::error(reason, std::forward<Args>(args)...);
    return false;
}

// The first test that fails gives the only reason logged, so they run from no mission at all to
// one that other trucks already cover.
bool needsAnotherTruck(const BuildingMissionData& mission) {
    const auto& missions = *BuildingMissionsController::Instance;
    if (!missions.isWorkingOnMission(mission)) return refuse("The building is not working on any mission");
    if (missions.isWorkingMissionDone(mission)) return refuse("The building mission is done already.");
    if (missions.isRealizedAndUnrealizedInputEnough(mission))
        return refuse("The building mission will be done by other dispatched vehicles.");
    return true;
}

float minutesLeft(const VehicleJobData& job) {
    return static_cast<float>((job.completeDate - GetLocalDateTime()).totalMinutes());
}

} // namespace

void VehiclesController::onEnable() {
    listen(Vehicle::OnVehicleReturnedPool, &VehiclesController::onVehicleReturnedPool);
    listen(BuildingMissionsController::OnMissionInstantFinished, &VehiclesController::onMissionInstantFinished);
}

bool VehiclesController::assignMission(const std::string& subID, BuildingMissionData& mission) {
    auto& missions = *BuildingMissionsController::Instance;
    auto& products = *ProductsController::Instance;
    VehicleJobData& job = getVehicleJobData(subID);
    // All refusals come before the first change to the record or the stock. The tests stop at the
    // first failure, so one refused dispatch logs one reason.
    if (!isReadyForJob(job) || !isFitFor(job, mission.inputType) || !needsAnotherTruck(mission)) return false;
    const int stock = products.getProductsOwned(mission.inputType);
    if (stock <= 0) return refuse("No Resources left");

    const int seconds = getTimeForMission(mission);
    job.map = mission.mapType;
    job.building = mission.bulidingType;
    job.product = mission.inputType;
    // The load is the smallest of the three limits. With 30 in stock, a capacity of 20 and 12
    // still needed, the truck takes 12 and leaves 18 in stock.
    job.deliveryAmount =
        std::min({stock, getSubVehicleLevelProfile(subID).capacity, missions.getRemainingInputNeeded(mission)});
    // The goods leave the stock at dispatch and not on arrival, so the next truck cannot be loaded
    // with the same ones.
    products.addProductsOwned(job.product, -job.deliveryAmount);
    // The load must be in the record before this call, which saves it. The truck can be sent only
    // afterwards, because it is filed under the session ID made here.
    startJob(job, VehicleJobType::BuildingMission, seconds);
    missions.assignVehicle(subID, mission);
    sendTruck(job, seconds);

    OnSubVehicleDispatched(subID);
    engine::log::info("Assign Vehicle Mission: {0} - {1} - time need: {2} s - input: {4} - completion: {3}",
                      job.vehicleID, subID, seconds, job.completeDate, job.deliveryAmount);
    return true;
}

bool VehiclesController::collectResources(const std::string& subID, BuildingType building) {
    auto& products = *ProductsController::Instance;
    VehicleJobData& job = getVehicleJobData(subID);
    if (!isReadyForJob(job)) return false;
    const ProductProfile* product = products.getProductProfile(building, MapType::Common);
    if (!product) return refuse("Nothing to collect at {0}", building);
    if (!products.isTimeToCollect(product->type))
        return refuse("Next collection time is {0}", products.getNextCollectionTime(product->type));
    // Tested last because the product is known only once the building's profile has been found.
    if (!isFitFor(job, product->type)) return false;

    const int seconds = products.getTimeForCollection(product->type);
    // Set before the amount is worked out, since the tax is computed for job.map.
    job.map = MapsController::Instance->currentMap()->type;
    job.building = building;
    job.product = product->type;
    // The tax office hands over the tax of the map whatever the truck can hold; elsewhere the
    // truck comes back full. Either amount is fixed now, so a later upgrade does not change it.
    job.deliveryAmount = building == BuildingType::TaxOffice ? TaxController::Instance->computeTax(job.map)
                                                             : getSubVehicleLevelProfile(subID).capacity;
    startJob(job, VehicleJobType::ResourceCollection, seconds);
    // Moved on at dispatch and not at the claim, so the next truck is judged by the new time even
    // while this one is still out.
    products.advanceCollectionTime(product->type);
    sendTruck(job, seconds);

    OnSubVehicleDispatched(subID);
    engine::log::info("Assign Vehicle R.Collection: {0} - {1} - time need: {2} s - input: {4} - completion: {3}",
                      job.vehicleID, subID, seconds, job.completeDate, job.deliveryAmount);
    return true;
}

int VehiclesController::getTimeForMission(const BuildingMissionData& mission) const {
    return mission.timeNeeded;
}

bool VehiclesController::isReadyForJob(const VehicleJobData& job) const {
    // A collection that waits to be claimed still counts as working, so its unit is refused until
    // the whole load has been unloaded.
    if (job.isWorking) return refuse("Cannot assign job, vehicle in use. Completion time: {0}", job.completeDate);
    return DriversController::Instance->hasAnyAvailableDrivers() || refuse("No available drivers");
}

bool VehiclesController::isFitFor(const VehicleJobData& job, ProductType product) const {
    return canCarry(job.vehicleID, product) || refuse("Cannot assign job, unmatched vehicle type.");
}

void VehiclesController::startJob(VehicleJobData& job, VehicleJobType type, int seconds) {
    job.jobType = type;
    job.isWorking = true;
    job.completeDate = GetLocalDateTime().addSeconds(seconds);
    // The new job may end before the one that update is waiting for: a job of 30 s must not wait
    // for a known end in 200 s. Without a value, the next update looks through all jobs again.
    nextJobEnd.reset();
    // Each job gets its own ID, so a truck still on the map from an earlier job of this unit is
    // not taken for the new one.
    job.sessionID = engine::noise().guid();
    GameSave::SaveGameData(job);
}

// Without a journey or a pooled truck the job is done unseen.
void VehiclesController::sendTruck(const VehicleJobData& job, int seconds) {
    const LogisticsJourney* journey =
        LogisticsController::Instance->getLogisticsJourney(getVehicleProfile(job.vehicleID).baseBuilding, job.building);
    if (!journey || !PoolSystem::HasPool(job.vehicleID)) return;
    auto* truck = PoolSystem::GetObject<Vehicle>(job.vehicleID);
    if (!truck) return;
    _map_jobSessionID_vehicle.set(job.sessionID, truck);
    truck->init(job, getSubVehicleData(job.subVehicleID).trafficOrder);
    truck->assignJob(*journey, static_cast<float>(seconds));
}

void VehiclesController::onVehicleReturnedPool(Vehicle* truck) {
    // The truck must still carry the ID of its job when it reports its return, or its entry would
    // stay in the map.
    _map_jobSessionID_vehicle.erase(truck->sessionID());
}

bool VehiclesController::hasVehicle(const std::string& sessionID) const {
    const auto* truck = _map_jobSessionID_vehicle.find(sessionID);
    return truck && *truck;
}

Vehicle* VehiclesController::getVehicle(const std::string& sessionID) const {
    if (hasVehicle(sessionID)) return _map_jobSessionID_vehicle.at(sessionID).get();
    engine::log::error("No vehicle found with ID: {0}", sessionID);
    return nullptr;
}

// A large fleet is looked through only when a job may have ended. A job that starts while it is, as
// one that ends may start another, leaves the next end to be looked for again.
void VehiclesController::update() {
    const engine::DateTime now = GetLocalDateTime();
    // With ends in 10 s and 25 s, nothing is scanned until the first is due; that scan ends it and
    // sets the next one for 25 s.
    if (nextJobEnd && now < *nextJobEnd) return;
    engine::DateTime soonest = engine::DateTime::max();
    // Holds a value during the loop so that a reset made by a listener can be noticed after it. If
    // no job is under way the value stays at the maximum, and scanning stops until a job starts.
    nextJobEnd = soonest;
    for (auto& [subID, job] : _map_subVehicleID_jobData) {
        if (!job.isUnderWay()) continue;
        // endJob must leave the job no longer under way, or the next scan would end it again.
        if (job.completeDate <= now)
            endJob(job);
        else
            soonest = std::min(soonest, job.completeDate);
    }
    if (nextJobEnd) nextJobEnd = soonest;
}

void VehiclesController::endJob(VehicleJobData& job) {
    if (job.jobType == VehicleJobType::ResourceCollection) {
        engine::log::info("Vehicle Resource Collection Completed: {0}. Waiting for claiming.", job.subVehicleID);
        // Marked and saved before the event, so a listener can claim the load at once.
        job.canComplete = true;
        GameSave::SaveGameData(job);
        OnSubVehicleJobTimeReached(job.jobType, job.subVehicleID);
    } else {
        engine::log::info("Vehicle Mission Completed: {0}", job.subVehicleID);
        // The unit still counts as working during this event, so a listener cannot send it out
        // again; it is free only after the reset.
        OnSubVehicleJobTimeReached(job.jobType, job.subVehicleID);
        job.reset();
        GameSave::SaveGameData(job);
    }
}

bool VehiclesController::canClaimResources(const std::string& subID) const {
    const VehicleJobData& job = _map_subVehicleID_jobData.at(subID);
    return job.jobType == VehicleJobType::ResourceCollection && job.isWorking && job.canComplete;
}

void VehiclesController::claimResources(VehicleJobData& job) {
    if (!canClaimResources(job.subVehicleID))
        return engine::log::error("Resource Collection not completed yet: {0} - completion: {1}", job.subVehicleID,
                                  job.completeDate);

    // Kept aside because the record may be reset before the analytics event at the end needs the
    // product.
    const ProductType product = job.product;
    const ProductProfile* profile = ProductsController::Instance->getProductProfile(product);
    const int ratio = profile ? profile->storageRatio : 0;
    // Storage is counted in whole units of the product. With 25 free and a ratio of 4, 6 units
    // fit; a load of 10 then leaves 4 on the truck. A ratio of 0, or no profile, means the load
    // takes no space.
    const int claimable =
        ratio == 0 ? job.deliveryAmount
                   : std::min(job.deliveryAmount, StorageController::Instance->getAvailableStorage() / ratio);
    // Overfull storage can make the amount negative, and then neither the load nor the stock is
    // touched.
    if (claimable >= 0) {
        job.deliveryAmount -= claimable;
        ProductsController::Instance->addProductsOwned(product, claimable);
        // A remainder leaves the job working and claimable, so the same call can be made again
        // once there is room.
        if (job.deliveryAmount == 0) job.reset();
        GameSave::SaveGameData(job);
    }
    OnClaimedResources(job.subVehicleID);
    AnalyticsController::Instance->logEvent("claim_resources", {{engine::enumName(product), job.vehicleID}});
}

int VehiclesController::getInstantCompleteJobPrice(const VehicleJobData& job) const {
    return GameController::Instance->getInstantCompleteVehicleJobPrice(minutesLeft(job));
}

bool VehiclesController::canInstantCompleteJob(const VehicleJobData& job) const {
    return job.isUnderWay() && GameController::Instance->hasEnoughCurrencyToInstantCompleteJob(minutesLeft(job));
}

void VehiclesController::instantCompleteJob(VehicleJobData& job, bool reduceCurrency) {
    if (!canInstantCompleteJob(job))
        return engine::log::error("Cannot instant complete job for {0}. Check canInstantCompleteJob(VehicleJobData)",
                                  job.subVehicleID);
    engine::log::info("Instant complete job for {0}", job.subVehicleID);

    // A job that is due ends in this frame anyway: there is nothing left to pay for.
    const int price = reduceCurrency && minutesLeft(job) > 0 ? getInstantCompleteJobPrice(job) : 0;
    // The price has to be worked out before this line, which brings the time left down to nothing.
    job.completeDate = GetLocalDateTime();
    // The remembered end may lie later than the new date. Without this the job would wait for it
    // instead of ending at the next update.
    nextJobEnd.reset();
    GameSave::SaveGameData(job);
    GameController::Instance->addCurrency(-price, CurrencyType::Diamond);
    OnInstantCompleteJob(job.subVehicleID);
}

// Free of charge, but only for a truck whose time left the player could pay for; the others drive on,
// each with the line that says so.
void VehiclesController::onMissionInstantFinished(MapType map, BuildingType building) {
    for (const SubVehicleData* unit : getSubVehiclesOnMission(map, building))
        instantCompleteJob(getVehicleJobData(unit->subID), false);
}

} // namespace haulton
