/*
 * Plays the building page through its buttons, using named targets, visible text and open popups
 * as evidence, and compares these with the controllers' state. BuildingPage installs a scripted ad
 * network and offers helpers that open a building, send a truck and let it return; UpgradePanel
 * adds owned buildings and starts on the upgrade tab. Two clocks matter: skip moves game time so
 * that jobs end, while wait lets the interface catch up, so a skip is usually followed by a wait
 * before the screen is read. Many helpers return references into live game data, and changing
 * these sets up a case directly.
 */
#include "economy/products_controller.h"
#include "economy/storage_controller.h"
#include "missions/building_missions_controller.h"
#include "missions/views/mission_page_ui_controller.h"
#include "missions/views/popup_mission_completed.h"
#include "support/scripted_services.h"
#include "ui/shell_test.h"
#include "vehicles/drivers_controller.h"
#include "vehicles/vehicles_controller.h"
#include "world/buildings_controller.h"
#include "world/maps_controller.h"
#include "world/tax_controller.h"
#include "world/views/building_info_3d_controller.h"
#include "world/views/building_upgrade_set.h"

using namespace haulton;
using enum BuildingType;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr MapType Map1 = MapType::Map1;

class BuildingPage : public ShellTest {
protected:
    BuildingPage() {
        // The hook is set in the constructor so that it is in place before SetUp runs. Until it
        // has been called, ads is null.
        rig.options.prepare = [this](platform::Services& services) {
            ads = scripted::install<scripted::AdNetwork>(services.adNetwork);
        };
    }

    static MissionPageUIController& page() { return *MissionPageUIController::Instance; }
    static BuildingsController& buildings() { return *BuildingsController::Instance; }
    static BuildingMissionsController& missions() { return *BuildingMissionsController::Instance; }
    static ProductsController& products() { return *ProductsController::Instance; }
    static VehiclesController& vehicles() { return *VehiclesController::Instance; }
    static int levelOf(BuildingType building) { return buildings().getBuildingData(Map1, building)->lv; }

    static std::ptrdiff_t count(const std::string& button) {
        return std::ranges::count(sight().targets, button, &driver::Target::name);
    }
    // Drawn as disabled, yet still tapped for the answer.
    static bool refuses(const std::string& button) {
        // A missing button also gives false, so a negative answer alone does not prove that the
        // button is shown.
        const std::optional<driver::Target> target = sight().find(button);
        return target && target->enabled && target->refusing;
    }
    static void setDiamonds(int diamonds) { hub().addCurrency(diamonds - hub().diamonds(), CurrencyType::Diamond); }
    static void own(std::initializer_list<BuildingType> types) {
        for (const BuildingType building : types) buildings().unlockBuilding({building, Map1, 1});
    }
    static void fillWarehouse(int roomLeft) {
        // Only whole eggs are added, so more room than asked for can remain when an egg takes more
        // than one unit.
        const int room = StorageController::Instance->getAvailableStorage() - roomLeft;
        products().addProductsOwned(ProductType::Egg, room / products().getStorageNeeded(ProductType::Egg, 1));
    }
    static BuildingMissionData& askForWheat(int amount) {
        // This is the running mission itself, not a copy. Fields not set here, such as
        // inputCollected, keep their values.
        BuildingMissionData& mission = *missions().getMissionData(Map1, Residence1);
        mission.inputType = ProductType::Wheat;
        mission.inputAmount = amount;
        return mission;
    }

    void open(BuildingType building, bool upgrade = false) {
        page().closeMissionPage();
        shell().redirectToBuilding(Map1, building, upgrade);
        wait(0.6);
    }
    // A row shows its Send button once it is tapped, and a busy truck's row takes no tap.
    void send() {
        // The loop stops at the first row that offers the button, so a button already open is used
        // as it is. If no row offers one, the tap below has nothing to hit.
        for (int row = 0; count("btn_dispatch") == 0 && row < count("btn_vehicle"); ++row) tap("btn_vehicle", row);
        tap("btn_dispatch");
    }
    void sendAndWait() {
        send();
        skip(3600);
        wait(0.6);
    }

    scripted::AdNetwork* ads = nullptr;
};

