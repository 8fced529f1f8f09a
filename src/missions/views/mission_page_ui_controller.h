#pragma once

#include "economy/product_type.h"
#include "engine/scene/singleton.h"
#include "engine/widgets/builder.h"
#include "world/building_type.h"
#include "world/map_type.h"

namespace haulton {

class BuildingUpgradeSet;
class Counter;
class MissionPageVehicleBtn;
class MissionProgress;
class MissionRewards;
class ProductPicture;
struct BuildingData;
struct BuildingMissionData;
struct BuildingProfile;
struct ProductProfile;
struct SubVehicleData;

ENGINE_ENUM(MissionPageTab, Mission, Upgrade, None);

// Decides all that the Mission tab shows.
ENGINE_ENUM(MissionPageState, None, Mission_NotEnoughDriver, Mission_NotEnoughVehicle, Mission_ReadyComplete,
            Mission_GoingToComplete, Mission_OnGoing, Resource_NotEnoughDriver, Resource_NotEnoughVehicle,
            Resource_OnGoing, CollectTax_OnGoing, CollectTax_Waiting, CollectTax_NotEnoughDriver,
            CollectTax_NotEnoughVehicle);

// Why no truck can be sent. The first two stand below the trucks, the others in their place.
ENGINE_ENUM(MissionVehicleWordingState, None, Completed, HireMore, FullNoVehicle, FullHireMore, FullMissionDone, NoTax,
            FullNeedResidence);

// The page of a bought building. Its Mission tab shows what trucks do there (deliver, collect goods
// or collect tax) and the trucks that can do it; its Upgrade tab lists the upgrades still to come.
class MissionPageUIController : public engine::Singleton<MissionPageUIController> {
public:
    static constexpr auto IfDuplicated = engine::SecondCopy::warned("Duplicated mission page ui controller");

    static inline engine::Event<MapType, BuildingType> OnMissionPageOpenInfo;
    static inline engine::Event<> OnCancelSelectVehicle;

    void build(ui::Builder& b);
    // Fills the page; the shell shows it afterwards.
    void updateMissionPage(const BuildingData& data, const BuildingProfile& profile, bool redirectToUpgrade);
    // With the delay, the mission is presented as a new one.
    void refreshMissionPage(bool delayRerollChecking = false);
    MissionPageState state() const { return currentMissionPageState; }

    void closeMissionPage();
    // Then moves the camera to the warehouse, where the new recipe waits.
    void closeMissionPageByUpgradedBuilding(engine::Action afterPan);
    void redirectProduct(ProductType product);
    void redirectToShopDiamond(int cost);
    // Sends the picture of an unloaded good to its counter.
    void flyToStock(engine::Node& picture);

    void ui_clicked_missionTab() { switchTo(MissionPageTab::Mission); }
    void ui_clicked_upgradeTab() { switchTo(MissionPageTab::Upgrade); }
    void ui_clicked_cancelSelectVehicle() { OnCancelSelectVehicle(); }
    void ui_clicked_claim();
    void ui_clicked_rerollMission();
    void ui_clicked_redirect();
    void ui_clicked_redirectProduct();

    // What the tutorial's steps do for the player, on the first truck or the first upgrade.
    void tutorial_dispatchTutorialVehicle();
    void tutorial_collectTutorialVehicle();
    void tutorial_speedupTutorialVehicle();
    void tutorial_claimReward() { ui_clicked_claim(); }
    void tutorial_finishCattleShed();
    void tutorial_upgradePage() { switchTo(MissionPageTab::Upgrade); }
    void tutorial_upgrade();
    void tutorial_instantFinishRssQuitely();

private:
    static constexpr std::size_t RowsAtOnce = 12;

    void onCreate() override;
    void onStart() override;
    void update() override;

    // Layout
    void buildTopBar(ui::Builder& b);
    void buildTask(ui::Builder& b);
    void buildTaskDetails(ui::Builder& b);
    void buildTrucks(ui::Builder& b);
    void buildUpgrades(ui::Builder& b);

    // The building that is shown
    bool isTaxOffice() const;
    bool isRawResource() const;
    bool isSource() const { return isTaxOffice() || isRawResource(); }
    const ProductProfile& product() const;
    BuildingMissionData& mission() const;
    int speedupPercent() const;
    MissionPageState getState() const;

