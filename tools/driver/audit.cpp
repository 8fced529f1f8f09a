/*
 * Reads the saved game back and checks that its records agree with each other, throwing Failure at
 * the first that does not. audit() loads the main record, proves the index, and then compares
 * amounts, stock, trucks, bookings and mission lists. The helpers take loaded records and change
 * nothing, so the order matters just for what is reported first, except that the index has to come
 * before the records it names are loaded.
 */
#include "driver/audit.h"

#include "app/save_rules.h"
#include "core/feature_stores.h"
#include "core/game_save.h"
#include "driver/rig.h"
#include "economy/product_data.h"
#include "economy/product_profile.h"
#include "engine/base/lists.h"
#include "missions/building_mission_data.h"
#include "vehicles/vehicle_data.h"
#include "vehicles/vehicle_job_data.h"

#include <set>

namespace driver {
namespace {

using namespace haulton;

// The arguments of the message are evaluated even when the condition holds, so a caller must not
// pass anything that is valid just in the failing case, or the reverse.
template <class... Args> void require(bool holds, fmt::format_string<Args...> fault, Args&&... args) {
    if (!holds) throw Failure(fault, std::forward<Args>(args)...);
}

template <class Record> std::vector<Record> stored(const GameData& game) {
    std::vector<Record> records;
    // Each record type names, through Index, the member of the main record that lists its IDs, so
    // one template serves every type.
    for (const std::string& ID : game.*Record::Index) records.push_back(*GameSave::LoadGameData<Record>(ID));
    return records;
}

void auditIndex(const GameData& game) {
    std::set<std::string> seen;
    for (const std::string& entry : game.indexedEntries()) {
        require(XMLSerializer::Exists(entry), "{0} is indexed but does not exist", entry);
        // insert() reports false in second when the entry was there already, which is how a
        // duplicate shows.
        require(seen.insert(entry).second, "{0} is indexed twice", entry);
    }
}

void auditAmounts(const GameData& game) {
    for (const int amount : {game.coins, game.diamonds, game.keys, game.blueprints, game.tickets, game.researches,
                             game.exp, game.exp_acc, game.drivers})
        require(amount >= 0, "the main record holds the negative amount {0}", amount);
    for (const CustomSaveData& fragment : FragmentSave::Instance->getAllCustomSaveData())
        require(fragment.value_int >= 0, "{0} is negative", fragment.ID);
}

void auditStock(const GameData& game) {
    int units = 0;
    for (const ProductData& good : stored<ProductData>(game)) {
        require(good.owned >= 0, "the stock of {0} is negative", good.productType);
        // A good without a profile adds no units. With 20 wheat at ratio 1 and 300 tax at ratio 0
        // the sum is 20, and the stored count must match it exactly.
        if (const auto* profile =
                engine::findBy(engine::table<ProductProfile>(), &ProductProfile::type, good.productType))
            units += good.owned * profile->storageRatio;
    }
    require(units == game.storage, "the warehouse counts {0} units, but the stock takes {1}", game.storage, units);
}

void auditFleet(const std::vector<VehicleData>& models, const std::vector<VehicleJobData>& jobs) {
    std::set<std::string> units;
    // Trucks and job records must pair up both ways. This loop gathers the truck IDs and looks for
    // the job of each; the next one needs the full set to find jobs without a truck.
    for (const VehicleData& model : models)
        for (const SubVehicleData& unit : model.subVehicleDatas) {
            require(units.insert(unit.subID).second, "two trucks are called {0}", unit.subID);
            require(engine::findBy(jobs, &VehicleJobData::subVehicleID, unit.subID), "{0} has no job record",
                    unit.subID);
        }
    for (const VehicleJobData& job : jobs) {
        require(units.contains(job.subVehicleID), "{0} has no truck", job.ID());
        require(job.deliveryAmount >= 0, "the load of {0} is negative", job.subVehicleID);
    }
}

void auditBookings(const std::vector<BuildingMissionData>& missions, const std::vector<VehicleJobData>& jobs) {
    // Shared by all missions, so a truck booked on two of them is caught as well as one listed
    // twice on the same mission.
    std::set<std::string> booked;
    for (const BuildingMissionData& mission : missions) {
        require(mission.inputAmount >= 0 && mission.inputCollected >= 0, "{0} holds a negative amount", mission.ID);
        for (const std::string& subID : mission.subVehicleIDs) {
            const VehicleJobData* job = engine::findBy(jobs, &VehicleJobData::subVehicleID, subID);
            // The test for a missing job comes first and shields the reads after it. The message
            // uses the IDs of truck and mission, since there may be no job to name.
            require(job && job->isWorking && job->jobType == VehicleJobType::BuildingMission &&
                        job->map == mission.mapType && job->building == mission.bulidingType,
                    "{0} is booked on {1} but does not work on it", subID, mission.ID);
            require(booked.insert(subID).second, "{0} is booked twice", subID);
        }
    }
}

void auditMissionList(const BuildingMissionMasterMapData& map, const std::vector<BuildingMissionData>& missions) {
    // A multiset ignores order but keeps repeats: two missions at bakeries do not match a list
    // that names the bakery once.
    std::multiset<BuildingType> running;
    int forUnlockedGoods = 0;
    for (const BuildingMissionData& mission : missions) {
        // Missions of other maps and empty slots count neither as running nor towards the unlocked
        // goods.
        if (mission.mapType != map.mapType || mission.missionType == BuildingMissionType::None) continue;
        running.insert(mission.bulidingType);
        forUnlockedGoods += mission.usePossibleInsteadOfUnlockedProducts ? 0 : 1;
    }
    require(running == std::multiset(map.inMissionBuildings.begin(), map.inMissionBuildings.end()),
            "{0} does not list the missions that are running", map.ID);
    require(forUnlockedGoods == map.numBuildingMissionsUsingUnlockedProducts,
            "{0} counts {1} missions for unlocked goods, but there are {2}", map.ID,
            map.numBuildingMissionsUsingUnlockedProducts, forUnlockedGoods);
}

} // namespace

void audit() {
    const auto game = GameSave::ReadGameData();
    require(game.has_value(), "there is no main record");
    // Goes first because stored() dereferences each record it loads, so a missing entry has to be
    // reported before that.
    auditIndex(*game);
    auditAmounts(*game);
    auditStock(*game);

    // Jobs and missions are loaded once and shared, since several of the checks below compare
    // against them.
    const auto jobs = stored<VehicleJobData>(*game);
    const auto missions = stored<BuildingMissionData>(*game);
    auditFleet(stored<VehicleData>(*game), jobs);
    auditBookings(missions, jobs);
    for (const auto& map : stored<BuildingMissionMasterMapData>(*game)) auditMissionList(map, missions);
    checkSave();
}

} // namespace driver