TEST_F(BuildingPage, ItDoesNotOutstayItsMap) {
    open(WheatFarm);
    send();
    MapsController::Instance->unlockMap(MapType::Map3);
    hub().loadMap(MapType::Map3);
    wait(2);
    // The truck sent from the first map ends its trip now, and that must not bring the page back
    // over the other map.
    skip(3600);
    wait(1);
    EXPECT_EQ(sight().state, "Game");
}

TEST_F(BuildingPage, SendShowsOnlyOnTheOneRowThatWasTapped) {
    open(WheatFarm);
    EXPECT_EQ(count("btn_dispatch"), 0);
    hand.tap("btn_vehicle", 0);
    ASSERT_EQ(count("btn_dispatch"), 1);
    const float first = sight().find("btn_dispatch")->tapPoint.y;
    hand.tap("btn_vehicle", 1);
    ASSERT_EQ(count("btn_dispatch"), 1);
    // A larger y means a lower row, so this shows that the button moved with the tap instead of
    // staying on the first row.
    EXPECT_GT(sight().find("btn_dispatch")->tapPoint.y, first);
    hand.tap("btn_vehicle", 1);
    EXPECT_EQ(count("btn_dispatch"), 0);
}

TEST_F(BuildingPage, ADoubleTapOnSendSpendsNoDiamonds) {
    open(WheatFarm);
    const int diamonds = hub().diamonds();
    tap("btn_vehicle");
    // The point is kept because the second tap must land on the same spot, whatever button the row
    // shows by then. A speed-up there would cost a diamond.
    const engine::Vec2 send = sight().find("btn_dispatch")->tapPoint;
    hand.tapAt(send);
    hand.tapAt(send);
    EXPECT_EQ(hub().diamonds(), diamonds);
    wait(0.5);
    tap("btn_speedup");
    EXPECT_EQ(hub().diamonds(), diamonds - 1);
    EXPECT_EQ(count("btn_unload"), 1);
}

TEST_F(BuildingPage, AHurryThatCannotBePaidLooksRefusedAndStillOffersTheShop) {
    open(WheatFarm);
    send();
    setDiamonds(0);
    wait(Animation);
    EXPECT_TRUE(refuses("btn_speedup"));
    tap("btn_speedup");
    EXPECT_THAT(sight().popups, ElementsAre("uiPopup_currency_doubleBtn"));
    tap("btn_close");
    // The page is not reopened, so the button has to follow the wallet while it is on screen.
    setDiamonds(5);
    wait(Animation);
    EXPECT_FALSE(refuses("btn_speedup"));
}

TEST_F(BuildingPage, ProgressCountsWhatIsOnItsWay) {
    askForWheat(30).inputCollected = 12;
    open(Residence1);
    tap("btn_vehicle");
    EXPECT_THAT(sight().popups, ElementsAre("uiPopup_redirectProduct")) << "there is no wheat";
    tap("btn_close");

    products().addProductsOwned(ProductType::Wheat, 3);
    open(Residence1);
    send();
    // The 12 already collected and the 3 on the truck make 15, although nothing new has arrived
    // yet.
    EXPECT_TRUE(sight().showsText("15/30"));
    EXPECT_EQ(textOf("tmp_drivers"), fmt::format("1/{0}", DriversController::Instance->getOwnedDrivers()));
}

TEST_F(BuildingPage, ARowShowsWhatATripWouldBringAndItsUnloadButtonWhatCameBack) {
    askForWheat(30);
    products().addProductsOwned(ProductType::Wheat, 3);
    open(Residence1);
    send();
    EXPECT_THAT(textsOf("tmp_cap"), testing::Each("Carries 0")) << "the truck took all three; none is left to send";

    // Room for 3 lets the returning truck unload only part of its load. Its button must then show
    // the rest, while the capacity text goes back to what it said before the trip.
    fillWarehouse(3);
    open(WheatFarm);
    const std::string carries = textsOf("tmp_cap").at(0);
    sendAndWait();
    const int load = vehicles().getWaitForCompleteJobs(VehicleJobType::None).at(0)->deliveryAmount;
    tap("btn_unload");
    EXPECT_EQ(textsOf("tmp_cap").at(0), carries);
    EXPECT_EQ(textOf("tmp_btn_unload"), fmt::format("Unload {0}", load - 3));
}

