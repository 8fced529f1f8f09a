/*
 * Follows the special truck that offers a gift, either free or for watching an ad, from its first
 * appearance to the payout. Each test sets the rewards, calls begin() to restart with them, lets
 * game time pass and then taps the truck by its on-screen name. Results are read from the wallet,
 * the open popups and the sent events. Rewards and traffic settings have to be changed before
 * begin(), while currency is cleared after it.
 */
#include "core/pool_system.h"
#include "driver/sight.h"
#include "economy/products_controller.h"
#include "economy/storage_controller.h"
#include "engine/widgets/widget.h"
#include "engine/world3d/camera.h"
#include "support/wallet_test.h"
#include "vehicles/rewards_vehicle_module.h"
#include "vehicles/vehicles_controller.h"
#include "world/buildings_controller.h"
#include "world/camera_controller.h"
#include "world/maps_controller.h"
#include "world/path_follower.h"

namespace haulton {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class GiftTruck : public WalletTest {
protected:
    // Both kinds of truck get one option. It names a currency as well as products_max, and the
    // tests expect the 7 keys from it, so a named currency is what gets paid.
    GiftTruck() { traffic().giftRewards = traffic().adRewards = {{.currency = {Key, 7}, .products_max = 9}}; }
    TrafficProfile& traffic() { return data.document<TrafficProfile>(); }