    // Tabs, top bar and upgrades
    void tabChecking(bool redirectToUpgrade);
    void updateTab(MissionPageTab tab) { currentMissionPageTab = tab; }
    void switchTo(MissionPageTab tab);
    void updateTabBtn();
    void updateTopBar();
    void updateOwnedProductType();
    void refreshUpgradeInfo(bool withAnimation);
    void updateUpgradeInfo(bool withAnimation);
    void updateUpgradeTitle();

    // The Mission tab
    bool showsMissionTab() const { return buildingData && currentMissionPageTab == MissionPageTab::Mission; }
    void refreshAfterArrivals() { refreshMissionPage(); }
    void claimSetChecking();
    void updateMissionProgressInfo(bool refreshedMission);
    void updateDriver();
    std::vector<SubVehicleData*> trucksToList() const;
    MissionVehicleWordingState chooseWording() const;
    void updateVehicleList();
    void updateWording();
    int secondsToTax() const;
    void updateTaxInfo();
    void updateTaxCountdown();
    void updateGoodsTypeInfo();
    void rerollMissionSetChecking();
    MissionPageVehicleBtn* firstRow() const;

    // Events and closing
    void onMissionReadyDone(const BuildingMissionData& record);
    void onMissionRefreshed(const BuildingMissionData& record, bool success);
    void onSubVehicleJobTimeReached();
    void closeMissionPageByClaimReward();
    void takeEvent_missionPageClose();
    void closedMissionPage();

    const BuildingData* buildingData = nullptr;
    const BuildingProfile* buildingProfile = nullptr;
    MissionPageTab currentMissionPageTab = MissionPageTab::None;
    std::vector<MissionPageTab> l_pageContainsTab;
    MissionPageState currentMissionPageState = MissionPageState::None;
    MissionVehicleWordingState vehicleWordingState = MissionVehicleWordingState::None;
    bool updateTime = false; // the tax countdown runs
    std::vector<SubVehicleData*> listedTrucks;
    // A large fleet gets its rows as the player scrolls towards them.
    std::size_t rowLimit = RowsAtOnce;

    ui::View* view = nullptr;
    ui::Text* localize_name = nullptr;
    ui::Tabs* tabs = nullptr;
    engine::Node* go_upgradeSetNotification = nullptr;
    ui::Amount *go_driver = nullptr, *go_population = nullptr, *go_spCurrency = nullptr;
    Counter* coins = nullptr;

    ui::Widget* go_missionSet = nullptr;
    engine::Node *rt_missionInfo = nullptr, *go_mission_rss = nullptr, *go_mission_tax = nullptr;
    ProductPicture* picture = nullptr;
    MissionProgress* progress = nullptr;
    MissionRewards* rt_rewards = nullptr;
    ui::Amount* go_productType = nullptr;
    ui::Text *localize_gt_productName = nullptr, *tmp_time = nullptr, *tmp_tax = nullptr;
    ui::Chip* go_speedUpTime = nullptr;
    ui::Button *uiBtn_rerollBtn = nullptr, *go_redirectBtn = nullptr;
    ui::ScrollView* t_scrollView = nullptr;
    ui::List<MissionPageVehicleBtn> list_missionVehicleBtn;
    engine::Node *go_vehicleWordingState = nullptr, *go_noVehicleShow = nullptr, *go_claimRewards = nullptr;
    ui::Text *localize_vehicleWordingState = nullptr, *localize_noVehicleShow = nullptr;
    ui::Image *img_vehicleWordingState = nullptr, *img_noVehicleShow = nullptr;
    engine::Node* go_claimRays = nullptr;

    engine::Node *go_upgradeSet = nullptr, *go_maxUpgrade = nullptr;
    ui::Text* localize_title = nullptr;
    ui::Amount *go_upgradeExtraPopulation = nullptr, *go_upgradeExtraSpeedup = nullptr;
    ui::ScrollView* t_upgradeScrollView = nullptr;
    ui::List<BuildingUpgradeSet> list_buildingUpgradeSet;
};

} // namespace haulton