TEST_F(BuildingPage, ATapOnTheCityBesideItClaimsNothingBehindItsBack) {
    BuildingMissionData& mission = askForWheat(3);
    products().addProductsOwned(ProductType::Wheat, 3);
    open(Residence1);
    sendAndWait();
    ASSERT_TRUE(missions().isWorkingMissionDone(mission));
    // This taps the building in the city, not the page. The finished mission must stay unclaimed
    // until the claim button is used.
    tap("b_Map1_Residence1");
    EXPECT_TRUE(missions().isWorkingMissionDone(mission));
    EXPECT_THAT(sight().popups, IsEmpty());
    tap("btn_claim");
    EXPECT_THAT(sight().popups, ElementsAre("uiPopup_missionCompleted"));
}

TEST_F(BuildingPage, AReusedRowShowsNoButtonOfItsLastJob) {
    open(WheatFarm);
    sendAndWait();
    ASSERT_EQ(count("btn_unload"), 1);
    // The rows last showed a farm job waiting to be unloaded, and none of that may carry over to
    // this building.
    open(Residence1);
    for (const char* button : {"btn_unload", "btn_speedup", "btn_dispatch"}) EXPECT_EQ(count(button), 0) << button;
}

TEST_F(BuildingPage, TrucksCanBeSentAfterTheClockWasPutBack) {
    open(WheatFarm);
    send();
    // The clock is now an hour behind the first truck's departure. That job must still count as
    // working, and it must not block a second one.
    restart(-3600);
    open(WheatFarm);
    send();
    EXPECT_EQ(vehicles().getNumWorkingSubVehicles(), 2);
}

TEST_F(BuildingPage, LessRoomThanOneItemTakesCountsAsFull) {
    for (ProductProfile& product : data.table<ProductProfile>())
        if (product.type == ProductType::Wheat) product.storageRatio = 2;
    restart();
    // Each wheat takes 2 units, so one fits into 3 and leaves 1. The second unload finds less room
    // than an item needs and must report a full warehouse.
    fillWarehouse(3);
    open(WheatFarm);
    sendAndWait();
    tap("btn_unload");
    EXPECT_EQ(products().getProductsOwned(ProductType::Wheat), 1);
    tap("btn_unload");
    EXPECT_THAT(sight().popups, ElementsAre("uiPopup_storageRedirect"));
}

TEST_F(BuildingPage, TaxNeedsNoRoomAndIsOfferedAgainWhenDue) {
    own({TaxOffice});
    fillWarehouse(0);
    // This is worked out before the trip, because the sum has to use the coins held before the tax
    // is paid in.
    const int expected = hub().coins() + TaxController::Instance->computeTax(Map1);
    open(TaxOffice, true);
    EXPECT_EQ(count("btn_upgradeTab"), 0);
    send();
    wait(Animation);
    tap("btn_speedup");
    tap("btn_unload");
    EXPECT_EQ(hub().coins(), expected);
    EXPECT_EQ(page().state(), MissionPageState::CollectTax_Waiting);
    EXPECT_THAT(textOf("tmp_tax"), testing::StartsWith("Next In: "));
    skip(86400);
    tap("btn_vehicle");
    EXPECT_EQ(count("btn_dispatch"), 1);
}

TEST_F(BuildingPage, TheRedirectButtonGoesWhereItsWordingSays) {
    own({TaxOffice});
    open(WheatFarm);
    while (DriversController::Instance->hasAnyAvailableDrivers()) send();
    open(TaxOffice);
    EXPECT_EQ(textOf("tmp_btn_redirect"), "Hire drivers");
    tap("btn_redirect");
    EXPECT_EQ(sight().state, "Shop");

    // The drivers were all sent out above and no time was skipped since, so the missing house
    // takes precedence over the missing drivers in the wording.
    for (const BuildingType house : {Residence1, Residence2}) buildings().getBuildingData(Map1, house)->lv = 0;
    open(TaxOffice);
    EXPECT_EQ(textOf("tmp_btn_redirect"), "Build a house");
    tap("btn_redirect");
    EXPECT_THAT(sight().popups, ElementsAre("popup_buyNewBuilding"));
}

