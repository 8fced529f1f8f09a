#pragma once

#include "engine/scene/singleton.h"
#include "vehicles/vehicle_data.h"
#include "vehicles/vehicle_job_data.h"
#include "vehicles/vehicle_level_profile.h"
#include "vehicles/vehicle_profile.h"

namespace haulton {

class Vehicle;
struct BuildingMissionData;
struct ProductProfile;

// Each order puts the greatest first, and working units before idle ones.
ENGINE_ENUM(SubVehicleDataSortMethod, None, Capacity, Speed, Capacity_Speed, Speed_Capacity, Working_Capacity_Speed);

// The fleet: the models, the units owned of each, and their jobs. A job ends by its saved date; the
// truck on the map only shows it.
//
// A vehicleID names a model and a subID a unit; a lookup by an ID that is not held throws. Units and
// job records stay where they are until their unit is sold.
class VehiclesController : public engine::Singleton<VehiclesController> {
public:
    using Units = std::vector<SubVehicleData*>;
    using Jobs = std::vector<VehicleJobData*>;

    static inline engine::Event<std::string, int> OnSubVehicleUpgraded; // unit, new level
    static inline engine::Event<std::string> OnSubVehicleDispatched;
    // A delivery's record still holds its load while this runs. Listeners must not sell units.
    static inline engine::Event<VehicleJobType, std::string> OnSubVehicleJobTimeReached;
    static inline engine::Event<std::string> OnClaimedResources;
    static inline engine::Event<std::string> OnInstantCompleteJob;

    // The ID of the fragment that upgrades trucks of a rank.
    static const std::string& UpgradeFragName(FragmentRank rank);

    // Models and units
    bool hasVehicleProfile(const std::string& vehicleID) const { return _map_ID_profile.contains(vehicleID); }
    const VehicleProfile& getVehicleProfile(const std::string& vehicleID) const {
        return *_map_ID_profile.at(vehicleID);
    }
    const VehicleProfile& getVehicleProfileBySubID(const std::string& subID) const;
    std::vector<const VehicleProfile*> getVehicleProfiles(VehicleRank rank) const;
    VehicleData& getVehicleData(const std::string& vehicleID) { return _map_vehicleID_vehicleData.at(vehicleID); }
    VehicleData& getVehicleDataFromSubID(const std::string& subID) const {
        return *_map_subVehicleID_vehicleData.at(subID);
    }
    SubVehicleData& getSubVehicleData(const std::string& subID) const {
        return *_map_subVehicleID_subVehicleData.at(subID);
    }
    const engine::OrderedMap<std::string, VehicleData>& getAllVehicleData() const { return _map_vehicleID_vehicleData; }
    // No types, or None alone, means every type.
    Units getOwnedSubVehicleData(SubVehicleDataSortMethod method, const std::vector<VehicleType>& types = {});
    std::vector<VehicleData*> getUnownedVehicleData(const std::vector<VehicleType>& types = {});
    void sortSubVehicleData(Units& list, SubVehicleDataSortMethod method) const;
    // Always a new unit at level 1, also of a model that is owned already.
    void addVehicle(const std::string& vehicleID);

    // Levels
    VehicleLevelProfile getSubVehicleLevelProfile(const std::string& subID) const;
    VehicleLevelProfile getVehicleLevelProfile(const std::string& vehicleID, int lv) const;
    std::optional<VehicleUpgradeCost> getUpgradeCost(const std::string& subID) const;
    std::optional<VehicleUpgradeCost> getUpgradeCostForLv(const std::string& vehicleID, int lv) const;
    bool hasEnoughCurrencyToUpgrade(const std::string& subID) const;
    void upgrade(const std::string& subID);
    // For developers: nothing is paid.
    void upgradeAllToMax();

    // Dismantling. The last unit of a model stays, and so does a working one.
    bool canSell(const std::string& subID) const;
    // The four upgrade fragments from N to SSR, zero amounts included.
    std::vector<FragmentAmount> getSellPrice(const std::string& subID) const;
    void sell(std::string subID);

