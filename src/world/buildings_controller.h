#pragma once

#include "core/currency.h"
#include "engine/scene/singleton.h"
#include "world/building_data.h"
#include "world/building_level.h"
#include "world/building_profile.h"

namespace haulton {

struct ProductProfile;

// The one model of the city's buildings: their records, buying, unlocking and upgrades. It holds the
// records of Common and of every unlocked map, and a shared building is reached from any map.
// Created after BuildingMissionsController and before MapsController.
class BuildingsController : public engine::Singleton<BuildingsController> {
public:
    using Products = std::vector<const ProductProfile*>;

    static constexpr char BuildingApInfix = '_';

    static inline engine::Event<MapType, BuildingType> OnBuildingBought, OnBuildingUpgraded;
    static inline engine::Event<const BuildingLevel&> OnBuildingUnlocked;
    static inline engine::Event<const BuildingData&> OnBuildingAppearanceUpdated;
    static inline engine::Event<MapType, BuildingType> OnRefreshUpgradeMissionSucceeded, OnRefreshUpgradeMissionFailed;

    // The parent of what floats over the buildings.
    engine::Node* container_indicators = nullptr;

    // Sets up a map's profiles, records and missions; once a run, however often it is called.
    void initProfiles(MapType map);

    std::string getBuildingID(MapType map, BuildingType building) const;
    // Null until the building's map is set up.
    BuildingData* getBuildingData(MapType map, BuildingType building) {
        return _map_ID_data.find(getBuildingID(map, building));
    }
    BuildingData* getBuildingData(const std::string& ID) { return _map_ID_data.find(ID); }
    const engine::OrderedMap<std::string, BuildingData>& getAllBuildingData() const { return _map_ID_data; }
    // Also for a map that is not set up; null when there is no such building.
    const BuildingProfile* getBuildingProfile(MapType map, BuildingType building);
    const std::vector<const BuildingData*>& residences() const { return _residences; }

    void setBuildingVisited(MapType map, BuildingType building);
    void setBuildingLevel(const BuildingLevel& level);
    // Never lowers the building's level.
    void unlockBuilding(const BuildingLevel& unlock);
    void buyBuilding(MapType map, BuildingType building);
    bool hasEnoughCurrencyToBuy(MapType map, BuildingType building);
    int getCurrencyToBuy(MapType map, BuildingType building);

    bool isBuildingCommon(BuildingType building) const { return engine::contains(_commonBuildings, building); }
    bool isBuildingUnlocked(MapType map, BuildingType building);
    bool isBuildingBought(MapType map, BuildingType building);
    bool isBuildingBuyable(MapType map, BuildingType building);
    bool isBuildingAcceptingMissions(MapType map, BuildingType building);
    bool isBuildingResidential(MapType map, BuildingType building);
    bool isBuildingResidential(const BuildingData& data);
    bool isBuildingResourceCollectionSource(MapType map, BuildingType building);
    bool isBuildingCurrency(MapType map, BuildingType building);
    bool isBuildingCurrencyOrResourceCollectionSource(MapType map, BuildingType building);
    bool isBuildingEndSellingPoint(const BuildingData& data);
    BulidingFunctionCategory getFunctionCategory(MapType map, BuildingType building);

    // What stands on a map that is set up, the shared buildings included; nothing for Common.
    std::vector<BuildingType> getAllBuildingTypes(MapType map) const;
    // A bought building that accepts goods, or None.
    BuildingType getRandomMissionBuilding(MapType map, const std::vector<BuildingType>& except) const;
    std::vector<const BuildingData*> getAllBoughtBuildings() const;
    // In the order in which the levels unlock them.
    std::vector<const BuildingData*> getBoughtAndBuyableBuildingsSorted(BulidingFunctionCategory category);