// A building is made to be seen from its front, and the stand shows it so for as long as the offer lasts.
TEST_F(BuildingPage, TheOfferShowsOneBuildingStandingStillUntilItCloses) {
    const engine::Node& stand = *BuildingInfo3DController::Instance->node().findNode("stand");
    popups().showPopupBuyNewBuilding(*buildings().getBuildingData(Map1, BeefShop), {});
    wait(Animation);
    ASSERT_EQ(stand.children().size(), 1u);
    // The rotation is sampled at intervals over 2.8 seconds, so that a slow turn would show as
    // well as a wrong starting angle.
    for (int second = 0; second < 4; ++second) {
        wait(0.7);
        EXPECT_EQ(stand.rotation, engine::Quat(1, 0, 0, 0));
    }
    EXPECT_EQ(stand.children().front()->rotation, engine::Quat(1, 0, 0, 0));
    tap("btn_close");
    wait(Animation);
    EXPECT_TRUE(stand.children().empty());
}

TEST_F(BuildingPage, TheRerollComesBackHoweverItsAdEnds) {
    own({EggFarm});
    // The unusual amount serves as a marker: it survives an ad that was closed early and is gone
    // once a new mission has been rolled.
    askForWheat(999);
    open(Residence1);
    tap("btn_reroll");
    ads->OnRewardedVideoClosed();
    wait(2);
    if (!sight().popups.empty()) tap("btn_close");
    EXPECT_TRUE(sight().showsText("0/999"));

    tap("btn_reroll");
    ads->finishRewardedVideo();
    wait(2);
    EXPECT_NE(missions().getMissionData(Map1, Residence1)->inputAmount, 999);
    EXPECT_EQ(count("btn_reroll"), 1);
}

TEST_F(BuildingPage, ALargeFleetGetsItsRowsWhileScrolling) {
    for (int extra = 0; extra < 40; ++extra) vehicles().addVehicle("truck_pickup");
    open(WheatFarm);
    // Progress bars stand for rows here. Fewer than half the trucks have one at first, and the
    // swipes must bring in the rest.
    const auto rows = [] { return page().node().getAllInChildren<ui::ProgressBar>().size(); };
    const std::size_t trucks = vehicles().getSubVehiclesFor(ProductType::Wheat, false, true).size();
    EXPECT_LT(rows(), trucks / 2);
    for (int swipe = 0; swipe < 30; ++swipe) hand.drag({900, 660}, {900, 340});
    EXPECT_GE(rows(), trucks);
}

TEST_F(BuildingPage, AListingRowTurnsToClaimOnlyForItsOwnMission) {
    tap("btn_missionList");
    // This is a copy, so changing its map and its done flag leaves the running mission alone. The
    // event is then raised by hand, with only the building matching the listed row.
    BuildingMissionData elsewhere = askForWheat(1);
    elsewhere.mapType = MapType::Map2;
    elsewhere.workingStepDone = true;
    BuildingMissionsController::OnMissionReadyDone(elsewhere);
    EXPECT_EQ(count("btn_claim"), 0);

    products().addProductsOwned(ProductType::Wheat, 1);
    vehicles().assignMission(vehicles().getSubVehiclesFor(ProductType::Wheat, false, false)[0]->subID, askForWheat(1));
    skip(3600);
    wait(1);
    EXPECT_EQ(count("btn_claim"), 1);
}

TEST_F(BuildingPage, AnEmptyListingLeadsToTheButcherOnceItIsForSale) {
    frames(1);
    for (BuildingMissionData* mission : missions().getBuildingMissions(Map1))
        mission->missionType = BuildingMissionType::None;
    tap("btn_missionList");
    EXPECT_EQ(count("btn_redirect"), 0);
    tap("btn_close");

    // Level 0 makes the shop unlocked but not yet built, the state in which it can be bought.
    // Before that, the empty listing has nowhere to lead.
    buildings().unlockBuilding({BeefShop, Map1, 0});
    wait(1);
    tap("btn_missionList");
    tap("btn_redirect");
    wait(2);
    EXPECT_THAT(sight().popups, ElementsAre("popup_buyNewBuilding"));
}

