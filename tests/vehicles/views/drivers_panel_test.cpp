/*
 * Plays the drivers panel through taps and checks its counter, the order of its rows, the price of
 * hurrying and what closes it. Several tests build on a wheat collection, which after a skip of
 * 3600 waits to be unloaded, and some add a delivery, still running when the screen is first read.
 * The collection has to start before that skip and the delivery after it, or the two would not
 * differ in state.
 */
#include "economy/products_controller.h"
#include "economy/storage_controller.h"
#include "missions/building_missions_controller.h"
#include "ui/shell_test.h"
#include "vehicles/vehicles_controller.h"
#include "vehicles/views/driver_progress_ui_controller.h"
#include "world/buildings_controller.h"

using namespace haulton;
using testing::ElementsAre;

namespace {

class DriversPanel : public ShellTest {
protected:
    static VehiclesController& vehicles() { return *VehiclesController::Instance; }
    static ProductsController& products() { return *ProductsController::Instance; }
    static bool isOpen() { return DriverProgressUIController::Instance->isOn(); }

    static std::string idleTruckFor(ProductType product) {
        return vehicles().getSubVehiclesFor(product, false, false).at(0)->subID;
    }
    static void collectWheat() {
        ASSERT_TRUE(vehicles().collectResources(idleTruckFor(ProductType::Wheat), BuildingType::WheatFarm));
    }
    // A failed ASSERT_TRUE returns from this helper alone, so the calling test would run on
    // without its delivery.
    static void deliverWheat() {
        BuildingMissionData& mission =
            *BuildingMissionsController::Instance->getMissionData(MapType::Map1, BuildingType::Residence1);
        mission.inputType = ProductType::Wheat;
        products().addProductsOwned(ProductType::Wheat, 1);
        ASSERT_TRUE(vehicles().assignMission(idleTruckFor(ProductType::Wheat), mission));
    }
};

TEST_F(DriversPanel, ItsButtonCountsADeliveryOffWhileALoadWaits) {
    collectWheat();
    skip(3600);
    deliverWheat();
    shell().updateDrivers();
    wait(0.6);
    ASSERT_THAT(textOf("tmp_drivers"), testing::StartsWith("2/"));
    skip(3600);
    // There is no second updateDrivers here: the label has to drop from 2 to 1 by itself once the
    // delivery ends, while the waiting load stays counted.
    wait(1);
    EXPECT_THAT(textOf("tmp_drivers"), testing::StartsWith("1/"));
}

TEST_F(DriversPanel, TheCityIsBlockedUntilPanelAndAllOverItAreGone) {
    tap("btn_drivers");
    popups().showPopupNotice("notice", "noAds");
    tap("btn_close");
    ASSERT_TRUE(isOpen());
    EXPECT_FALSE(hub().canInspect());
    tap("btn_cancel");
    EXPECT_TRUE(hub().canInspect());

    tap("btn_drivers");
    tap("btn_hire");
    EXPECT_FALSE(isOpen());
    EXPECT_FALSE(hub().canInspect()) << "the shop is open";
}

TEST_F(DriversPanel, FinishedJobsComeFirstAndAReusedRowKeepsNoButton) {
    collectWheat();
    skip(3600);
    deliverWheat();
    tap("btn_drivers");
    EXPECT_LT(sight().find("btn_unload")->tapPoint.y, sight().find("btn_speedup")->tapPoint.y);

    // The delivery moves up into the first row in its last second.
    clock.set(vehicles().getWorkingIncompleteJobs(false).at(0)->completeDate.addSeconds(-0.9));
    hand.tap("btn_unload");
    EXPECT_EQ(textsOf("tmp_building").size(), 1);
    // With 0.9 seconds left the delivery is unfinished, so the one remaining row must not keep the
    // button of the load that stood there before.
    EXPECT_FALSE(sight().find("btn_unload"));
    wait(1.5);
    EXPECT_TRUE(sight().showsText("Everyone is on a break"));
}

TEST_F(DriversPanel, HurryingCostsDiamondsAndTheLastUnloadingCloses) {
    collectWheat();
    // Adding the negated balance empties the purse, say 50 - 50 = 0; the single diamond added
    // later is then exactly what hurrying costs here.
    hub().addCurrency(-gameData().diamonds, CurrencyType::Diamond);
    tap("btn_drivers");
    tap("btn_speedup");
    EXPECT_THAT(sight().popups, ElementsAre("uiPopup_currency_doubleBtn"));
    tap("btn_close");

    hub().addCurrency(1, CurrencyType::Diamond);
    tap("btn_speedup");
    EXPECT_EQ(textOf("tmp_diamonds"), "0");
    tap("btn_unload");
    EXPECT_GT(products().getProductsOwned(ProductType::Wheat), 0);
    EXPECT_FALSE(isOpen());
}

TEST_F(DriversPanel, LessRoomThanOneItemTakesLeadsToTheStoragePage) {
    engine::findBy(data.table<ProductProfile>(), &ProductProfile::type, ProductType::Wheat)->storageRatio = 2;
    restart();
    collectWheat();
    // If 50 are free, 49 eggs go in; at one unit each they leave 1, less than the 2 that a wheat
    // now takes.
    products().addProductsOwned(ProductType::Egg, StorageController::Instance->getAvailableStorage() - 1);
    skip(3600);
    tap("btn_drivers");
    tap("btn_unload");
    tap("btn_go");
    EXPECT_EQ(shell().getCurrentState(), SceneState::Store);
    EXPECT_FALSE(isOpen());
}

} // namespace
