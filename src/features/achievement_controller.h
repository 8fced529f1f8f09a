#pragma once

#include "engine/scene/singleton.h"
#include "features/achievement_profile.h"

namespace haulton {

struct CustomSaveData;

// Short goals that the game hands out by itself, a few at a time. One that was claimed or given up
// keeps its place through a cool-down; then the place is drawn again. An unknown ID throws.
class AchievementController : public engine::Singleton<AchievementController> {
public:
    static inline engine::Event<std::string> OnStartAchievementSucceeded;
    // These two come before the payment. The second says whether the ad paid.
    static inline engine::Event<std::string> OnNormalRewardSucceeded;
    static inline engine::Event<bool> OnDoubleRewardSucceeded;
    static inline engine::Event<std::string> OnCompleteAchievementStarted;
    static inline engine::Event<std::string> OnCompleteAchievementCompleted;
    static inline engine::Event<std::string> OnGiveUpAchievementCompleted;
    static inline engine::Event<std::string> OnInstantResetAchievementSucceeded;
    static inline engine::Event<std::string> OnInstantResetAchievementFailed;

    int maxNumActiveAchvs = 3;
    int time_hour_reset = 2;

    // The hub says how items and currencies are paid.
    void init(std::function<void(const std::string&, int)> claimItem,
              std::function<void(int, CurrencyType)> addCurrency);

    // Frees the places whose cool-down is over and fills the free ones. It runs once a second.
    void startRandomAchievements();
    // Every achievement of the type counts, also those that are not active.
    void batchIncreaseCount(const std::string& achvType);

    // Only a reward without an item can be doubled. A failed ad still pays it once.
    void completeAchievement(const std::string& achvID, bool watchAdForDoubleRewards, bool forceComplete);
    void giveUpAchievement(const std::string& achvID);
    // The same from one start of the achievement to the next.
    AchievementRewards getRewards(const std::string& achvID) const;
    void claimRewards(const std::string& achvID, int currencyMultiplier = 1) const;

    int getInstantResetCost(const std::string& achvID) const;
    void instantResetAchievement(const std::string& achvID, bool useAd);
    void instantResetAchievement_action(const std::string& achvID);

    const AchievementUnitProfile& getUnitProfile(const std::string& achvID) const { return *profiles.at(achvID); }
    // In the order they were started.
    std::vector<const AchievementUnitProfile*> getActiveAchievements() const;
    int getCount(const std::string& achvID) const;
    int getRequiredLv(const std::string& achvID) const { return getUnitProfile(achvID).startLv; }
    // Empty once the cool-down is over.
    std::optional<engine::TimeSpan> getRemainingTimeToReset(const std::string& achvID) const;
    bool isRequiredLvReached(const std::string& achvID) const;
    bool isActive(const std::string& achvID) const;
    bool isInProgress(const std::string& achvID) const;
    bool isAchievementCompleted(const std::string& achvID) const;
    bool isInWaitForResetPeriod(const std::string& achvID) const;

    // For developers.
    void listAchvStatus() const;

private:
    void onCreate() override;
    void onEnable() override;
    void onStart() override;
    void update() override;

    CustomSaveData& record(const std::string& achvID) const;
    bool isWaitingForStart(const std::string& achvID) const;
    void freeRestedPlaces();
    void startAchievement(const std::string& achvID);
    void claimDoubled(const std::string& achvID, bool forceComplete);
    void completeAchievement_action(const std::string& achvID, bool doubled);
    void startCoolDown(const std::string& achvID);
    void setResetDate(CustomSaveData& state) const;

    engine::OrderedMap<std::string, const AchievementUnitProfile*> profiles;
    std::function<void(const std::string&, int)> claimItemRewardAction;
    std::function<void(int, CurrencyType)> addCurrencyAction;
    double _nextCheckTime = 0;
};

} // namespace haulton
