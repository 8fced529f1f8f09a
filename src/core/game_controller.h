#pragma once

#include "core/currency.h"
#include "core/level_unlock.h"
#include "core/player_level.h"
#include "economy/manufacture_type.h"
#include "engine/scene/singleton.h"
#include "platform/plain_value.h"
#include "vehicles/vehicle_type.h"

namespace engine {
class Selectable;
}

namespace haulton {

class Building;
class Vehicle;
struct BuildingData;
struct BuildingProfile;
struct GameCountData;
struct InAppPurchaseInfo;
struct VehicleDrawProfile;
enum class CameraFocusType : int;
enum class DeepLinkFailReason : int;

// What the camera is doing: free, moved onto a building or an area, or riding along with a truck.
ENGINE_ENUM(GameState, Navigation, Inspection, Following);

// The hub of the game. It is created after every controller that it talks to. Each of its jobs has
// a file of its own, game_controller_JOB.cpp.
class GameController : public engine::Singleton<GameController> {
public:
    ENGINE_MEMBER_ENUM(RewardsItemType, VehicleBoxDraw, VehicleRankDraw, FragBoxDraw, Others);

    static inline engine::Event<CurrencyType, int, int> OnCurrencyChanged; // old and new amount
    static inline engine::Event<int> OnPlayerExpUp;
    // Once for each level gained, while playerLv() is already the last of them.
    static inline engine::Event<int> OnPlayerLvUp;
    static inline engine::Event<const LevelUnlock&> OnClaimedLevelUnlocks;
    static inline engine::Event<> OnEnoughProductsToUpgradeBuildings; // once for each installation
    static inline engine::Event<engine::Vec2> OnInputDone;            // every drag, whether it panned or not
    // The flag asks for the building's upgrade panel, the type for that machine's tab.
    static inline engine::Event<const BuildingData&, const BuildingProfile&, bool, ManufactureType> OnInspectBuilding;
    static inline engine::Event<bool> OnEnableIndicator;
    static inline engine::Event<> OnDeepLinkClaimStarted;
    static inline engine::Event<> OnDeepLinkClaimed;
    static inline engine::Event<DeepLinkFailReason> OnDeepLinkClaimFailed;

    // What a rewarded ad pays for. Analytics know these texts, so their spelling stays as it is.
    static constexpr auto AdReason_Frag = "AD_Frag";
    static constexpr auto AdReason_Driver = "AD_Driver";
    static constexpr auto AdReason_DailyShop = "AD_DailyShop";
    static constexpr auto AdReason_HurryManufacture = "AD_HurryManufacture";
    static constexpr auto AdReason_EventMissionDoubleReward = "Ad_EventMissionDoubleReward";
    static constexpr auto AdReason_AchievementDoubleReward = "Ad_AchievementDoubleReward";
    static constexpr auto AdReason_DailyAd = "Ad_DailyAd";
    static constexpr auto AdReason_AdVehicle = "AD_AdVehicle";
    static constexpr auto ADReason_Sponsor = "AD_Sponsor";
    static constexpr auto ADReason_RefreshBuildingMission = "AD_RefreshBuildingMission";
    static constexpr auto ADReason_RefreshUpgradeMission = "AD_RefreshUpgradeMission";
    static constexpr auto ADReason_InstantResetEventMission = "AD_InstantResetEventMission";
    static constexpr auto ADReason_InstantResetAchievement = "AD_InstantResetAchievement";
    static constexpr auto ADReason_EnableEventAdSlot = "AD_EnableEventAdSlot";

    float instantCompleteJobPriceRatio = 0.1f; // diamonds a minute
    float instantCompleteManufacturePriceRatio = 1.f / 3;
    float inspectUIDelay = 0.15f;
    float zoomMultiplier = 2;
    int ratingMinLv = 8;
    double minNotiMinutes = 3;
    std::string productPage = "https://haulton.example/shop";

    // Session

    // The running counters; whoever raises one saves the record.
    static haulton::GameCountData& GameCountData();
    float bgm() const;
    void setBgm(float volume);
    float sfx() const;
    void setSfx(float volume);
    void playBgm();
    bool isEnoughProductsForBuildingUpgrade() const;

    // Notifications

    bool notiOn() const;
    void setNotiOn(bool on);
    void setNotifications();
    void removeNotifications();

    // Wallet

    // 0 for a currency that the wallet does not store.
    int getCurrency(CurrencyType type) const;
    int coins() const { return getCurrency(CurrencyType::Coin); }
    int diamonds() const { return getCurrency(CurrencyType::Diamond); }
    int keys() const { return getCurrency(CurrencyType::Key); }
    int blueprints() const { return getCurrency(CurrencyType::Blueprint); }
    int tickets() const { return getCurrency(CurrencyType::Ticket); }
    int researches() const { return getCurrency(CurrencyType::Research); }
    // A negative amount pays. It never refuses and stops at 0, so ask hasEnoughCurrency first.
    void addCurrency(int amount, CurrencyType type);
    bool hasEnoughCurrency(int price, CurrencyType type, const std::string& fragID = "") const;
    bool hasAd() const;
    int getInstantCompleteVehicleJobPrice(float minutesLeft) const;
    int getInstantCompleteManufacturePrice(float minutesLeft) const;
    bool hasEnoughCurrencyToInstantCompleteJob(float minutesLeft) const;
    bool hasEnoughCurrencyToInstantCompleteManufacture(float minutesLeft) const;
    void buyIAP(const std::string& productID);

    // Rewards: draws, trucks and fragment packs, which the reward features name by ID

