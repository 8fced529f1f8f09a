/*
 * Sends trucks out with goods for missions and to fetch raw goods and taxes, and takes in what
 * they bring back. A trip needs a driver and an idle truck, both checked by truckFor, and the bot
 * travels to the map before it assigns the truck. Loads still on the road are set against the
 * warehouse's room before more goods are fetched for the plan.
 */
#include "driver/bot/moves.h"
#include "vehicles/vehicle_level_controller.h"
#include "world/map.h"
#include "world/maps_controller.h"
#include "world/tax_controller.h"

namespace driver::bot {
namespace {

// The smallest idle truck that takes the load in one trip, or else the largest; null when none can go. Of
// equal trucks it is the last that fits, or the first that is largest, as a stable sort would give.
const SubVehicleData* truckFor(ProductType good, int load) {
    if (!drivers().hasAnyAvailableDrivers()) return nullptr;
    const SubVehicleData* chosen = nullptr;
    int chosenCapacity = 0;
    for (const SubVehicleData* truck : fleet().getSubVehiclesFor(good, false, false)) {
        const int capacity = capacityOf(*truck);
        const bool chosenFits = chosenCapacity >= load;
        // For a load of 30 and trucks of 20, 50 and 40: 20 is taken as the first, 50 replaces it
        // because it fits, and 40 replaces 50 because it fits more closely.
        const bool better =
            capacity >= load ? !chosenFits || capacity <= chosenCapacity : !chosenFits && capacity > chosenCapacity;
        if (!chosen || better) {
            chosen = truck;
            chosenCapacity = capacity;
        }
    }
    return chosen;
}

// Loads on collecting trucks do not yet show in the warehouse, so without this a second trip could
// be sent for room that the first will fill. The result can fall below zero, and then no truck
// fits it.
int roomAfterUnloading() {
    int room = warehouse().getAvailableStorage();
    for (const auto& [subID, job] : fleet().getAllVehicleJobData())
        if (job.jobType == VehicleJobType::ResourceCollection)
            room -= goods().getStorageNeeded(job.product, job.deliveryAmount);
    return room;
}

bool collect(const SubVehicleData& truck, const ProductProfile& good) {
    travelTo(good.map);
    city().setBuildingVisited(good.map, good.collectionSource);
    return fleet().collectResources(truck.subID, good.collectionSource);
}

} // namespace

int capacityOf(const SubVehicleData& truck) {
    return VehicleLevelController::Instance->getCapacity(fleet().getVehicleProfileBySubID(truck.subID).rank, truck.lv);
}

void travelTo(MapType map) {
    MapsController& maps = *MapsController::Instance;
    if (maps.currentMap() != maps.getMap(map)) maps.loadMap(map);
}

bool claimMission() {
    for (const auto& [ID, mission] : missions().getAllMissionData())
        if (missions().isWorkingMissionDone(mission))
            return missions().finishMission(mission.mapType, mission.bulidingType);
    return false;
}

bool unloadTruck() {
    for (VehicleJobData* job : fleet().getWaitForCompleteJobs(VehicleJobType::ResourceCollection)) {
        // Room for a single item is enough to try. A job whose good finds none is passed over for
        // another that may fit.
        if (!warehouse().isStorageEnough(goods().getStorageNeeded(job->product, 1))) continue;
        fleet().claimResources(*job);
        return true;
    }
    return false;
}

bool deliver(const Plan& plan, engine::TimeSpan longest) {
    for (BuildingMissionData* mission : plan.openMissions) {
        if (fleet().getTimeForMission(*mission) > longest.totalSeconds()) continue;
        // Without the goods no truck is worth looking for.
        if (goods().getProductsOwned(mission->inputType) < 1) continue;
        const int load = missions().getRemainingInputNeeded(*mission);
        const SubVehicleData* truck = truckFor(mission->inputType, load);
        if (!truck) continue;
        // A half-empty truck goes only when the warehouse needs the room.
        const bool cramped = warehouse().getAvailableStorage() < capacityOf(*truck);
        // With 60 still needed and a truck of 40, the trip waits until 40 are owned; with 25
        // needed, until 25 are. When cramped, one item will do.
        if (goods().getProductsOwned(mission->inputType) < (cramped ? 1 : std::min(load, capacityOf(*truck)))) continue;
        travelTo(mission->mapType);
        city().setBuildingVisited(mission->mapType, mission->bulidingType);
        return fleet().assignMission(truck->subID, *mission);
    }
    return false;
}

bool collectGoods(const Plan& plan) {
    const int room = roomAfterUnloading();
    for (const auto& [good, amount] : plan.supply.toCollect) {
        // The truck is sought for at most half the room, which favours a smaller one and leaves
        // place for other goods. With room for 100 and 80 wanted, the search is for a load of 50;
        // if only a truck of 90 is idle it still goes, because its full capacity fits.
        const SubVehicleData* truck = truckFor(good, std::min(amount, room / 2));
        if (truck && capacityOf(*truck) <= room) return collect(*truck, *goods().getProductProfile(good));
    }
    return false;
}

bool collectTax() {
    for (const MapType map : {MapType::Map1, MapType::Map2}) {
        if (!city().isBuildingBought(map, BuildingType::TaxOffice)) continue;
        const ProductProfile& tax = *goods().getProductProfile(BuildingType::TaxOffice, map);
        // A trip for no tax would tie up a truck and a driver for nothing.
        if (!goods().isTimeToCollect(tax.type) || TaxController::Instance->computeTax(map) == 0) continue;
        // Every truck can take a load of 0, so the smallest idle one goes and the larger ones stay
        // free for goods.
        if (const SubVehicleData* truck = truckFor(tax.type, 0)) return collect(*truck, tax);
    }
    return false;
}

} // namespace driver::bot
