/*
 * Lets the tutorial data drive the game's pages by name. Each name in the table leads to a
 * function that takes the step; checkTutorialData uses isTutorialHook to refuse unknown names, and
 * fireTutorialEvents runs a step's list in order. The small templates turn a page's method into
 * such a function at compile time, and differ in when they hold back: if the page is not in the
 * scene, or if the step's place is already on stage.
 */
#include "tutorial/views/tutorial_hooks.h"

#include "economy/views/factory_page_ui_controller.h"
#include "engine/base/lists.h"
#include "features/views/shop_ui_controller.h"
#include "missions/views/event_mission_popup_info.h"
#include "missions/views/mission_page_ui_controller.h"
#include "tutorial/views/tutorial_target.h"
#include "ui/popup_ui_controller.h"
#include "ui/ui_controller.h"
#include "vehicles/views/vehicle_popup_info_controller.h"
#include "vehicles/views/vehicles_page_ui_controller.h"
#include "world/buildings_controller.h"
#include "world/views/map_page_ui_controller.h"
#include "world/views/popup_buy_new_building_controller.h"

namespace haulton {
namespace {

using Step = const TutorialProfile&;
using Shell = UIController;
using BuildingPage = MissionPageUIController;
using Factory = FactoryPageUIController;
using Shop = ShopUIController;

// Only the type of the argument is used: the class is deduced from it, and its singleton is
// returned, which may be null. A method that takes arguments or returns something does not fit and
// will not compile.
template <class Owner> Owner* ownerOf(void (Owner::*)()) {
    return Owner::Instance;
}

// A page that is not in the scene has nothing to do.
template <auto Method> void call(Step) {
    // Method is a template argument, so each instantiation is a plain function that fits into the
    // table without storing anything.
    if (auto* owner = ownerOf(Method)) (owner->*Method)();
}

// A step opens its own page, so that it can be resumed after a restart; mostly the page is there already.
template <auto Method> void open(Step step) {
    if (!isOnStage(step)) call<Method>(step);
}

// ToUpgrade is a template parameter because a table entry can carry no argument of its own.
// openBuilding<true> leads to the upgrades, openBuilding<false> to the building's page.
template <bool ToUpgrade> void openBuilding(Step step) {
    if (!isOnStage(step)) Shell::Instance->redirectToBuilding(MapType::Map1, step.building, ToUpgrade);
}

// The game may have been quit just after the upgrade, and its diamonds are given once.
void upgradeOnce(Step step) {
    // Level 1 means that the upgrade has not happened yet. If the step is resumed with the
    // building at level 2, the hook does nothing, and the step can still go on.
    if (BuildingsController::Instance->getBuildingData(MapType::Map1, step.building)->lv == 1)
        BuildingPage::Instance->tutorial_upgrade();
}

// The pointer is a plain one, so the table can be constexpr. A lambda fits as long as it captures
// nothing.
struct Hook {
    std::string_view name;
    void (*run)(Step);
};

// The names are what the data files contain, so renaming one here means changing the data too. Use
// open for a page that a resumed step may have to bring up again, and call for an action that has
// to happen each time. An entry that needs step.building takes a lambda or a function of its own,
// since call and open pass nothing of the step on to the method.
constexpr Hook Hooks[] = {
    {"tutorial_backtoMenu", call<&Shell::tutorial_backtoMenu>},
    {"tutorial_showBuilding", [](Step step) { Shell::Instance->tutorial_showBuilding(step.building); }},
    {"tutorial_visitBuilding", [](Step step) { Shell::Instance->redirectToBuilding(MapType::Map1, step.building); }},
    {"tutorial_openBuilding", openBuilding<false>},
    {"tutorial_openUpgrades", openBuilding<true>},
    {"tutorial_openCowAbattoir", open<&Shell::tutorial_openCowAbattoir>},
    {"text1", open<&Shell::text1>},
    {"tutorial_openResidence1", open<&Shell::tutorial_openResidence1>},
    {"tutorial_openTax", open<&Shell::tutorial_openTax>},
    {"tutorial_openWarehouse", open<&Shell::tutorial_openWarehouse>},
    {"tutorial_openTrainStation", open<&Shell::tutorial_openTrainStation>},
    {"tutorial_openBeefShop", call<&Shell::tutorial_openBeefShop>},
    {"tutorial_openMissionList", call<&Shell::toMissionListing>},
    {"tutorial_buyBuilding", call<&Shell::tutorial_buyBuilding>},
    {"tutorial_clickedBuy", call<&PopupBuyNewBuildingController::tutorial_clickedBuy>},
    {"tutorial_addKeys", call<&Shell::tutorial_addKeys>},

    {"tutorial_dispatchTutorialVehicle", call<&BuildingPage::tutorial_dispatchTutorialVehicle>},
    {"tutorial_instantFinishRssQuitely", call<&BuildingPage::tutorial_instantFinishRssQuitely>},
    {"tutorial_collectTutorialVehicle", call<&BuildingPage::tutorial_collectTutorialVehicle>},
    {"tutorial_speedupTutorialVehicle", call<&BuildingPage::tutorial_speedupTutorialVehicle>},
    {"tutorial_finishCattleShed", call<&BuildingPage::tutorial_finishCattleShed>},
    {"tutorial_claimReward", call<&BuildingPage::tutorial_claimReward>},
    {"tutorial_upgradePage", call<&BuildingPage::tutorial_upgradePage>},
    {"tutorial_upgrade", upgradeOnce},

    {"tutorial_toShopVehicle", call<&Shell::tutorial_toShopVehicle>},
    {"tutorial_toShopFrag", call<&Shell::tutorial_toShopFrag>},
    {"tutorial_shopVehiclePage", call<&Shop::tutorial_shopVehiclePage>},
    {"tutorial_giftKey", call<&Shop::tutorial_giftKey>},
    {"tutorial_freeVehicle1", call<&Shop::tutorial_freeVehicle1>},
    {"tutorial_shopFragPage", call<&Shop::tutorial_shopFragPage>},
    {"tutorial_freeFrag", call<&Shop::tutorial_freeFrag>},
    {"tutorial_close", call<&Shop::tutorial_close>},

    {"tutorial_giftIngredients", call<&Factory::tutorial_giftIngredients>},
    {"tutorial_startManufactureFrozenSteak", call<&Factory::tutorial_startManufactureFrozenSteak>},
    {"tutorial_harvestProduct", call<&Factory::tutorial_harvestProduct>},

    {"tutorial_openVehiclePage", call<&Shell::tutorial_openVehiclePage>},
    {"tutorial_openVehicleInfo", open<&VehiclesPageUIController::tutorial_openVehicleInfo>},
    {"tutorial_closePage", call<&VehiclePopupInfoController::tutorial_closePage>},
    {"tutorial_closeVehiclePage", call<&VehiclesPageUIController::tutorial_closeVehiclePage>},

    {"tutorial_clickedStart", call<&EventMissionPopupInfo::tutorial_clickedStart>},
    {"tutorial_toKansas", call<&MapPageUIController::tutorial_toKansas>},
    {"tutorial_closeTrainStation", [](Step) { EventMissionPopupInfo::Instance->closePopup(); }},
    {"tutorial_openDailyAds", call<&PopupUIController::showPopupDailyAdsMission>},
};

} // namespace

// Answers from the table that fireTutorialEvents uses, so a name accepted here is sure to have
// something to run.
bool isTutorialHook(std::string_view name) {
    return engine::findBy(Hooks, &Hook::name, name) != nullptr;
}

void fireTutorialEvents(const TutorialProfile::Events& events, const TutorialProfile& step) {
    // The hooks run one after another within this call, so a hook that opens a page belongs before
    // one that acts on it. The result of the lookup is used directly, which relies on the rows
    // having passed checkTutorialData.
    for (const std::string& name : events) engine::findBy(Hooks, &Hook::name, name)->run(step);
}

} // namespace haulton
