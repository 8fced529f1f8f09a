/*
 * Tests the screen that opens a box and shows the truck or parts won. Results come from gain(),
 * from a parts pack or from a shop purchase; the 3D stage shows the box and its turntable, while
 * the page keeps the details and the buttons. Results that arrive while one is showing wait for
 * their turn. Tests must wait OpeningSeconds before they collect, because the button appears only
 * after the box has opened.
 */
#include "economy/fragment_controller.h"
#include "engine/world3d/camera.h"
#include "engine/world3d/stage.h"
#include "features/frag_purchase_controller.h"
#include "features/views/shop_ui_controller.h"
#include "ui/shell_test.h"
#include "vehicles/vehicle_draw_controller.h"
#include "vehicles/views/draw_vehicles_result_3d_controller.h"
#include "vehicles/views/draw_vehicles_result_ui_controller.h"

namespace haulton {
namespace {

class DrawResult : public ShellTest {
protected:
    static constexpr double OpeningSeconds = 4;

    // A null box means that the truck came from no particular draw, so the box has to be chosen in
    // another way.
    static void gain(const std::string& truck, VehicleDrawSource source = VehicleDrawSource::Achievement,
                     const VehicleDrawProfile* box = nullptr) {
        VehicleDrawController::Instance->gainVehicle(truck, source, box);
    }
    static FragmentAmount openPack() { return *FragPurchaseController::Instance->applyFragPurchase("F_P_2", 1); }

    // The angle of the stand's front about the vertical axis, in degrees from -180 to 180: a front
    // along +z gives 0 and one along +x gives 90.
    static float yaw() {
        const engine::Node& stand = *DrawVehiclesResult3DController::Instance->node().findNode("stand");
        const engine::Vec3 front = stand.rotation * engine::Forward;
        return glm::degrees(std::atan2(front.x, front.z));
    }

    // Across the stage's picture, where the point of the stand's rim that faced the camera at first is now.
    static float nearRimSeen(engine::Vec3 inStandAxes) {
        const engine::Node& stand = *DrawVehiclesResult3DController::Instance->node().findNode("stand");
        const engine::Camera& eye = DrawVehiclesResult3DController::Instance->stage().camera();
        return eye.worldToScreen(stand.worldPosition() + stand.worldRotation() * inStandAxes).x;
    }
    // Takes the direction from the stand to the camera, flattens it to the ground and makes it one
    // unit long. The inverse rotation turns it into the stand's own axes, so the point stays fixed
    // to the stand as it turns; nearRimSeen applies the rotation again.
    static engine::Vec3 nearRim() {
        const engine::Node& stand = *DrawVehiclesResult3DController::Instance->node().findNode("stand");
        const engine::Camera& eye = DrawVehiclesResult3DController::Instance->stage().camera();
        const engine::Vec3 toEye = eye.node().worldPosition() - stand.worldPosition();
        return glm::inverse(stand.worldRotation()) * glm::normalize(engine::Vec3(toEye.x, 0, toEye.z));
    }

