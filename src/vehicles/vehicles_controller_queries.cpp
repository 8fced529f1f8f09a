/*
 * Answers which units suit a product or mission, which are busy and which job is due next. The
 * answers come from three sources: the models, for what a unit can carry; the job records, for
 * what it is doing; and each mission's own list of subIDs. Lists are built anew on each call, but
 * they point at the live units and records, so a change made through them changes the fleet.
 */
#include "vehicles/vehicles_controller.h"

#include "economy/products_controller.h"
#include "missions/building_missions_controller.h"
#include "world/logistics_controller.h"

namespace haulton {
namespace {

bool isCollecting(const VehicleJobData& job, ProductType product) {
    // The job type is tested as well as the product, so a truck that delivers the same product to
    // a building does not count.
    return job.jobType == VehicleJobType::ResourceCollection &&
           (product == ProductType::None || job.product == product);
}

bool isOfType(const VehicleJobData& job, VehicleJobType type) {
    // With None even idle records pass, so callers also test isWorking or canComplete.
    return type == VehicleJobType::None || job.jobType == type;
}

} // namespace

bool VehiclesController::canCarry(const std::string& vehicleID, ProductType product) const {
    // None here means that there is nothing to carry, while in isCollecting it matches every
    // product.
    if (product == ProductType::None) return false;
    const auto goods = ProductsController::Instance->getGoodsType(product);
    return goods && engine::contains(LogisticsController::Instance->getVehicleTypesFor(*goods),
                                     getVehicleProfile(vehicleID).type);
}

VehiclesController::Units VehiclesController::getCarriers(ProductType product,
                                                          const std::function<bool(const VehicleJobData&)>& wanted) {
    Units found;
    for (auto& [ID, model] : _map_vehicleID_vehicleData) {
        // Units of a model share its type, so whether they can carry the product is asked once for
        // each model and not for each unit. Models without units skip the question.
        if (model.subVehicleDatas.empty() || !canCarry(ID, product)) continue;
        for (SubVehicleData& unit : model.subVehicleDatas)
            if (wanted(_map_subVehicleID_jobData.at(unit.subID))) found.push_back(&unit);
    }
    return found;
}

VehiclesController::Units VehiclesController::getSubVehiclesFor(const BuildingMissionData& mission,
                                                                bool includeWorkingOnes,
                                                                bool alwaysIncludeResponsibleOne) {
    return getCarriers(mission.inputType, [&](const VehicleJobData& job) {
        // A responsible unit is one that the mission itself lists. With only the last flag set,
        // the result is the idle units plus those on this mission; trucks busy elsewhere are left
        // out. includeWorkingOnes takes in all of them and makes the last flag irrelevant.
        return includeWorkingOnes || !job.isWorking ||
               (alwaysIncludeResponsibleOne && engine::contains(mission.subVehicleIDs, job.subVehicleID));
    });
}

VehiclesController::Units VehiclesController::getSubVehiclesFor(ProductType product, bool includeWorkingOnes,
                                                                bool alwaysIncludeResponsibleOne) {
    return getCarriers(product, [&](const VehicleJobData& job) {
        // Without a mission, the responsible units are those out collecting this product,
        // including those with a load that waits to be claimed.
        return includeWorkingOnes || !job.isWorking || (alwaysIncludeResponsibleOne && isCollecting(job, product));
    });
}

VehiclesController::Units VehiclesController::getSubVehiclesCollecting(ProductType product,
                                                                       bool includeReadyToComplete) const {
    Units found;
    for (const auto& [subID, job] : _map_subVehicleID_jobData)
        if (isCollecting(job, product) && (includeReadyToComplete || !job.canComplete))
            found.push_back(&getSubVehicleData(subID));
    return found;
}

bool VehiclesController::isAnySubVehiclesCollecting(ProductType product) const {
    // A load that waits to be claimed still counts as being collected.
    return !getSubVehiclesCollecting(product, true).empty();
}

VehiclesController::Units VehiclesController::getSubVehiclesOnMission(MapType map, BuildingType building) const {
    Units found;
    // The mission's list is kept apart from the fleet, so a subID that the fleet does not hold is
    // skipped instead of throwing. No mission at this place gives an empty list.
    if (const BuildingMissionData* mission = BuildingMissionsController::Instance->getMissionData(map, building))
        for (const std::string& subID : mission->subVehicleIDs)
            if (const auto* unit = _map_subVehicleID_subVehicleData.find(subID)) found.push_back(*unit);
    return found;
}

VehiclesController::Units VehiclesController::getSubVehiclesOnMission(const BuildingMissionData* mission) const {
    // The mission only names the place; the units are read from the mission held for that map and
    // building. The null case below calls back with real missions and so goes just one level deep.
    if (mission) return getSubVehiclesOnMission(mission->mapType, mission->bulidingType);
    Units found;
    for (const auto& [ID, each] : BuildingMissionsController::Instance->getAllMissionData())
        std::ranges::copy(getSubVehiclesOnMission(&each), std::back_inserter(found));
    return found;
}

const ProductProfile* VehiclesController::getProductSubVehicleCarrying(const std::string& subID) const {
    // The product is set at dispatch, so a truck that is still on its way to collect already shows
    // what it will bring.
    const ProductType product = _map_subVehicleID_jobData.at(subID).product;
    return product == ProductType::None ? nullptr : ProductsController::Instance->getProductProfile(product);
}

int VehiclesController::getNumWorkingSubVehicles() const {
    // Collections that wait to be claimed are counted too, since their units are not free yet.
    return static_cast<int>(
        std::ranges::count_if(_map_subVehicleID_jobData, [](const auto& entry) { return entry.second.isWorking; }));
}

VehiclesController::Jobs VehiclesController::getWorkingIncompleteJobs(bool sortOnCompleteDate) {
    Jobs found;
    for (auto& [subID, job] : _map_subVehicleID_jobData)
        if (job.isUnderWay()) found.push_back(&job);
    // Jobs with the same date keep the order of the map, so the list does not shuffle between
    // calls.
    if (sortOnCompleteDate) std::ranges::stable_sort(found, {}, &VehicleJobData::completeDate);
    return found;
}

VehiclesController::Jobs VehiclesController::getWaitForCompleteJobs(VehicleJobType type) {
    Jobs found;
    for (auto& [subID, job] : _map_subVehicleID_jobData)
        if (job.canComplete && isOfType(job, type)) found.push_back(&job);
    return found;
}

VehicleJobData* VehiclesController::getNextDoneJob(VehicleJobType type) {
    VehicleJobData* next = nullptr;
    // A collection that waits with a date 5 minutes past wins over a job due in 3 minutes. On
    // equal dates the first in the map is kept, because only an earlier date replaces it.
    for (auto& [subID, job] : _map_subVehicleID_jobData)
        if (job.isWorking && isOfType(job, type) && (!next || job.completeDate < next->completeDate)) next = &job;
    return next;
}

} // namespace haulton
