/*
 * Checks the marks that float over buildings: which state each shows, what a tap on it does and
 * when it appears or goes. Most tests bring the economy into a known state through the
 * controllers, let time or frames pass, then read the StateBuildingDisplay of a building or the
 * targets on screen. Where a test writes straight into game data, it calls setBtn or waits before
 * it reads, because such a write tells the display nothing.
 */
#include "world/city_test.h"

#include "economy/manufacture_controller.h"
#include "economy/products_controller.h"
#include "engine/widgets/gauges.h"
#include "engine/world3d/mesh_renderer.h"
#include "engine/world3d/particle_system.h"
#include "vehicles/vehicles_controller.h"
#include "world/views/build_building_indicator.h"
#include "world/views/building_upgrade_set.h"
#include "world/views/state_building_display.h"
#include "world/views/unlock_new_manufacture_indicator.h"

namespace haulton {
namespace {

using State = StateBuildingType;

class Indicators : public CityTest {
protected:
    static ProductsController& products() { return *ProductsController::Instance; }
    // Needs a building that has been unlocked: a hidden one, like the Bakery at the start, has no
    // stateDisplay to ask.
    static State stateOf(BuildingType type) { return building(type).stateDisplay->currentState(); }
    static engine::Node& part(BuildingType type, std::string_view name) {
        return *building(type).stateDisplay->node().findNode(name);
    }
    static std::string modelOf(BuildingType type) {
        return building(type).node().getInChildren<engine::MeshRenderer>()->model();
    }
    // The reference leads to the live mission, so writing to it changes the game. Fetch it again
    // after startAfresh.
    static BuildingMissionData& firstMission() { return *missions().getBuildingMissions(Map1).front(); }
    // Takes the front of the list unchecked, so at least one truck must be free for the product.
    static std::string idleTruckFor(ProductType product) {
        return VehiclesController::Instance->getSubVehiclesFor(product, false, false).front()->subID;
    }
    // Pays in exactly the price first, so the purchase doesn't depend on what the player already
    // owns.
    static void buy(BuildingType type) {
        hub().addCurrency(city().getCurrencyToBuy(Map1, type), CurrencyType::Coin);
        city().buyBuilding(Map1, type);
    }
};

TEST_F(Indicators, ABuildingIsHiddenThenASiteThenBuilt) {
    EXPECT_FALSE(building(Bakery).node().isActive());
    EXPECT_FALSE(building(Bakery).stateDisplay);

    city().unlockBuilding({Bakery, Map1, 0});
    lookAt(Bakery);
    const auto& sparkle = *building(Bakery).node().findNode("vfx_build")->get<engine::ParticleSystem>();
    const std::string site = modelOf(Bakery);
    EXPECT_TRUE(sparkle.isPlaying());
    EXPECT_TRUE(canTap("indicator_b_Map1_Bakery"));
    // The first toggle still leaves the marks shown, the second hides them and the third brings
    // them back. The sparkle and the tap target must follow together at each step.
    for (const bool shown : {true, false, true}) {
        shell().toggleIndicator();
        EXPECT_EQ(sparkle.isPlaying(), shown);
        EXPECT_EQ(canTap("indicator_b_Map1_Bakery"), shown);
    }

    buy(Bakery);
    EXPECT_NE(modelOf(Bakery), site);
    EXPECT_FALSE(sparkle.isPlaying());
    EXPECT_FALSE(building(Bakery).buildBuildingIndicator->node().findNode("img_build")->isActive());
}

TEST_F(Indicators, ATapOpensTheBuildingUnlessThePointerMovedMoreThanTenPixels) {
    // The drag of 11 pixels has to come first: nothing closes the popup that the one of 9 pixels
    // opens, and it would make the other case fail.
    for (const auto& [pixels, opens] : {std::pair{11.f, false}, {9.f, true}}) {
        lookAt(EggFarm);
        const engine::Vec2 at = driver::Sight::take().find("indicator_b_Map1_EggFarm")->tapPoint;
        hand.drag(at, at + engine::Vec2(pixels, 0));
        wait(1);
        EXPECT_EQ(!driver::Sight::take().popups.empty(), opens) << pixels;
    }
}

TEST_F(Indicators, AMissionCountsWhatIsOnItsWayAndIsClaimedByATapOnBubbleOrBuilding) {
    BuildingMissionData& mission = firstMission();
    mission.inputType = ProductType::Wheat;
    mission.inputAmount = 30;
    mission.inputCollected = 10;
    // Adds the difference, which may be negative, so the stock is exactly 2 whatever it was. With
    // the 10 already collected, sending those 2 off gives the 12 of "12/30" before the truck
    // arrives.
    products().addProductsOwned(ProductType::Wheat, 2 - products().getProductsOwned(ProductType::Wheat));
    ASSERT_TRUE(VehiclesController::Instance->assignMission(idleTruckFor(ProductType::Wheat), mission));
    lookAt(mission.bulidingType);
    EXPECT_TRUE(driver::Sight::take().showsText("12/30"));
    EXPECT_TRUE(part(mission.bulidingType, "go_running").isActive());

    // The first prefix names the bubble and the second the building itself, as in
    // indicator_b_Map1_EggFarm and b_Map1_EggFarm. A claim uses the mission up, so each pass
    // begins a new game and asks again which building has the first mission.
    for (const char* prefix : {"indicator_b_Map1_", "b_Map1_"}) {
        startAfresh();
        wait(1);
        const BuildingType type = firstMission().bulidingType;
        missions().fulfillMission(Map1, type);
        // The mission is fulfilled before the restart, so the claim has to outlast it.
        restart();
        lookAt(type);
        EXPECT_EQ(stateOf(type), State::Normal_Mission_claim);
        hand.tap(prefix + engine::enumName(type));
        frames(2);
        EXPECT_FALSE(missions().isWorkingMissionDone(Map1, type)) << prefix;
        // The tap must only claim: the game stays in Navigation instead of going into the
        // building.
        EXPECT_EQ(hub().state(), GameState::Navigation);
    }
}

TEST_F(Indicators, TheUpgradeBarsAndMarkFollowTheStock) {
    hub().addExp(hub().getLvExp(6), false);
    for (const BuildingType farm : {EggFarm, MilkFarm, SugarFarm}) buy(farm);
    // The kind of currency is read from the price of the upgrade, so this holds whichever one the
    // data asks for.
    hub().addCurrency(9999, city().getCurrencyToUpgrade(Map1, WheatFarm)->type);
    shell().toggleIndicator();
    ASSERT_EQ(stateOf(WheatFarm), State::Upgrade_Info);
    const auto bars = building(WheatFarm).stateDisplay->node().getAllInChildren<IndicatorUpgradeSet>();
    ASSERT_EQ(bars.size(), 4u);

    // One known requirement replaces those from the data, and setBtn makes the display read it.
    // With none in stock before, 1 milk of 4 fills the first bar to 0.25. No setBtn follows the
    // milk, so the bar has to follow the stock by itself.
    city().getBuildingData(Map1, WheatFarm)->upgradeReqs = {{ProductType::Milk, 4}};
    building(WheatFarm).stateDisplay->setBtn();
    products().addProductsOwned(ProductType::Milk, 1);
    EXPECT_FLOAT_EQ(bars[0]->node().getInChildren<ui::ProgressBar>()->getValue(), 0.25f);

    // With the toggle above these make three, which is one full round: from the normal marks to
    // the upgrade bars, then to nothing, then back to the normal marks.
    shell().toggleIndicator();
    shell().toggleIndicator();
    EXPECT_EQ(stateOf(WheatFarm), State::Normal_Resource);
    EXPECT_FALSE(part(WheatFarm, "go_upgradeIcon").isActive());
    // This makes 4 milk of 4. The money was there already, so the stock alone was holding the mark
    // back.
    products().addProductsOwned(ProductType::Milk, 3);
    wait(1);
    EXPECT_TRUE(part(WheatFarm, "go_upgradeIcon").isActive());
}

TEST_F(Indicators, EachStateShowsItsMarksItsBarAndItsLabel) {
    struct Seen {
        bool icon, bar, idle, running, upgradeMark;
        float filled;
        std::string label;
        // Compares filled exactly, without a tolerance, which suits bars that are expected to be
        // either empty at 0 or full at 1.
        bool operator==(const Seen&) const = default;
    };
    // Fills Seen by position, so the order here must stay that of its fields. The label is
    // compared by its key, not by the text on screen.
    const auto seen = [](BuildingType type) {
        const auto& bar = *building(type).stateDisplay->node().findNode("progress_mission")->get<ui::ProgressBar>();
        return Seen{part(type, "img_product").isActive(),
                    bar.node().isActive(),
                    part(type, "go_rss").isActive(),
                    part(type, "go_running").isActive(),
                    part(type, "go_upgradeIcon").isActive(),
                    bar.getValue(),
                    bar.label->getKey()};
    };
    hub().addExp(hub().getLvExp(6), false);
    for (const BuildingType farm : {EggFarm, MilkFarm, SugarFarm, TaxOffice}) buy(farm);
    const ProductType wheat = products().getProductProfile(WheatFarm, Map1)->type;
    const ProductType tax = products().getProductProfile(TaxOffice, Map1)->type;
    // Sends a truck for the tax before anything is read, which is why the TaxOffice is expected
    // with running set and idle clear.
    ASSERT_TRUE(VehiclesController::Instance->collectResources(idleTruckFor(tax), TaxOffice));

    // A home whose mission is over and whose upgrade the player can pay for.
    const BuildingType home = firstMission().bulidingType;
    // A mission would take the place of the upgrade state. With none, and 1 wheat in stock for the
    // 1 required, the home has only its upgrade to show.
    firstMission().missionType = BuildingMissionType::None;
    hub().addCurrency(9999, city().getCurrencyToUpgrade(Map1, home)->type);
    city().getBuildingData(Map1, home)->upgradeReqs = {{wheat, 1}};
    products().addProductsOwned(wheat, 1);
    wait(1);
    // The mission and the requirements were changed behind the displays, so each has to work out
    // its state again.
    for (const BuildingType type : {WheatFarm, TaxOffice, home}) building(type).stateDisplay->setBtn();

    ASSERT_EQ(stateOf(home), State::Normal_UpgradeOnly);
    EXPECT_EQ(seen(home), (Seen{false, true, false, false, true, 0, "upgrade"}));
    EXPECT_EQ(stateOf(TaxOffice), State::Normal_Tax);
    EXPECT_EQ(seen(TaxOffice), (Seen{true, true, false, true, false, 1, "tax"}));
    ASSERT_EQ(stateOf(WheatFarm), State::Normal_Resource);
    EXPECT_EQ(seen(WheatFarm), (Seen{true, true, true, false, false, 1, "Wheat"}));
    // Sending a truck swaps the idle mark for the running one and must leave the other five values
    // as they were.
    ASSERT_TRUE(VehiclesController::Instance->collectResources(idleTruckFor(wheat), WheatFarm));
    wait(1);
    EXPECT_EQ(seen(WheatFarm), (Seen{true, true, false, true, false, 1, "Wheat"}));
}

TEST_F(Indicators, TheWarehouseOpensWithARecipeAndShowsEachFinishedGoodOnce) {
    EXPECT_EQ(stateOf(Warehouse), State::None);
    auto& factory = *ManufactureController::Instance;
    // The Warehouse has no state until a recipe is unlocked; this call is what gives it one.
    factory.unlockManufacture(ProductType::Flour);
    products().addProductsOwned(ProductType::Wheat, 12);
    // Two batches of the same good are started, so that one indicator at the end proves that goods
    // are grouped by kind and not shown per batch.
    for (int i = 0; i < 2; ++i) ASSERT_TRUE(factory.manufacture(ProductType::Flour));
    for (int i = 0; i < 3; ++i) skip(3600);
    wait(2);
    EXPECT_EQ(stateOf(Warehouse), State::Normal_Special);
    EXPECT_EQ(building(Warehouse).stateDisplay->node().getAllInChildren<StateBuildingCompleteProductIndicator>().size(),
              1u);
    const auto& name = *part(Warehouse, "progress_mission_label").get<ui::Text>();
    EXPECT_EQ(name.getKey(), "Warehouse");
    EXPECT_FALSE(name.node().isActive()) << "the panel says it";

    UnlockNewManufactureIndicator& news = *building(Warehouse).unlockNewManufactureIndicator;
    // Raises the event by hand. The picture must be there after 1 and gone after 4 in all, so it
    // hides itself with no further call.
    BuildingUpgradeSet::OnUnlockedNewManufacture(ProductType::Flour);
    wait(1);
    EXPECT_TRUE(news.node().findNode("img_product")->isActive());
    wait(3);
    EXPECT_FALSE(news.node().findNode("img_product")->isActive());
    EXPECT_FALSE(building(WheatFarm).unlockNewManufactureIndicator);
}

TEST_F(Indicators, TheTaxShowsWhenItFallsDueWhileItIsCollectedAndOnlyWhenThereIsSome) {
    // Unlocked at level 1 the office counts as built, whereas the Bakery above came in at level 0
    // and stood as a site.
    city().unlockBuilding({TaxOffice, Map1, 1});
    const ProductType tax = products().getProductProfile(TaxOffice, Map1)->type;
    // Moves the next collection into the future, so at first there is nothing to tap.
    products().advanceCollectionTime(tax);
    lookAt(TaxOffice);
    EXPECT_FALSE(canTap("indicator_b_Map1_TaxOffice"));
    // Skips just the time that is left until the tax falls due, plus 2 seconds so that the display
    // has passed the moment.
    skip((products().getNextCollectionTime(tax) - engine::now()).totalSeconds() + 2);
    EXPECT_TRUE(canTap("indicator_b_Map1_TaxOffice"));

    ASSERT_TRUE(VehiclesController::Instance->collectResources(idleTruckFor(tax), TaxOffice));
    wait(1);
    EXPECT_TRUE(canTap("indicator_b_Map1_TaxOffice"));
    EXPECT_TRUE(part(TaxOffice, "go_running").isActive());

    // A town without residents owes nothing.
    for (const BuildingData* home : city().residences())
        city().getBuildingData(home->mapType, home->bulidingType)->lv = 0;
    building(TaxOffice).stateDisplay->setBtn();
    EXPECT_FALSE(canTap("indicator_b_Map1_TaxOffice"));
}

TEST_F(Indicators, OneBackInItsPoolForgetsItsBuildingAndItsDelayedCalls) {
    city().unlockBuilding({TaxOffice, Map1, 1});
    products().advanceCollectionTime(products().getProductProfile(TaxOffice, Map1)->type);
    lookAt(TaxOffice);
    const engine::Handle<StateBuildingDisplay> held = building(TaxOffice).stateDisplay;
    // While the tax isn't due yet the display has a call of setBtn waiting. Without this check the
    // test could pass with nothing to cancel.
    ASSERT_TRUE(held->isCallPending(&StateBuildingDisplay::setBtn));

    maps().unlockMap(Map2);
    maps().loadMap(Map2);
    // A call left over would run on a display that no longer belongs to the TaxOffice, or that
    // already serves another building.
    EXPECT_FALSE(held->isCallPending(&StateBuildingDisplay::setBtn));
    EXPECT_EQ(held->buildingType, None);
    EXPECT_EQ(held->mapType, Common);
}

TEST_F(Indicators, TheyGoBackToTheirPoolsWithTheMapAndComeAgain) {
    const engine::Handle<StateBuildingDisplay> held = building(WheatFarm).stateDisplay;
    hub().addCurrency(1, CurrencyType::Coin);
    maps().unlockMap(Map2);
    maps().loadMap(Map2);
    EXPECT_FALSE(held->node().isActive());
    wait(1);
    // Target names contain their map, as in indicator_b_Map1_WheatFarm, so a name with Map1 in it
    // would be a mark or building left behind.
    for (const driver::Target& target : driver::Sight::take().targets)
        EXPECT_EQ(target.name.find("Map1"), std::string::npos) << target.name;

    maps().loadMap(Map1);
    lookAt(WheatFarm);
    EXPECT_TRUE(canTap("indicator_b_Map1_WheatFarm"));
}

} // namespace
} // namespace haulton