    void tapAndWait(const std::string& button, double seconds) {
        hand.tap(button);
        wait(seconds);
    }
};

// The shop purchase is an R box paid with keys. A Box source keeps that box even when another draw
// is passed along, an achievement shows the SR box of its draw, and the tutorial shows the N box
// whatever the draw. With no draw, the golden truck's own rank gives the SSR box.
TEST_F(DrawResult, ABoughtBoxIsTheShopsLastAndAnyOtherThatOfTheDrawOrElseOfTheTrucksRank) {
    auto& draws = *VehicleDrawController::Instance;
    const auto* superRare = draws.getProfile(VehicleDrawRank::SR, CurrencyType::Diamond);
    const auto* bought = draws.getProfile(VehicleDrawRank::R, CurrencyType::Key);
    hub().addCurrency(bought->currencyAmount.amount, CurrencyType::Key);
    ShopUIController::Instance->drawVehicle(*bought);
    EXPECT_EQ(ShopUIController::Instance->getCurrentVehicleDrawProfile(), bought);
    const std::tuple<VehicleDrawSource, const VehicleDrawProfile*, const char*> cases[] = {
        {VehicleDrawSource::Box, nullptr, "giftBox_r"},
        {VehicleDrawSource::Box, superRare, "giftBox_r"},
        {VehicleDrawSource::Achievement, superRare, "giftBox_sr"},
        {VehicleDrawSource::Tutorial, superRare, "giftBox_n"},
        {VehicleDrawSource::DailyShop, nullptr, "giftBox_ssr"},
    };
    for (const auto& [source, draw, box] : cases) {
        // The first case shows the purchase already made above, so nothing more is gained for it.
        if (draw || source != VehicleDrawSource::Box) gain("truck_goldenRig", source, draw);
        wait(1);
        EXPECT_TRUE(DrawVehiclesResult3DController::Instance->node().findNode(box)) << box;
        EXPECT_FALSE(sight().find("btn_collect"));
        wait(OpeningSeconds);
        tapAndWait("btn_collect", 0.5);
        EXPECT_EQ(sight().state, "Game");
    }
}

// The page stores truck details and parts details separately. After the pack only the result type
// changes; the truck, its source and its box remain. The next truck replaces them, even with a
// null box, and leaves the pack in place.
TEST_F(DrawResult, AResultOfOneKindLeavesWhatTheOtherKindLastStored) {
    const auto* box = VehicleDrawController::Instance->getProfile(VehicleDrawRank::SR, CurrencyType::Diamond);
    const auto& page = *DrawVehiclesResultUIController::Instance;
    gain("truck_goldenRig", VehicleDrawSource::Achievement, box);
    wait(OpeningSeconds);
    tapAndWait("btn_collect", 0.5);
    openPack();
    wait(OpeningSeconds);
    EXPECT_EQ(page.getResultType(), DrawResultType::Fragment);
    EXPECT_EQ(page.getCurrentDrawResult()->ID, "truck_goldenRig");
    EXPECT_EQ(page.getVehicleDrawSource(), VehicleDrawSource::Achievement);
    EXPECT_EQ(page.getVehicleDrawProfile(), box);
    const FragPurchase* pack = page.getCurrentFragPurchase();
    // Makes sure that the last comparison is not between two null pointers.
    ASSERT_TRUE(pack);
    tapAndWait("btn_close", 2);
    tapAndWait("btn_collect", 0.5);

    gain("truck_pickup", VehicleDrawSource::DailyShop);
    wait(OpeningSeconds);
    EXPECT_EQ(page.getResultType(), DrawResultType::Vehicle);
    EXPECT_EQ(page.getVehicleDrawProfile(), nullptr);
    EXPECT_EQ(page.getCurrentFragPurchase(), pack);
}

TEST_F(DrawResult, SeveralResultsAreShownInTurnAndLeadBackToWhereThePlayerWas) {
    using enum SceneState;
    // A null button means staying in the city. Settings open over the Game state, so that case
    // returns to Game as well.
    const std::tuple<const char*, SceneState> origins[] = {
        {nullptr, Game}, {"btn_shop", Shop}, {"btn_garage", Vehicles}, {"btn_settings", Game}};
    for (const auto& [button, returnsTo] : origins) {
        startAfresh();
        wait(1);
        if (button) tapAndWait(button, 0.5);
        // Three results are queued before the first box has finished opening, and they must appear
        // in the order they came: truck, parts, truck.
        gain("truck_dumpTruck");
        const FragmentAmount parts = openPack();
        wait(1);
        gain("truck_goldenRig");

        wait(OpeningSeconds);
        EXPECT_EQ(textOf("tmp_name"), "Dump Truck");
        tapAndWait("btn_collect", OpeningSeconds);
        const std::string counter = "tmp_frag" + engine::enumName(FragmentController::Instance->getRank(parts.ID));
        const int held = FragmentController::Instance->getFrags(parts.ID);
        // The parts are already owned, but the counter leaves them out until the popup is closed.
        // With 30 held and 10 of them new, it reads 20 and then 30.
        EXPECT_EQ(textOf(counter), std::to_string(held - parts.amount));
        tapAndWait("btn_close", 2);
        EXPECT_EQ(textOf(counter), std::to_string(held));
        tapAndWait("btn_collect", OpeningSeconds);
        EXPECT_EQ(textOf("tmp_name"), "Golden Rig");
        tapAndWait("btn_collect", 0.5);

        EXPECT_EQ(UIController::Instance->getCurrentState(), returnsTo);
        EXPECT_TRUE(sight().find(returnsTo == Game ? "btn_shop" : "btn_close"));
    }
}

TEST_F(DrawResult, PartsFromTheCityOpenOnePopupEvenInALongFrame) {
    wait(1);
    openPack();
    // Each skip moves the clock by a whole minute, far beyond the opening time. The popup must
    // still open once, and the result must still close in the usual way.
    skip(60);
    skip(60);
    wait(0.5);
    EXPECT_EQ(sight().popups, std::vector<std::string>{"uiPopup_fragmentResult"});
    tapAndWait("btn_close", 2);
    tapAndWait("btn_collect", 0.5);
    EXPECT_TRUE(sight().find("btn_shop"));
}

TEST_F(DrawResult, TheTurntableFollowsTheFingerOnceTheBoxIsOpenAndThenTurnsOn) {
    gain("truck_pickup");
    wait(0.5);
    const float closed = yaw();
    hand.drag({600, 400}, {660, 400});
    // An exact comparison works here because, with the box closed, the stand neither follows the
    // finger nor turns by itself.
    EXPECT_EQ(yaw(), closed);

    wait(OpeningSeconds);
    const float before = yaw();
    const engine::Vec3 rim = nearRim();
    // Read before the drag, since the function gives the position at the moment it is called.
    const float rimBefore = nearRimSeen(rim);
    // A flick: the finger is still moving fast when it lifts.
    engine::Input& finger = rig.application().engine().input;
    finger.press(0, {600, 400});
    // Six steps of 10 pixels, one per frame, take the finger from 600 to 660. The stand should
    // turn about one degree per pixel, so 60 in all, within 20.
    for (float x = 610; x <= 660; x += 10) {
        rig.frame();
        finger.move(0, {x, 400});
    }
    rig.frame();
    finger.release(0, {660, 400});
    rig.frame();
    const float rested = yaw();
    EXPECT_NEAR(rested - before, 60, 20);
    EXPECT_GT(nearRimSeen(rim), rimBefore + 10) << "the near side goes with the finger";
    // Even after a flick the stand must not coast on. It rests for at least 1.5 seconds and has
    // started turning by itself again, by more than 10 degrees, once 2 more have passed.
    wait(1.5);
    EXPECT_FLOAT_EQ(yaw(), rested) << "it stops where the finger left it";
    wait(2);
    EXPECT_GT(yaw(), rested + 10);
}

} // namespace
} // namespace haulton
