/*
 * Walks through the garage by taps: the page and its tabs, the vehicle popup, and from there
 * upgrading, dismantling, the product link and the scanner. The popup tests give the player units
 * of one truck type, open the first cell, and compare what the screen shows with what the
 * controllers hold. The browser and the remote configuration are replaced by scripted ones; after
 * a change of configuration its controller is initialised again before the popup is opened.
 */
#include "economy/fragment_controller.h"
#include "features/views/shop_ui_controller.h"
#include "platform/link_opener.h"
#include "services/remote_config_controller.h"
#include "support/scripted_services.h"
#include "ui/shell_test.h"
#include "vehicles/vehicle_draw_controller.h"
#include "vehicles/vehicles_controller.h"
#include "vehicles/views/vehicle_info_3d_controller.h"
#include "vehicles/views/vehicle_popup_info_controller.h"
#include "vehicles/views/vehicles_page_ui_controller.h"

namespace haulton {
namespace {

using Names = std::vector<std::string>;

// Takes the place of the browser: it keeps each address and reports success, so a test can count
// what would have been opened.
struct Browser : platform::LinkOpener {
    Names opened;

    bool openInBrowser(const std::string& url) override {
        opened.push_back(url);
        return true;
    }
};

class Garage : public ShellTest {
protected:
    // It has the largest load, and so the first cell.
    static constexpr auto Rig = "truck_goldenRig";

    static VehiclesController& fleet() { return *VehiclesController::Instance; }
    static auto& rigs() { return fleet().getVehicleData(Rig).subVehicleDatas; }
    // Counts active cells only, so a button that is in the tree but hidden does not pass for a
    // listed vehicle.
    static auto cellCount() {
        return std::ranges::count_if(
            VehiclesPageUIController::Instance->node().getAllInChildren<ui::Button>(),
            [](auto* cell) { return cell->node().isActive() && cell->node().name == "btn_vehicle"; });
    }