    // The chance of an ad truck is set to 1 or 0, so the kind is certain. The keys are emptied
    // last, so a test can compare the balance with the reward itself.
    void begin(bool ad) {
        traffic().maps.front().pr_adVehicle = ad ? 1 : 0;
        traffic().maps.front().startSimulationLv = 1;
        restart();
        hold(0, Key);
    }
    // A truck that went back to the pool may still be found among its children, so an inactive one
    // counts as none.
    static RewardsVehicleModule* gift() {
        auto* found = PoolSystem::Instance->node().getInChildren<RewardsVehicleModule>();
        return found && found->isActiveAndEnabled() ? found : nullptr;
    }
    // Runs whole one-second frames, so timers and driving advance step by step and not in a single
    // jump.
    void pass(int seconds) {
        for (int i = 0; i < seconds; ++i) rig.frame(1);
    }
    void tap(const std::string& name) {
        // A failed ASSERT leaves only this helper, not the test that called it, so the later
        // checks still run.
        ASSERT_TRUE(rig.waitUntil([&] { return driver::Sight::take().find(name).has_value(); }, 60)) << name;
        wait(0.5);
        hand.tap(name);
        wait(0.5);
    }
    static std::vector<std::string> popups() { return driver::Sight::take().popups; }
};

// The first truck comes about 180 seconds after the start. A second proceed() on the claimed truck
// returns false and pays nothing more. The next truck shows between 175 and 305 seconds after the
// claim; left alone, it is counted as missed and no third one follows in 1200 seconds.
TEST_F(GiftTruck, PaysOnceAndOnlyAClaimCallsTheNext) {
    begin(false);
    pass(178);
    EXPECT_FALSE(gift());
    pass(4);
    tap("v_gift");
    EXPECT_THAT(popups(), ElementsAre("popupUI_getVehicleGift"));
    EXPECT_FALSE(gift()->proceed());
    EXPECT_EQ(hub().getCurrency(Key), 7);
    EXPECT_EQ(sent("special_vehicleGift free=claimed"), 1);

    pass(175);
    EXPECT_FALSE(gift());
    pass(130);
    EXPECT_EQ(sent("special_vehicleGift free=showed"), 2);
    pass(1200);
    EXPECT_EQ(sent("special_vehicleGift free=missed"), 1);
    EXPECT_EQ(sent("special_vehicleGift free=showed"), 2);
}

TEST_F(GiftTruck, OneThatFindsNoRoadComesLater) {
    begin(false);
    frames(2);
    Map& map = *MapsController::Instance->currentMap();
    for (ManagedTrafficPath* path : map.trafficPaths.paths_auto_start_gift) path->setActive(false);
    pass(190);
    EXPECT_FALSE(gift());
    // Enabling the level makes the start paths active again. The truck then appears within two
    // seconds, so a failed start is retried soon and does not wait out another full interval.
    map.enableLevel(1);
    pass(2);
    EXPECT_TRUE(gift());
}

TEST_F(GiftTruck, GivesTheGoodsThatFitAndWaitsWhenNoneDo) {
    traffic().giftRewards = {{.products_min = 3, .products_max = 6}};
    begin(false);
    ProductsController& products = *ProductsController::Instance;
    const StorageController& storage = *StorageController::Instance;
    const ProductType good = products.getMissionableProductsUnlocked().front()->type;
    products.addProductsOwned(good, storage.getAvailableStorage());
    pass(182);
    tap("v_gift");
    EXPECT_THAT(popups(), ElementsAre("uiPopup_storageRedirect"));
    tap("btn_close");

    // Room for two units is below products_min, yet the truck still gives something: the amount is
    // cut to the 2 that fit.
    products.addProductsOwned(good, -2);
    int reported = 0;
    // Declared after reported, so it is destroyed first; the callback writes to reported by
    // reference.
    engine::Lifetime listening;
    RewardsVehicleModule::OnRewardsClaimed.subscribe(
        &listening, [&](bool, CurrencyAmount, ProductType, int amount) { reported = amount; });
    tap("v_gift");
    EXPECT_EQ(reported, 2);
    EXPECT_EQ(storage.getAvailableStorage(), 0);
}

TEST_F(GiftTruck, WithNoGoodToGiveItPaysItsCurrency) {
    const RewardsVehicleOption goods{.products_min = 3, .products_max = 6};
    // Six of the seven options are goods, so a pick that ignored the lack of goods would hardly
    // pass by luck.
    traffic().giftRewards = {goods, goods, goods, goods, goods, goods, {.currency = {Key, 7}}};
    begin(false);
    // Level 0 in each bought building leaves no good unlocked, which the assertion below confirms
    // before the truck is awaited.
    for (const BuildingData* bought : BuildingsController::Instance->getAllBoughtBuildings())
        BuildingsController::Instance->getBuildingData(bought->ID)->lv = 0;
    ASSERT_THAT(ProductsController::Instance->getMissionableProductsUnlocked(), IsEmpty());
    pass(182);
    tap("v_gift");
    EXPECT_EQ(hub().getCurrency(Key), 7);
}

// Declining, closing the ad early and a failed ad each leave the keys at 0 and the truck ready for
// another tap. A failed ad opens a popup that has to be closed first; an ad closed early opens
// none. The reward does not depend on the truck still being there when the ad finishes.
TEST_F(GiftTruck, TheAdTruckStaysClaimableUntilAnAdIsWatched) {
    begin(true);
    pass(182);
    tap("v_ad");
    tap("btn_close");
    EXPECT_EQ(sent("special_vehicleGift ad=skipped"), 1);

    tap("v_ad");
    tap("btn_confirm");
    closeAd();
    EXPECT_THAT(popups(), IsEmpty());

    tap("v_ad");
    tap("btn_confirm");
    failAd();
    tap("btn_close");
    EXPECT_EQ(hub().getCurrency(Key), 0);

    // It leaves while the ad runs.
    tap("v_ad");
    tap("btn_confirm");
    pass(400);
    ASSERT_FALSE(gift());
    finishAd();
    EXPECT_EQ(hub().getCurrency(Key), 7);
    EXPECT_EQ(sent("special_vehicle_watchedAds"), 1);
}

// Where it drives behind the warehouse, the truck is hit first, and so is its bubble; at the widest
// zoom a thumb beside it catches it too.
TEST_F(GiftTruck, IsCaughtOverTheBuildingThatItPasses) {
    enum class At { Truck, Bubble, Beside };
    for (const At at : {At::Truck, At::Bubble, At::Beside}) {
        begin(false);
        pass(182);
        ASSERT_TRUE(gift());
        engine::Node& truck = gift()->node();
        // The follower would drive the truck on along its path, so it is switched off before the
        // truck is placed by hand.
        truck.get<PathFollower>()->setEnabled(false);
        const engine::Vec3 warehouse =
            MapsController::Instance->getBuildingFloorCenter(MapType::Common, BuildingType::Warehouse);
        truck.position = warehouse + engine::Vec3(-5, 0, -10);
        hub().inspectArea(warehouse, false, nullptr);
        wait(2);
        if (at != At::Truck) CameraController::Instance->zoom(10);
        wait(1);
        // Screen positions are worked out only after the camera has had time to settle, because
        // panning and zooming both move them.
        const engine::Vec2 middle = CameraController::Instance->mainCam->worldToScreen(truck.position + engine::Up);
        const ui::Rect bubble =
            VehiclesController::Instance->container_indicators->findNode("giftMarker")->get<ui::Widget>()->pixelRect();
        // The thumb's size scales with screen height. At 1080 pixels it is 76, and the tap lands
        // 76 * 0.45 = 34.2 pixels left of the truck; at 2160 both double. The bubble is tapped
        // near a corner, at 90% of its width and 10% of its height.
        const float thumb = 76.f / 1080 * static_cast<float>(engine::screen().size.y);
        hand.tapAt(at == At::Truck    ? middle
                   : at == At::Bubble ? bubble.origin + bubble.size * engine::Vec2(0.9f, 0.1f)
                                      : middle - engine::Vec2(thumb * 0.45f, 0));
        wait(1);
        EXPECT_THAT(popups(), ElementsAre("popupUI_getVehicleGift")) << static_cast<int>(at);
        EXPECT_EQ(hub().getCurrency(Key), 7) << static_cast<int>(at);
    }
}

} // namespace
} // namespace haulton
