#pragma once

#include "core/currency.h"
#include "economy/product_type.h"
#include "engine/scene/singleton.h"
#include "missions/event_missions_profile.h"

namespace haulton {

struct CustomSaveData;
struct ProductProfile;

// The timed orders of the train station. A slot waits for its start, runs until it is claimed, given
// up or expired, and rests before the next. All of that follows from one saved date, the end of its
// mission, so it goes on while the game is closed. Ask only about slots that the profile has.
class EventMissionsController : public engine::Singleton<EventMissionsController> {
public:
    using Products = std::vector<const ProductProfile*>;
    // Absent once the end has passed.
    using RemainingTime = std::optional<engine::TimeSpan>;
    using SlotEvent = engine::Event<MapType, const std::string&>;

    // The slot whose level opens the station.
    static constexpr auto initialSlotNum = "1";

    static inline SlotEvent OnStartMissionSucceeded, OnGiveUpMissionCompleted;
    // Before the goods are taken, and after the rewards are paid.
    static inline SlotEvent OnCompleteMissionStarted, OnCompleteMissionCompleted;
    // After a claim with an ad: whether the rewards were doubled.
    static inline engine::Event<bool> OnDoubleRewardSucceeded;
    static inline SlotEvent OnEnableMissionSlotSucceeded, OnEnableMissionSlotFailed;
    static inline SlotEvent OnInstantResetMissionSlotSucceeded, OnInstantResetMissionSlotFailed;

    const std::vector<EventMissionSlot>& getEventMissionSlots(MapType map) { return _map_mapType_missionSlots[map]; }
    EventMissionSlotType getSlotType(MapType map, const std::string& slotNum) const {
        return slot(map, slotNum).slotType;
    }
    int getRequiredLv(MapType map, const std::string& slotNum) const { return slot(map, slotNum).startLv; }
    // False, too, for a slot that the map does not have.
    bool isRequiredLvReached(MapType map, const std::string& slotNum) const;

    static std::string getSaveID(MapType map, const std::string& slotNum);
    // Made on first use.
    CustomSaveData& getSlotSave(MapType map, const std::string& slotNum);

    RemainingTime getRemainingTimeToExpiry(MapType map, const std::string& slotNum);
    RemainingTime getRemainingTimeToReset(MapType map, const std::string& slotNum);
    // For how long an Ad or Subscription slot stays open.
    RemainingTime getRemainingTimeToDisable(MapType map, const std::string& slotNum);
    float getResetHours() const;
    float getDisableHours(MapType map, const std::string& slotNum) const;

    // These look at the level and the dates, not at whether the slot is open.
    bool isInProgress(MapType map, const std::string& slotNum);
    bool isInWaitForResetPeriod(MapType map, const std::string& slotNum);
    bool isInWaitForStart(MapType map, const std::string& slotNum);
    bool isAnyMissionInProgress(MapType map);
    bool isAnyMissionWaitingForStart(MapType map);

    // An ad also starts the slot's mission; a subscription does not.
    void enableSlotByAd(MapType map, const std::string& slotNum);
    void enableSlotBySubscription(MapType map, const std::string& slotNum);
    bool isSlotSubscribedOrHaveRemainingTime(MapType map, const std::string& slotNum);

    void startMission(MapType map, const std::string& slotNum);
    void giveUpMission(MapType map, const std::string& slotNum);
    // Skips the rest for an ad or for diamonds, and starts the next mission.
    void instantResetMission(MapType map, const std::string& slotNum, bool useAd);
    int getInstantResetCost(MapType map, const std::string& slotNum);

    // Whether the most valuable goods could make a request that fits half the warehouse.
    bool isMissionValueSmokeTestPassed(MapType map, const std::string& slotNum, Products& highestValueProducts) const;
    static int getNeededValue(const ProductProfile& maxValueProductProfile);
    // Returns the sum of the amounts.
    static int genProductAmountsFromSelectedProfiles(std::vector<ProductAmount>& productAmounts,
                                                     const Products& selectedProfiles, float requiredMissionValue);
    std::vector<ProductAmount> getMissionProducts(MapType map, const std::string& slotNum, bool logDetails = false);

    int getSavedPlayerLv(MapType map, const std::string& slotNum);
    int getRewardsAmount(MapType map, const std::string& slotNum, CurrencyType currency);
    // Two of coins, diamonds and keys, then an upgrade currency; the same until the next start.
    std::vector<CurrencyAmount> getRewards(MapType map, const std::string& slotNum, bool logDetails = false);

    // The mission is running and the stock covers it.
    bool isMissionCompleted(MapType map, const std::string& slotNum);
    // For each line of the request its good if the stock covers it, else None.
    std::vector<ProductType> areMissionProductsEnough(MapType map, const std::string& slotNum);
    // An ad that fails still pays the single rewards.
    void completeMission(MapType map, const std::string& slotNum, bool watchAdForDoubleRewards);

private:
    static constexpr int _neededProducts = 3;

    void onCreate() override;

    const EventMissionSlot& slot(MapType map, const std::string& slotNum) const;
    void prepareSlotSave(MapType map, const std::string& slotNum);
    void save();
    void setEndDate(MapType map, const std::string& slotNum, engine::DateTime date);
    float getExpiryHours() const;
    static int generateRandSeed();
    static engine::DateTime justNow();
    static std::string describe(RemainingTime time);

    bool checkCanEnable(MapType map, const std::string& slotNum, EventMissionSlotType by);
    void openAdSlot(MapType map, const std::string& slotNum);
    bool checkCanStart(MapType map, const std::string& slotNum);
    static std::vector<ProductAmount> drawRequest(MapType map, const std::string& slotNum,
                                                  const Products& mostValuable);
    bool checkCanComplete(MapType map, const std::string& slotNum);
    void instantResetMission_action(MapType map, const std::string& slotNum);
    void completeMissionAfterAd(MapType map, const std::string& slotNum, engine::DateTime endDate, bool doubled);
    void completeMission_action(MapType map, const std::string& slotNum, bool doubled);

    engine::OrderedMap<std::string, EventMissionSlot> _map_saveID_missionSlot;
    engine::OrderedMap<MapType, std::vector<EventMissionSlot>> _map_mapType_missionSlots;
};

} // namespace haulton
