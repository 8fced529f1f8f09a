#pragma once

#include "economy/manufacture_data.h"
#include "economy/manufacture_profile.h"
#include "engine/scene/singleton.h"

namespace haulton {

// The factory: its recipes, its machines and their queues. A machine runs one job at a time. Jobs
// are dated in advance, each from the end of the one before, so a queue works on while the game is
// closed. It stalls when as many finished jobs wait as the machine has slots.
//
// Unless it says otherwise, an operation throws for a machine or a recipe that the data lacks.
class ManufactureController : public engine::Singleton<ManufactureController> {
public:
    static inline engine::Event<const ManufactureData&> OnManufactureUnlocked;
    static inline engine::Event<const ManufactureStatus&> OnManufactureStarted;
    static inline engine::Event<const ManufactureStatus&> OnManufactureCompleted;
    static inline engine::Event<const ManufactureStatus&> OnManufactureRemoved; // harvested or cancelled

    // Recipes

    // Null for a good that no machine makes.
    const ManufactureProfile* getManufactureProfile(ProductType product) const;
    std::vector<const ManufactureProfile*> getManufactureProfiles(ManufactureType type) const;
    ManufactureType getManufactureType(ProductType product) const { return recipes.at(product)->manufactureType; }
    float getTimeToManufacture(ProductType product) const { return static_cast<float>(recipes.at(product)->time); }
    const ManufactureData& getManufactureData(ProductType product) { return unlockRecord(product); }
    void unlockManufacture(ProductType product);
    bool isManufactureUnlocked(ProductType product) const;
    // In order of unlocking. Common means every map.
    std::vector<ProductType> getAllUnlockedManufactures(MapType map) const;
    int getUnlockManufacturesCount(MapType map) const;

    // Machines

    const ManufactureLevelProfile& getManufactureLevelProfile(ManufactureType type) const;
    const ManufactureLevelProfile& getManufactureLevelProfile(ProductType product) const;
    // The machines that stand in these buildings; sorted, by the level of their first recipe.
    std::vector<const ManufactureLevelProfile*>
    getManufactureLevelProfiles(bool sortByLv, const std::vector<BuildingType>& buildingTypes) const;
    const ManufactureTypeData& getManufactureTypeData(ManufactureType type) const { return machines.at(type); }
    engine::OrderedMap<ManufactureType, int> getManufactureLevels() const;
    bool isUpgradeMax(ManufactureType type) const { return !currentLevel(type).canUpgrade; }
    bool canUpgrade(ManufactureType type) const;
    bool upgrade(ManufactureType type);

    // Slots

    int getManufactureSlots(ManufactureType type) const { return currentLevel(type).slots; }
    int getManufactureSlots(ProductType product) const { return getManufactureSlots(getManufactureType(product)); }
    // How many of the machine's jobs are in one of these states.
    int getManufactureSlots(ManufactureType type, std::initializer_list<ManufactureState> states) const;
    int getNotCompletedManufactureSlots(ManufactureType type) const;
    int getNotCompletedManufactureSlots(ProductType product) const;
    int getEmptyManufactureSlots(ManufactureType type) const;
    int getEmptyManufactureSlots(ProductType product) const;
    bool isEnoughtEmptySlots(ManufactureType type) const { return getEmptyManufactureSlots(type) > 0; }
    bool isEnoughEmptySlots(ProductType product) const { return isEnoughtEmptySlots(getManufactureType(product)); }
    bool isEnoughCompletionSlots(ManufactureType type) const;

    // Jobs

    const std::list<ManufactureStatus>& getAllManufactureStatus(ManufactureType type) const;
    // Null when there are no jobs.
    const ManufactureStatus* getLastToBeCompletedManufacture() const;
    bool isManufactureCompleted(const ManufactureStatus& job) const { return job.state == ManufactureState::Completed; }
    bool hasEnoughInputToManufacture(ProductType product) const;
    bool canManufacture(ProductType product, bool log) const;
    // The new job, or null when it was refused.
    const ManufactureStatus* manufacture(ProductType product);
    // The job is gone once it has been harvested or cancelled.
    void harvestManufacture(const ManufactureStatus& job);
    void cancelManufacture(const ManufactureStatus& job);
    int getInstantCompleteManufacturePrice(const ManufactureStatus& job) const;
    bool canInstantCompleteManufacture(const ManufactureStatus& job, bool useAd) const;
    void instantCompleteManufacture(const ManufactureStatus& job, bool useAd);

private:
    using Job = std::list<ManufactureStatus>::iterator;

    // Where a job stands.
    struct Place {
        ManufactureTypeData& machine;
        Job job;
    };

    void onCreate() override;
    void update() override { checkJobsDone(); }
    void loadMachine(ManufactureType type);
    ManufactureData& unlockRecord(ProductType product);
    const ManufactureLevel& currentLevel(ManufactureType type) const;

    std::optional<Place> locate(const ManufactureStatus& job);
    bool willStartManufactureAutomatically(const ManufactureTypeData& machine) const;
    // `freeSince`: when the machine had nothing in front of the job to wait for; now, when not given.
    void setStatusDate(Place place, std::optional<engine::DateTime> freeSince = {});
    void startManufacture(ManufactureTypeData& machine, std::optional<engine::DateTime> freeSince = {});
    void checkJobsDone();
    void completeManufacture(Place place);
    Job removeManufactureStatus(Place place);
    void recalculateCompletionDates(Place from);
    void reduceCompletionDates(Place from, int seconds);
    void hurryByAd(engine::Handle<const ManufactureStatus> job);
    void updateDataUponInstantCompletion(Place place);

    engine::OrderedMap<ProductType, const ManufactureProfile*> recipes;
    engine::OrderedMap<ManufactureType, const ManufactureLevelProfile*> machineProfiles;
    engine::OrderedMap<ProductType, ManufactureData> unlockRecords;
    engine::OrderedMap<ManufactureType, ManufactureTypeData> machines;
    double nextCheckJobsDoneTime = 0;
};

} // namespace haulton
