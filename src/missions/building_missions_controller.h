#pragma once

#include "core/currency.h"
#include "engine/scene/singleton.h"
#include "missions/building_mission_data.h"
#include "missions/building_mission_profile.h"

namespace haulton {

enum class VehicleJobType : int;

// The delivery orders of the buildings, and the only source of experience. A mission is generated,
// served by trucks, and claimed; then its map is filled up again.
class BuildingMissionsController : public engine::Singleton<BuildingMissionsController> {
public:
    static inline engine::Event<const BuildingMissionData&> OnMissionStarted, OnMissionReadyDone;
    // The experience, which is not added yet, and the currencies, which are.
    static inline engine::Event<int, const std::vector<CurrencyAmount>&> OnMissionRewardsClaimed;
    // Before the claim, while the trucks are still booked.
    static inline engine::Event<MapType, BuildingType> OnMissionInstantFinished;
    static inline engine::Event<const BuildingMissionData&, bool> OnMissionRefreshed; // whether it was replaced

    // Loads or creates the records of one map.
    void initSave(MapType map);

    static std::string getMissionID(MapType map, BuildingType building);
    static std::string getMapMissionDataID(MapType map);
    // Null until the building's map is set up.
    BuildingMissionData* getMissionData(MapType map, BuildingType building) {
        return _map_ID_data.find(getMissionID(map, building));
    }
    bool hasMissionData(MapType map, BuildingType building) const {
        return _map_ID_data.contains(getMissionID(map, building));
    }
    const engine::OrderedMap<std::string, BuildingMissionData>& getAllMissionData() const { return _map_ID_data; }
    // The map's running missions, the oldest first.
    std::vector<BuildingMissionData*> getBuildingMissions(MapType map);

    // Fills every map that is set up, or one of them.
    void generateMissions();
    void generateMissions(MapType map);
    // Replaces the mission that the building may have. When false, nothing has changed.
    bool generateMission(MapType map, BuildingType building);
    // A map keeps two missions for goods that the player can already obtain.
    bool shouldUseUnlockedInsteadOfPossibleProducts(MapType map) const;

    int getExp(const BuildingMissionData& mission) const;
    std::vector<CurrencyAmount> getRewards(const BuildingMissionData& mission) const;

    // Books a truck whose job already holds its load.
    void assignVehicle(const std::string& vehicleSubID, BuildingMissionData& mission);
    // What is delivered and what is on its way.
    int getRealizedAndUnrealizedInput(const BuildingMissionData& mission) const;
    int getRemainingInputNeeded(const BuildingMissionData& mission) const;
    bool isMissionStarted(const BuildingMissionData& mission) const {
        return getRealizedAndUnrealizedInput(mission) > 0;
    }
    bool isRealizedAndUnrealizedInputEnough(const BuildingMissionData& mission) const;
    bool isAnyVehicleOnMission(const BuildingMissionData& mission) const { return !mission.subVehicleIDs.empty(); }
    // It needs no further truck.
    bool isCovered(const BuildingMissionData& mission) const {
        return mission.missionType == BuildingMissionType::GoodsDelivery ? isRealizedAndUnrealizedInputEnough(mission)
                                                                         : isAnyVehicleOnMission(mission);
    }
    bool isWorkingOnMission(const BuildingMissionData& mission) const {
        return mission.missionType != BuildingMissionType::None;
    }
    bool isWorkingOnMission(MapType map, BuildingType building);
    bool isWorkingMissionDone(const BuildingMissionData& mission) const {
        return isWorkingOnMission(mission) && mission.workingStepDone;
    }
    bool isWorkingMissionDone(MapType map, BuildingType building);
    // The mission that can be claimed first without another dispatch, and when; null if there is none.
    const BuildingMissionData* getNextToBeDoneMission(engine::DateTime& completeDate) const;

    // Counts the whole amount as delivered.
    void fulfillMission(MapType map, BuildingType building);
    // Claims a mission that is done.
    bool finishMission(MapType map, BuildingType building);
    // In diamonds.
    int getCurrencyToInstantFinishMission(MapType map, BuildingType building);
    bool hasEnoughCurrencyToInstantFinishMission(MapType map, BuildingType building);
    void instantFinishMission(MapType map, BuildingType building);
    // Replaces a mission that nothing was sent to yet, after a rewarded ad.
    void refreshBuildingMission(MapType map, BuildingType building);

    // For designers: these write to the log.
    void listBuildingMissionInfo(int playerLv) const;
    void listMapMissions();

private:
    struct Request;

    void onEnable() override;
    void onStart() override;
    void onSubVehicleJobTimeReached(VehicleJobType jobType, const std::string& subVehicleID);

    void initMasterMapData(MapType map);
    void removeMasterMapData(MapType map, BuildingType building, bool reduce);
    std::optional<Request> drawRequest(MapType map, BuildingType building) const;
    void startMission(BuildingMissionData& mission, const Request& request);
    void payRewards(const BuildingMissionData& mission);
    void replaceMission(MapType map, BuildingType building);

    engine::OrderedMap<std::string, BuildingMissionData> _map_ID_data;
    engine::OrderedMap<std::string, BuildingMissionMasterMapData> _map_ID_masterMapData;
};

} // namespace haulton
