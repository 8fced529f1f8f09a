#pragma once

#include "core/currency.h"
#include "economy/manufacture_type.h"
#include "economy/product_type.h"
#include "engine/scene/singleton.h"
#include "features/shop_page_type.h"
#include "ui/ad_result.h"
#include "ui/scene_state.h"
#include "vehicles/vehicle_type.h"
#include "world/building_type.h"
#include "world/map_type.h"

namespace ui {
class Text;
}

namespace haulton {

class Hud;
struct BuildingData;
struct BuildingProfile;
struct FragPurchase;
struct InAppPurchaseInfo;
struct LevelUnlock;
struct TutorialProfile;
struct VehicleDrawProfile;
struct VehicleProfile;

// The main screen: which page the player is on, the way to every other page, and what the HUD shows.
//
// A page is filled first, then the state is set, then its navigation event is sent. The way back
// differs: the state becomes Game only when the graph shows the main view and calls back.
// The HUD never polls the wallet, so that a counter can wait for the reward that flies to it.
class UIController : public engine::Singleton<UIController> {
public:
    static constexpr auto IfDuplicated = engine::SecondCopy::warned("Duplicated UIController");

    static inline engine::Event<bool> OnUIOpen;            // something covers the city, or no longer does
    static inline engine::Event<SceneState> OnChangeState; // also when it is set to what it was
    static inline engine::Event<MapType, BuildingType, bool, ManufactureType> OnRedirectBuilding; // bool: to upgrade
    static inline engine::Event<DisplayIndicatorMode> OnToggleIndicator;
    static inline engine::Event<const std::string&> OnClickedAds; // the reason

    SceneState getCurrentState() const { return _currentState; }
    DisplayIndicatorMode getDisplayIndicatorMode() const { return _currentDisplayIndicator; }
    bool isInTutorial() const;
    void setState(SceneState state);
    void setStateToShop() { setState(SceneState::Shop); }
    void setStateToVehicle() { setState(SceneState::Vehicles); }
    void sendEvent(const std::string& eventName);
    void uiOpen(bool open);
    // Tells uiOpen whether a page, a popup or the drivers' panel covers the city now.
    void reportCityCover();

    // Pages. Each does nothing when its page is the current one.
    void toMainScene();
    void toMissionPage() { openPage(SceneState::Mission, "event_missionPage"); }
    void toMapPage() { openPage(SceneState::Map, "event_mapPage"); }
    void toFactory() { openPage(SceneState::Factory, "event_factoryPage"); }
    void toVehiclePage() { openPage(SceneState::Vehicles, "event_vehiclesPage"); }
    void toStorage() { openPage(SceneState::Store, "event_storage"); }
    void toShopPage(ShopPageType tab);
    void toShopDaily() { toShopPage(ShopPageType::Daily); }
    void toShopDiamond() { toShopPage(ShopPageType::Diamonds); }
    void toShopCoin() { toShopPage(ShopPageType::Coins); }
    void toShopVehicle() { toShopPage(ShopPageType::Vehicles); }
    void toShopDriver() { toShopPage(ShopPageType::Drivers); }
    void toShopFragment() { toShopPage(ShopPageType::Fragment); }
    void transitionScene() { openPage(SceneState::Transition, "event_transition"); }
    void toMissionListing();
    void toRssListing();

    // Where a "not enough" prompt leads.
    void redirectToDailyShop() { toShopDaily(); }
    void redirectToShopDiamond() { toShopDiamond(); }
    void redirectToShopCoin() { toShopCoin(); }
    void redirectToDrawVehicle() { toShopVehicle(); }
    void redirectToDriver() { toShopDriver(); }
    void redirectToDragFragment() { toShopFragment(); }
    void redirectToStorage() { toStorage(); }

    // Opens a building as a tap on it would, on whichever map it stands.
    void redirectToBuilding(MapType map, BuildingType building, bool redirectToUpgrade = false,
                            ManufactureType manufactureType = ManufactureType::None);
    // Only moves the camera.
    void panToBuilding(MapType map, BuildingType building, engine::Action afterPan);
    void loadMap(MapType map);

    void readyAskForRate();
    void askForRating();
    void showAds(const std::string& reason);
    void reportAdsClose(std::string_view reason, AdResult result);

    // The HUD's buttons.
    void ui_clickedShop_generic();
    void ui_clickedShop_diamonds() { clickedShop(ShopPageType::Diamonds); }
    void ui_clickedShop_coins() { clickedShop(ShopPageType::Coins); }
    void ui_clickedShop_vehicles() { clickedShop(ShopPageType::Vehicles); }
    void ui_clickedShop_driver() { clickedShop(ShopPageType::Drivers); }
    void ui_clickedShop_Frag() { clickedShop(ShopPageType::Fragment); }
    void ui_clickedStorage();
    void ui_clickedVehiclesPage();
    void ui_clickedMap();
    void ui_clickedMissions();
    void ui_clickedSettings();
    void ui_clickedDebug();
    void ui_clickedPlayerLevelInfo_toggle();
    void ui_clickedPlayerLevelInfo_cancel() { setPlayerLevelInfo(false); }
    void ui_clicked_toggleShowIndicator() { toggleIndicator(); }
    void ui_clicked_missionList() { toMissionListing(); }
    void ui_clicked_rssList() { toRssListing(); }
    void ui_clicked_manufacture();
    void ui_clickedTutorialPin() { engine::run(pinnedHintAction); }
    void toggleIndicator();

