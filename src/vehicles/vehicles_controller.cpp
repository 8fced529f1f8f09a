/*
 * Builds the fleet at start and keeps it indexed afterwards. The order in onCreate matters: a
 * stored model is taken only if its profile is known, and a stored job only if its unit has been
 * entered. New units go through createUnit, both at start and from addVehicle, so that the model,
 * the two subID maps and the job record stay in step. Those maps keep addresses of models and
 * units, which therefore must not move while they are entered. The queries hand out pointers to
 * the same live units.
 */
#include "vehicles/vehicles_controller.h"

#include "core/game_controller.h"
#include "core/game_save.h"
#include "core/utils.h"
#include "engine/assets/data_folder.h"
#include "engine/scene/engine.h"
#include "vehicles/vehicle_level_controller.h"

namespace haulton {
namespace {

bool passesFilter(VehicleType type, const std::vector<VehicleType>& types) {
    // None has its special meaning only when it stands alone: {None, FoodTruck} is taken literally
    // and passes no ProductTruck.
    return types.empty() || (types.size() == 1 && types[0] == VehicleType::None) || engine::contains(types, type);
}

} // namespace

void VehiclesController::onCreate() {
    for (const auto& profile : engine::table<VehicleProfile>()) _map_ID_profile.set(profile.ID, &profile);
    loadModels();
    loadJobs();
    // Models without a stored record get one here. A default model with a record is skipped, so
    // its first unit is granted once and not at every start.
    for (const auto& [ID, profile] : _map_ID_profile) {
        if (_map_vehicleID_vehicleData.contains(ID)) continue;
        VehicleData& model = _map_vehicleID_vehicleData.set(ID, {.vehicleID = ID});
        if (profile->isDefault)
            createUnit(model);
        else
            GameSave::SaveGameData(model);
    }
}

// A model that has left the catalogue stays stored, and is back with its units if it returns.
void VehiclesController::loadModels() {
    for (const std::string& entry : GameSave::CurrentGameData->vehicleData) {
        const auto stored = GameSave::LoadGameData<VehicleData>(entry);
        if (!stored || !hasVehicleProfile(stored->vehicleID)) continue;
        // The units are entered from the map's record and not from the local copy, which is gone
        // after this pass while the subID maps still point at the units.
        VehicleData& model = _map_vehicleID_vehicleData.set(stored->vehicleID, *stored);
        for (SubVehicleData& unit : model.subVehicleDatas) enterUnit(model, unit);
    }
}

void VehiclesController::loadJobs() {
    for (const std::string& entry : GameSave::CurrentGameData->vehicleJobData) {
        const auto stored = GameSave::LoadGameData<VehicleJobData>(entry);
        if (!stored || !_map_subVehicleID_vehicleData.contains(stored->subVehicleID)) continue;
        VehicleJobData& job = _map_subVehicleID_jobData.set(stored->subVehicleID, *stored);
        // The model is taken from the unit's own entry, whatever the stored job named.
        job.vehicleID = getVehicleDataFromSubID(job.subVehicleID).vehicleID;
    }
    // Gives a job record to units that were stored without one. Other methods look jobs up with
    // at() and rely on each held unit having one.
    for (const auto& [subID, model] : _map_subVehicleID_vehicleData)
        if (!_map_subVehicleID_jobData.contains(subID)) createJob(model->vehicleID, subID);
}

void VehiclesController::addVehicle(const std::string& vehicleID) {
    engine::log::info("+ Vehicle: {0}", vehicleID);
    // An unknown vehicleID throws here, before the count is raised or anything is saved.
    createUnit(getVehicleData(vehicleID));
}

void VehiclesController::createUnit(VehicleData& model) {
    auto& counters = GameController::GameCountData();
    // Raised before the unit is built, because the unit takes the new value: with 7 counted so
    // far, it gets 8.
    ++counters.vehicleCount;
    GameSave::SaveGameData(counters);

    SubVehicleData& unit = model.subVehicleDatas.emplace_back(SubVehicleData{newUnitID(), 1, counters.vehicleCount});
    model.owned = true;
    // Saved only once the unit is in the list and the model is marked as owned, so that the stored
    // record has both.
    GameSave::SaveGameData(model);
    enterUnit(model, unit);
    createJob(model.vehicleID, unit.subID);
}

void VehiclesController::enterUnit(VehicleData& model, SubVehicleData& unit) {
    _map_subVehicleID_vehicleData.set(unit.subID, &model);
    _map_subVehicleID_subVehicleData.set(unit.subID, &unit);
}

void VehiclesController::createJob(const std::string& vehicleID, const std::string& subID) {
    GameSave::SaveGameData(_map_subVehicleID_jobData.set(subID, {.subVehicleID = subID, .vehicleID = vehicleID}));
}

std::string VehiclesController::newUnitID() const {
    const auto [year, month, day, hour, minute, second] = Tembro::Utils::GetLocalDateTime().civil();
    VehicleJobData job;
    // Every unit has a job record, also one whose model is not loaded.
    do {
        // The random number separates units made within the same second. A clash with a stored job
        // draws again, with the time unchanged.
        job.subVehicleID = fmt::format("vSID_{0:04}-{1:02}-{2:02}-{3:02}-{4:02}-{5:02}_{6}", year, month, day, hour,
                                       minute, second, engine::noise().range(0, 100'000));
    } while (engine::contains(GameSave::CurrentGameData->vehicleJobData, job.ID()));
    return job.subVehicleID;
}

const VehicleProfile& VehiclesController::getVehicleProfileBySubID(const std::string& subID) const {
    return getVehicleProfile(getVehicleDataFromSubID(subID).vehicleID);
}

std::vector<const VehicleProfile*> VehiclesController::getVehicleProfiles(VehicleRank rank) const {
    std::vector<const VehicleProfile*> found;
    for (const auto& [ID, profile] : _map_ID_profile)
        if (profile->rank == rank) found.push_back(profile);
    return found;
}

VehiclesController::Units VehiclesController::getOwnedSubVehicleData(SubVehicleDataSortMethod method,
                                                                     const std::vector<VehicleType>& types) {
    Units found;
    for (auto& [ID, model] : _map_vehicleID_vehicleData) {
        if (!model.owned || !passesFilter(getVehicleProfile(ID).type, types)) continue;
        for (SubVehicleData& unit : model.subVehicleDatas) found.push_back(&unit);
    }
    sortSubVehicleData(found, method);
    return found;
}

std::vector<VehicleData*> VehiclesController::getUnownedVehicleData(const std::vector<VehicleType>& types) {
    std::vector<VehicleData*> found;
    for (auto& [ID, model] : _map_vehicleID_vehicleData)
        if (!model.owned && passesFilter(getVehicleProfile(ID).type, types)) found.push_back(&model);
    return found;
}

void VehiclesController::sortSubVehicleData(Units& list, SubVehicleDataSortMethod method) const {
    // Keys compare from left to right and unused places are 0. For Working_Capacity_Speed a
    // working unit with {1, 10, 2} comes before an idle one with {0, 50, 3}. None gives equal keys
    // and so leaves the order as it was.
    const auto sortKey = [&](const SubVehicleData* unit) -> std::array<float, 3> {
        const VehicleRank rank = getVehicleProfileBySubID(unit->subID).rank;
        const auto capacity = static_cast<float>(VehicleLevelController::Instance->getCapacity(rank, unit->lv));
        const float speed = VehicleLevelController::Instance->getSpeedUp(rank, unit->lv);
        using enum SubVehicleDataSortMethod;
        switch (method) {
        case Capacity: return {capacity};
        case Speed: return {speed};
        case Capacity_Speed: return {capacity, speed};
        case Speed_Capacity: return {speed, capacity};
        case Working_Capacity_Speed: return {isSubVehicleWorking(unit->subID) ? 1.f : 0.f, capacity, speed};
        case None: break;
        }
        return {};
    };
    // A key takes several lookups, so each is worked out only once.
    std::vector<std::pair<std::array<float, 3>, SubVehicleData*>> keyed;
    for (SubVehicleData* unit : list) keyed.emplace_back(sortKey(unit), unit);
    // Only the keys are compared, never the pointers, and units with equal keys keep their order
    // in the list.
    std::ranges::stable_sort(keyed, std::greater{}, [](const auto& entry) { return entry.first; });
    std::ranges::transform(keyed, list.begin(), [](const auto& entry) { return entry.second; });
}

} // namespace haulton