TEST_F(BuildingPage, TheRewardsPopupClosesOnceWhateverItHolds) {
    int closed = 0;
    PopupMissionCompleted::OnMissionCompletedClose.subscribe(&listener, [&] { ++closed; });
    // With an amount of 0 there is nothing to pay out, yet the popup must still close and report
    // it once. The exchange below resets the counter for the next pass.
    for (const int amount : {0, 7}) {
        popups().showPopupMissionCompleted(amount, {{CurrencyType::Coin, amount}, {CurrencyType::Key, amount}});
        tap("btn_collect");
        wait(Flight);
        EXPECT_THAT(sight().popups, IsEmpty());
        EXPECT_EQ(std::exchange(closed, 0), 1);
    }
}

class UpgradePanel : public BuildingPage {
protected:
    void SetUp() override {
        // The base must be set up first, because owning and opening buildings goes through its
        // running game.
        BuildingPage::SetUp();
        own({EggFarm, MilkFarm, FlourFactory});
        open(FlourFactory, true);
    }
};

TEST_F(UpgradePanel, AShopsUpgradeIsPaidOnceAndAnnouncedAtTheWarehouse) {
    std::vector<ProductType> announced;
    BuildingUpgradeSet::OnUnlockedNewManufacture.subscribe(&listener,
                                                           [&](ProductType recipe) { announced.push_back(recipe); });
    const int expected = hub().diamonds() - buildings().getCurrencyToInstantUpgrade(Map1, FlourFactory);
    BuildingUpgradeSet& panel = *page().node().getInChildren<BuildingUpgradeSet>();
    // The handler is called directly, so the second call reaches it even if a result already
    // covers the button. The expected balance allows for one payment.
    panel.ui_clicked_instantFinish();
    panel.ui_clicked_instantFinish();
    EXPECT_EQ(hub().diamonds(), expected);
    tap("btn_close");
    wait(3);
    EXPECT_THAT(sight().popups, IsEmpty());
    EXPECT_THAT(announced, ElementsAre(ProductType::Flour));
}

TEST_F(UpgradePanel, ARefusedUpgradeShowsNoResultAndLeavesThePanelUsable) {
    bool& unlocked = buildings().getBuildingData(Map1, FlourFactory)->unlocked;
    const int diamonds = hub().diamonds();
    // Locking the building makes the upgrade fail for a reason other than the price, so neither
    // the diamonds nor the popups may change.
    unlocked = false;
    tap("btn_instantFinish");
    EXPECT_THAT(sight().popups, IsEmpty());
    EXPECT_EQ(hub().diamonds(), diamonds);

    unlocked = true;
    tap("btn_instantFinish");
    EXPECT_THAT(sight().popups, ElementsAre("uiPopup_buildingUpgraded"));
}

TEST_F(UpgradePanel, FinishingNowLooksRefusedWithoutTheDiamonds) {
    EXPECT_FALSE(refuses("btn_instantFinish"));
    setDiamonds(buildings().getCurrencyToInstantUpgrade(Map1, FlourFactory) - 1);
    // The page is opened again so that the button is drawn with the balance that is one diamond
    // short.
    open(FlourFactory, true);
    EXPECT_TRUE(refuses("btn_instantFinish"));
    tap("btn_instantFinish");
    EXPECT_EQ(levelOf(FlourFactory), 1);
    EXPECT_FALSE(sight().popups.empty()) << "it says why";
}

TEST_F(UpgradePanel, ItWorksAgainAfterAnAdThatFailedOrWasClosed) {
    // The requirements are copied before the ads, so the later comparison shows that neither the
    // closed ad nor the unavailable one replaced them.
    const auto goods = buildings().getUpgradeReqs(Map1, FlourFactory);
    tap("btn_refresh");
    ads->OnRewardedVideoClosed();
    wait(2);
    while (!sight().popups.empty()) tap("btn_close");

    ads->rewardedAvailable = false;
    tap("btn_refresh");
    ASSERT_FALSE(sight().popups.empty());
    while (!sight().popups.empty()) tap("btn_close");
    EXPECT_EQ(buildings().getUpgradeReqs(Map1, FlourFactory), goods);

    tap("btn_instantFinish");
    EXPECT_EQ(levelOf(FlourFactory), 2);
}

} // namespace