    // Leaves the popup of a rig open. No rig is owned at the start, so count is also the number
    // owned afterwards, and it must be at least 1 for the first cell to be a rig.
    void openFirstOfRigs(int count) {
        for (int added = 0; added < count; ++added) fleet().addVehicle(Rig);
        wait(1);
        tap("btn_garage");
        tap("btn_vehicle");
    }
};

TEST_F(Garage, ATabListsEveryUnitOfItsTypesHoweverMany) {
    // Taken before the vans are added, so the checks fit any starting fleet: with 3 vehicles at
    // first, the full list must show 103, the material tab at most 3 and the food tab at least
    // 100.
    const auto defaults = std::ssize(fleet().getOwnedSubVehicleData(SubVehicleDataSortMethod::None));
    for (int added = 0; added < 100; ++added) fleet().addVehicle("truck_bakeryVan");
    wait(1);
    tap("btn_garage");
    EXPECT_EQ(cellCount(), defaults + 100);
    tap("btn_tabMaterial");
    EXPECT_LE(cellCount(), defaults);
    tap("btn_tabFood");
    EXPECT_GE(cellCount(), 100);
    tap("btn_tabPassenger");
    EXPECT_EQ(cellCount(), 0);
    EXPECT_FALSE(sight().showsText("Still to be found"));
    EXPECT_EQ(sight().textFault(), std::nullopt);
}

TEST_F(Garage, AShortageLeadsToTheShopTabThatMendsIt) {
    for (const auto& [coins, tab] : {std::pair{0, ShopPageType::Coins}, {100000, ShopPageType::Fragment}}) {
        startAfresh();
        // Sets the balance by its distance from the target: with 500 coins and a target of 0 it
        // adds -500.
        hub().addCurrency(coins - hub().getCurrency(CurrencyType::Coin), CurrencyType::Coin);
        openFirstOfRigs(1);
        tap("btn_upgrade");
        tap("btn_confirm");
        EXPECT_EQ(rigs().front().lv, 1);
        EXPECT_EQ(sight().state, "Shop");
        EXPECT_EQ(sight().popups, Names{});
        EXPECT_EQ(ShopUIController::Instance->currentPageType, tab);
    }
}

TEST_F(Garage, DismantlingPaysAtOnceAndTheCounterWaitsForTheFlight) {
    openFirstOfRigs(2);
    // The refund is read while the truck still exists to be priced; it is compared with the
    // fragments after the sale.
    const FragmentAmount refund = fleet().getSellPrice(rigs().front().subID).back();
    const auto cells = cellCount();
    tap("btn_decompose");
    tap("btn_close");
    EXPECT_EQ(rigs().size(), 1u);
    EXPECT_EQ(cellCount(), cells - 1);
    EXPECT_EQ(FragmentController::Instance->getFrags(refund.ID), refund.amount);
    // The fragments are owned already, but the label stays at 0 until they are collected and their
    // flight has landed.
    EXPECT_EQ(textOf("tmp_fragSSR"), "0");

    tap("btn_collect");
    wait(Flight);
    EXPECT_EQ(textOf("tmp_fragSSR"), std::to_string(refund.amount));
    tap("btn_vehicle");
    EXPECT_FALSE(sight().find("btn_decompose"));
}

TEST_F(Garage, ATruckThatBecameTheLastDuringTheQuestionStaysAndShowsNoResult) {
    openFirstOfRigs(2);
    tap("btn_decompose");
    // Selling behind the open question turns 2 rigs into 1; the answer must then leave that one
    // alone instead of going to 0.
    fleet().sell(rigs().back().subID);
    tap("btn_close");
    EXPECT_EQ(rigs().size(), 1u);
    EXPECT_EQ(sight().popups, Names{"uiPopup_vehicleInfo"});
    EXPECT_FALSE(sight().find("btn_decompose"));
}

TEST_F(Garage, TheTurntableStartsEveryOpeningFromTheSameAngle) {
    std::vector<float> atOpening;
    VehiclePopupInfoController::OnVehicleInfoOpen.subscribe(&listener, [&](bool open) {
        if (!open) return;
        const engine::Node& stand = *VehicleInfo3DController::Instance->node().findNode("stand");
        const engine::Vec3 front = stand.rotation * engine::Forward;
        // The facing becomes a yaw in degrees: x 0 and z 1 give 0, x 1 and z 0 give 90, and the
        // expected 140 is about x 0.64 and z -0.77.
        atOpening.push_back(glm::degrees(std::atan2(front.x, front.z)));
    });
    openFirstOfRigs(1);
    wait(3);
    tap("btn_close");
    wait(1);
    tap("btn_vehicle");
    ASSERT_EQ(atOpening.size(), 2u);
    for (const float yaw : atOpening) EXPECT_NEAR(yaw, 140, 0.01);
}

TEST_F(Garage, ANewTruckClosesThePopupAndStopsItsTurntable) {
    openFirstOfRigs(1);
    const engine::Node& stand = *VehicleInfo3DController::Instance->node().findNode("stand");
    // Turning the stand by hand first means that any spin left from the drag would show up in the
    // 5 seconds after closing.
    hand.drag({300, 300}, {360, 300});
    VehicleDrawController::Instance->gainVehicle(Rig, VehicleDrawSource::Achievement);
    wait(0.5);
    EXPECT_EQ(sight().popups, Names{});
    const engine::Quat atClosing = stand.rotation;
    wait(5);
    EXPECT_EQ(stand.rotation, atClosing);
}

TEST_F(Garage, TheProductLinkNeedsItsRemoteSwitchAndOpensOnlyOnTheWeb) {
    const std::pair<std::string, std::size_t> links[] = {{"https://toys.example/rig", 1}, {"file:///etc/passwd", 0}};
    for (const auto& [link, opened] : links) {
        for (VehicleProfile& profile : data.table<VehicleProfile>()) profile.productURL = link;
        startAfresh();
        const auto* browser = scripted::install<Browser>(platform::services().linkOpener);
        openFirstOfRigs(1);
        // The profile already holds its link, so the button is absent for want of the switch
        // alone.
        EXPECT_FALSE(sight().find("btn_onlineShop"));
        tap("btn_close");

        scripted::install<scripted::RemoteConfig>(platform::services().remoteConfig)->remote["amazonBtn"] = true;
        RemoteConfigController::Instance->init();
        tap("btn_vehicle");
        EXPECT_FALSE(sight().find("btn_qr"));
        tap("btn_onlineShop");
        // The button can be tapped for both links, but only the web link may reach the browser;
        // the other must leave the count at 0.
        EXPECT_EQ(browser->opened.size(), opened) << link;
    }
}

TEST_F(Garage, ARemoteSwitchOffersTheScannerBesideATruck) {
    scripted::install<scripted::RemoteConfig>(platform::services().remoteConfig)->remote["qrBtn"] = true;
    RemoteConfigController::Instance->init();
    openFirstOfRigs(1);
    tap("btn_qr");
    EXPECT_FALSE(sight().find("btn_upgrade"));
    tap("btn_close");
    EXPECT_TRUE(sight().find("btn_upgrade"));
}

} // namespace
} // namespace haulton