    // Schedules the upgrades that follow from one level's unlocks.
    void initBuildingUpgrades(int playerLv, const std::vector<BuildingLevel>& buildings,
                              const std::vector<ProductType>& manufactures);
    // The upgrade that the building may take now.
    std::optional<BuildingUpgrade> isBuildingUpgradeable(MapType map, BuildingType building);
    std::vector<BuildingUpgrade> getAllUpgrades(MapType map, BuildingType building) const;
    bool isUpgradeDone(MapType map, BuildingType building, const BuildingUpgrade& upgrade);
    // The factor by which a raw source's level shortens a collection.
    float getBuildingSpeedup(MapType map, BuildingType building);

    // Empty until they are drawn.
    std::vector<BuildingUpgradeInput> getUpgradeReqs(MapType map, BuildingType building);
    // Draws the goods that the next upgrade asks for. When false, nothing has changed.
    bool generateUpgradeMission(MapType map, BuildingType building, bool resetUpgradeReqs);
    // Whether the most valuable goods could meet the next upgrade within half the reachable warehouse.
    bool isUpgradeMissionValueSmokeTestPassed(MapType map, BuildingType building, Products& highestValueProducts);
    // Draws other goods after a rewarded ad.
    void refreshUpgradeMission(MapType map, BuildingType building);
    // -1 without a next upgrade.
    float getUpgradeMissionValue(MapType map, BuildingType building);
    // Returns the sum of the amounts.
    static int genUpgradeInputsFromSelectedProfiles(std::vector<BuildingUpgradeInput>& upgradeInputs,
                                                    const Products& selectedProfiles, float requiredMissionValue);

    std::optional<CurrencyAmount> getCurrencyToUpgrade(MapType map, BuildingType building);
    bool hasEnoughCurrencyToUpgrade(MapType map, BuildingType building);
    bool isUpgradeReadyToBeCompleted(MapType map, BuildingType building);
    void upgradeBuilding(MapType map, BuildingType building, bool reduceProductsCurrency);

    // In diamonds, which stand in for both the goods and the currency.
    int getCurrencyToInstantUpgrade(MapType map, BuildingType building);
    bool hasEnoughCurrencyToInstantUpgrade(MapType map, BuildingType building);
    void instantFinishUpgrade(MapType map, BuildingType building);

private:
    static constexpr int _numProductsRequiredForUpgrade = 3;
    static constexpr float NoValue = -1;

    void onCreate() override;
    void onEnable() override;
    void onMapLoadStarted(MapType map);

    void initSave(MapType map);
    void loadRecords(MapType map);
    void createRecord(const std::string& ID, const BuildingProfile& profile);
    void addRecord(BuildingData data);
    void listForMissions(MapType map, BuildingType building);

    void scheduleUpgrade(MapType map, BuildingType building, int playerLv, ProductType manufacture = ProductType::None);
    void generateUpgradeMissions(int playerLv);
    void generateUpgradeMissionsFromStart(int toLv);
    bool storeUpgradeReqs(BuildingData& data, const Products& products);
    bool checkUpgradeable(MapType map, BuildingType building);
    bool payForUpgrade(MapType map, BuildingType building);
    void setBuildingAppearnce(BuildingData& data, const std::string& appearance);

    engine::OrderedMap<std::string, const BuildingProfile*> _map_ID_profile;
    engine::OrderedMap<std::string, BuildingData> _map_ID_data;
    engine::OrderedMap<std::string, std::vector<BuildingUpgrade>> _map_ID_buildingUnlocks;
    engine::OrderedMap<int, std::vector<std::string>> _map_lv_upgradeableBuildingIDs;
    engine::OrderedMap<MapType, std::vector<BuildingType>> _map_mapType_missionBuildingType;
    // Has an entry for every map that is set up.
    engine::OrderedMap<MapType, std::vector<BuildingType>> _map_mapType_allBuildingTypes;
    std::vector<BuildingType> _commonBuildings;
    std::vector<const BuildingData*> _residences;
};

} // namespace haulton