    void claimRewardsItems(const std::string& itemID, VehicleDrawSource source);
    void claimDailyRewardsItems(const std::string& itemID);
    void claimAchievementRewardsItems(const std::string& itemID, int amount);
    static RewardsItemType getRewardsItemType(const std::string& itemID);
    // None unless the item is a truck of a fixed rank.
    VehicleRank getRewardsItemVehicleRank(const std::string& itemID) const;
    // Null unless the item is a draw.
    const VehicleDrawProfile* getRewardsItemVehicleDrawProfile(const std::string& itemID) const;

    // Levels

    int playerLv() const;
    int maxPlayerLv() const;
    int exp() const;
    // Experience above the cap, banked until the cap is raised.
    int exp_acc() const;
    void addExp(int amount, bool accumulateCappedExp);
    bool isPlayerExpMax() const;
    // The experience that a level needs, counted from the start. Throws for a level outside the table.
    int getLvExp(int lv) const;
    int getLvExp() const { return getLvExp(playerLv()); }
    // 0 at the last row of the table.
    int getNextLvExp() const;
    int getMaxPopulation(int lv) const;
    const engine::OrderedMap<int, LevelUnlock>& getLvUnlockMap() const { return map_lv_lvUnlock; }

    // Camera

    GameState state() const { return gameState; }
    // Follows the UI one frame late.
    bool isUIOpened() const { return uiOpened; }
    bool canNavigate() const;
    bool canInspect() const;
    bool canFollow() const;
    bool canCancelInspect() const;
    bool canCancelFollow() const;
    bool isBuildingInspectable(const BuildingProfile& profile) const;
    void handleTouch(engine::Vec2 delta);
    void navigate(float dx, float dy, float dz);
    void zoom(float amount);
    void inspectBuilding(MapType mapType, BuildingType buildingType, float uiDelay, float moveDelay,
                         bool checkInspectable, bool redirectToUpgrade, ManufactureType manufactureType);
    void inspectArea(MapType mapType, BuildingType buildingType, bool checkInspectable, engine::Action onFocusDone);
    void inspectArea(const Building& building, bool checkInspectable, engine::Action onFocusDone);
    void inspectArea(engine::Vec3 point, bool checkInspectable, engine::Action onFocusDone);
    void inspect(engine::Vec3 point, CameraFocusType focusType, bool checkInspectable, engine::Action onFocusDone);
    void follow(engine::Node& target, CameraFocusType focusType, bool checkFollowable);
    void cancelFollow(bool toDefaultState);
    void cancelInspect();
    void loadMap(MapType mapType);

    // Codes

    bool isResolvingDeepLink() const { return claimInFlight != 0; }

private:
    // Session
    void onCreate() override;
    void onEnable() override;
    void onStart() override;
    void update() override;
    void onPause(bool paused) override;
    void onQuit() override;
    void init();
    void handOutDelegates();
    void OnStartSaveStepDone();
    bool checkEnoughProductsToUpgradeBuildingsFlag() const;
    void checkEnoughUpgradeBuildingRes();

    // Wallet
    void onPurchaseSuccess(const InAppPurchaseInfo& info, bool onGoing);
    void onPurchaseFail(const std::string& ID, const std::string& receipt);

    // Levels
    void initLevels();
    int computePlayerLv() const;
    void claimLevelUnlocks(int lv);
    void addAccExp(int amount);
    void resolveAccExp();

    std::vector<PlayerLevel> playerLvs;
    engine::OrderedMap<int, LevelUnlock> map_lv_lvUnlock;

    // Camera
    void listenToCity();
    void checkBackKey();
    void checkPinch();
    static bool isSimulatingPinch();
    void changeState(GameState to);
    void selectBuilding(const Building& building);
    void selectVehicle(Vehicle& truck);
    engine::Routine runInspection(const BuildingData& data, float uiDelay, float moveDelay, bool redirectToUpgrade,
                                  ManufactureType manufactureType);
    void enableIndicators(bool on);
    void goToMap(MapType mapType, engine::Action onArrival);
    void OnSelectGlobal(engine::Selectable& selectable, engine::Vec2 finger);
    void OnClickedIndicator(MapType mapType, BuildingType buildingType);
    void OnUIOpen(bool on);
    void OnRedirectBuilding(MapType mapType, BuildingType buildingType, bool redirectToUpgrade,
                            ManufactureType manufactureType);
    void OnLevelupOpen(bool on);
    void OnVehicleReturnedPool(Vehicle* vehicle);
    void OnMapLoaded();

    GameState gameState = GameState::Navigation;
    bool uiOpened = false;
    bool inInspectDelay = false;
    engine::Handle<engine::Node> followingObj;
    engine::Handle<engine::Task> inspection;

    // Codes
    void initCodes();
    void listenToCodes();
    void openResolveDeepLink();
    void resolveWaitingCodes();
    void OnCodeDetected(const std::string& code, const std::string& prefix);
    engine::Routine getDeepLinkFromScannedData(std::string uri);
    void resolveDeepLink();
    void resolveLinkContent(const std::string& linkContent);
    void onQRCodeClaimReplied(const std::string& linkContent, const platform::PlainMap& reply);
    void onQRCodeClaimFailed();
    void handleFailedQRContent(const std::string& linkContent, DeepLinkFailReason reason);
    void failClaim(DeepLinkFailReason reason);
    void claimCodeContent(const std::string& linkContent, const std::string& vID);
    void checkDeepLinkResolveTimeout();

    // Claims are numbered from 1, so that a reply counts only for the one that asked for it.
    int claimsMade = 0;
    int claimInFlight = 0;
    engine::Action waitingScan;
};

} // namespace haulton