    // Jobs. A refused dispatch logs why and changes nothing.
    bool assignMission(const std::string& subID, BuildingMissionData& mission);
    bool collectResources(const std::string& subID, BuildingType building);
    int getTimeForMission(const BuildingMissionData& mission) const;
    bool canClaimResources(const std::string& subID) const;
    // Unloads what fits into the warehouse; the rest keeps truck and driver waiting.
    void claimResources(const std::string& subID) { claimResources(getVehicleJobData(subID)); }
    void claimResources(VehicleJobData& job);
    int getInstantCompleteJobPrice(const VehicleJobData& job) const;
    bool canInstantCompleteJob(const VehicleJobData& job) const;
    // Moves the job's date to now; it then ends like any other. Unpaid, it needs no diamonds.
    void instantCompleteJob(VehicleJobData& job, bool reduceCurrency);

    // Who is doing what. ProductType::None and VehicleJobType::None stand for any.
    VehicleJobData& getVehicleJobData(const std::string& subID) { return _map_subVehicleID_jobData.at(subID); }
    const engine::OrderedMap<std::string, VehicleJobData>& getAllVehicleJobData() const {
        return _map_subVehicleID_jobData;
    }
    bool isSubVehicleWorking(const std::string& subID) const { return _map_subVehicleID_jobData.at(subID).isWorking; }
    bool isVehicleWorking(const std::string& subID) const { return isSubVehicleWorking(subID); }
    int getNumWorkingSubVehicles() const;
    // Null while the unit is idle.
    const ProductProfile* getProductSubVehicleCarrying(const std::string& subID) const;
    Units getSubVehiclesFor(const BuildingMissionData& mission, bool includeWorkingOnes,
                            bool alwaysIncludeResponsibleOne);
    Units getSubVehiclesFor(ProductType product, bool includeWorkingOnes, bool alwaysIncludeResponsibleOne);
    Units getSubVehiclesCollecting(ProductType product, bool includeReadyToComplete) const;
    bool isAnySubVehiclesCollecting(ProductType product) const;
    // Null stands for every mission.
    Units getSubVehiclesOnMission(const BuildingMissionData* mission) const;
    Units getSubVehiclesOnMission(MapType map, BuildingType building) const;
    Jobs getWorkingIncompleteJobs(bool sortOnCompleteDate);
    Jobs getWaitForCompleteJobs(VehicleJobType type);
    // The working job with the earliest date, claimable ones included; null when there is none.
    VehicleJobData* getNextDoneJob(VehicleJobType type);

    // Trucks on the map. A job that was started before this run has none.
    bool hasVehicle(const std::string& sessionID) const;
    // Logs an error when there is none.
    Vehicle* getVehicle(const std::string& sessionID) const;
    // The parent of their job bubbles.
    engine::Node* container_indicators = nullptr;

private:
    void onCreate() override;
    void onEnable() override;
    void update() override;

    void loadModels();
    void loadJobs();
    void createUnit(VehicleData& model);
    void enterUnit(VehicleData& model, SubVehicleData& unit);
    void createJob(const std::string& vehicleID, const std::string& subID);
    std::string newUnitID() const;

    bool canCarry(const std::string& vehicleID, ProductType product) const;
    bool isReadyForJob(const VehicleJobData& job) const;
    bool isFitFor(const VehicleJobData& job, ProductType product) const;
    void startJob(VehicleJobData& job, VehicleJobType type, int seconds);
    void sendTruck(const VehicleJobData& job, int seconds);
    void endJob(VehicleJobData& job);
    void onMissionInstantFinished(MapType map, BuildingType building);
    void onVehicleReturnedPool(Vehicle* truck);
    Units getCarriers(ProductType product, const std::function<bool(const VehicleJobData&)>& wanted);

    engine::OrderedMap<std::string, const VehicleProfile*> _map_ID_profile;
    engine::OrderedMap<std::string, VehicleData> _map_vehicleID_vehicleData;
    engine::OrderedMap<std::string, VehicleData*> _map_subVehicleID_vehicleData;
    engine::OrderedMap<std::string, SubVehicleData*> _map_subVehicleID_subVehicleData;
    engine::OrderedMap<std::string, VehicleJobData> _map_subVehicleID_jobData;
    // The soonest that a job under way ends; none when that must be looked for.
    std::optional<engine::DateTime> nextJobEnd;
    engine::OrderedMap<std::string, engine::Handle<Vehicle>> _map_jobSessionID_vehicle;
};

} // namespace haulton