    // Called back by the navigation graph.
    void takeEvent_updateMainScene();
    void takeEvent_updateMainSceneWithoutUpdateCurrency();
    void takeEvent_leaveMainScene();
    void takeEvent_updatePlayerXP();
    void takeEvent_vehicleResultBackToShop() { setStateToShop(); }
    void takeEvent_vehicleResultBackToVehicle() { setStateToVehicle(); }
    void takeEvent_playBGM();
    void takeEvent_clearViewForTutorial();

    // What the tutorial's steps do for the player.
    void tutorial_openCowAbattoir() { redirectToBuilding(MapType::Map1, BuildingType::CowAbattoir); }
    void text1() { tutorial_openCowAbattoir(); }
    void tutorial_openResidence1() { redirectToBuilding(MapType::Map1, BuildingType::Residence1); }
    void tutorial_openBeefShop() { redirectToBuilding(MapType::Map1, BuildingType::BeefShop); }
    void tutorial_openTax() { redirectToBuilding(MapType::Map1, BuildingType::TaxOffice); }
    void tutorial_openWarehouse() { redirectToBuilding(MapType::Map1, BuildingType::Warehouse); }
    void tutorial_openTrainStation() { redirectToBuilding(MapType::Map1, BuildingType::TrainStation); }
    void tutorial_showBuilding(BuildingType building);
    void tutorial_buyBuilding();
    void tutorial_backtoMenu() { toMainScene(); }
    void tutorial_openVehiclePage() { toVehiclePage(); }
    void tutorial_toShopVehicle() { redirectToDrawVehicle(); }
    void tutorial_toShopFrag() { toShopFragment(); }
    void tutorial_addKeys();

    // The HUD. A counter punches only when its number changes.
    Hud& hud() const { return *ownHud; }
    void updateCurrency(CurrencyType type);
    void updateCoins() { updateCurrency(CurrencyType::Coin); }
    void updateDiamonds() { updateCurrency(CurrencyType::Diamond); }
    void updateKeys() { updateCurrency(CurrencyType::Key); }
    void updateBlueprint() { updateCurrency(CurrencyType::Blueprint); }
    void updateResearch() { updateCurrency(CurrencyType::Research); }
    void updateTicket() { updateCurrency(CurrencyType::Ticket); }
    void updatePopulation();
    void updateDrivers();
    void updatePlayerLevel(bool isLevelup);
    void updatePlayerXP(bool isLevelup);
    void setPlayerLevelInfo(bool shown);
    void togglePlayerLevelInfo() { setPlayerLevelInfo(!_isShowingPlayerLevelInfo); }
    void storageFullChecking();
    void manufactureBtnChecking();
    void shopDailyUpdateChecking();

    // Where rewards fly to, and what lights up when they land. Null for a currency without a counter.
    engine::Node* getCurrencyRT(CurrencyType type) const;
    engine::Node* getCurrencyCollectEff(CurrencyType type) const;
    engine::Node *rt_expIcon = nullptr, *rt_vehicleIcon = nullptr, *rt_storageIcon = nullptr;
    engine::Node *go_vehicleEff = nullptr, *go_storageEff = nullptr;

    // "1h 2m 5s" or "2d 3h". A live countdown passes isUpdateTime, which keeps the seconds of a whole
    // minute. A text with a key takes the time as its value0 and has no use for the front wording.
    static void updateTime(int time, ui::Text& tmp, std::string_view frontWording, bool isUpdateTime);
    static std::string timeText(int time, bool isUpdateTime);

private:
    void onCreate() override;
    void onStart() override;
    void update() override;

    void openPage(SceneState page, const char* eventName);
    void closePanels();
    void clickedShop(ShopPageType tab);
    void refreshMainScene();
    void updateIndicator(DisplayIndicatorMode mode);
    void updateDriverCount();
    engine::Routine dailyAdsChecking();

    void subscribeToGame();
    void OnInspetorBuilding(const BuildingData& data, const BuildingProfile& profile, bool redirectToUpgrade,
                            ManufactureType manufactureType);
    void offerBuilding(const BuildingData& data);
    void openSpecialBuilding(BuildingType building, ManufactureType manufactureType);
    void onVehicleDrawn(const VehicleProfile& profile, VehicleDrawSource source, const VehicleDrawProfile* drawProfile);
    bool sendDrawResultEvent();
    void onFragObtained(const std::string& id, int amount, const FragPurchase& fragPurchase);
    void onPurchaseSuccess(const InAppPurchaseInfo& info);
    void showPurchasedCurrency(CurrencyType type, int amount);
    void onPuchaseFail();
    void onPurchaseCancel() { onPuchaseFail(); }
    void onRewardsClaimed(bool ad, CurrencyAmount currencyAmount, ProductType productType, int productAmount);
    void onClaimedLevelUnlocks(const LevelUnlock& unlock);
    void onMissionRewardsClaimed(int exp, const std::vector<CurrencyAmount>& currencies);
    void onlevelupOpen(bool open);
    void onUIOpen(bool open);
    void onRedirect(MapType map, BuildingType building, bool redirectToUpgrade, ManufactureType manufactureType);
    void onDriverPageVehicleComplete() { updateDrivers(); }
    void onTutorialNeedPinned(const TutorialProfile& profile);
    void onTutorialStepUIStarted(int step);
    void giveTesterGift(const char* thanks, int diamonds, engine::Action next);

    Hud* ownHud = nullptr;
    SceneState _currentState = SceneState::None;
    DisplayIndicatorMode _currentDisplayIndicator = DisplayIndicatorMode::Normal;
    engine::Action pinnedHintAction;
    bool _isClaimingRewards = false; // a reward is still on its way to the counters
    bool _isShowingPlayerLevelInfo = false;
    bool _needUpdateDriverStatus = false;
    int shownCountdown = -1;
    int earlyBirdGift = 1000, supportGift = 400;
};

} // namespace haulton
