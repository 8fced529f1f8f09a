#include "world/city_test.h"

#include "engine/widgets/builder.h"
#include "engine/widgets/canvas.h"
#include "ui/popup_ui_controller.h"
#include "world/map_layout.h"

namespace haulton {
namespace {

using engine::Vec2;
using engine::Vec3;

class CityCamera : public CityTest {
protected:
    void useScreen(glm::ivec2 size) {
        rig.options.size = size;
        restart();
        wait(1);
    }
    static Vec2 middle() { return Vec2(engine::screen().size) / 2.f; }
    static Vec3 position() { return CameraController::Instance->node().position; }
    static const CameraProfile& settings() { return engine::document<CameraProfile>(); }
};

TEST_F(CityCamera, TheGroundStaysUnderThePointerAtEveryZoomAndScreenSize) {
    for (const auto& [size, pinch] :
         {std::pair{glm::ivec2{1280, 720}, 1.f}, {{1024, 768}, 3.f}, {{2340, 1080}, 0.3f}}) {
        useScreen(size);
        hand.pinch(pinch);
        const Vec2 from = middle(), to = from + Vec2(-130, 90);
        const Vec3 held = *camera().screenToGround(from);
        hand.drag(from, to);
        wait(1);
        EXPECT_LT(glm::distance(camera().worldToScreen(held), to), 1) << size.x;
    }
}

TEST_F(CityCamera, PinchAndWheelZoomWithinTheLimitsWithoutPanning) {
    const Vec3 start = position();
    for (int i = 0; i < 3; ++i) hand.pinch(2);
    EXPECT_FLOAT_EQ(camera().orthographicSize, settings().fov_min);
    engine::input().cursor = middle();
    engine::input().turnWheel(-40);
    frames(2);
    EXPECT_FLOAT_EQ(camera().orthographicSize, settings().fov_max);
    EXPECT_EQ(position(), start);
}

TEST_F(CityCamera, DraggingEndsAtTheBounds) {
    hand.pinch(4);
    for (int i = 0; i < 25; ++i) hand.drag(middle() + Vec2(0, 200), middle() - Vec2(0, 200));
    const engine::Vec4 bounds = MapLayout::of(Map1).bounds;
    EXPECT_NEAR(position().x, bounds.y, 0.01);
    EXPECT_NEAR(position().z, bounds.w, 0.01);
}

TEST_F(CityCamera, AnInspectedBuildingStandsBesideItsPageUntilThatCloses) {
    for (const glm::ivec2 size : {glm::ivec2{1280, 720}, {1024, 768}, {2340, 1080}}) {
        useScreen(size);
        lookAt(WheatFarm);
        hand.tap("b_Map1_WheatFarm");
        wait(2);
        ASSERT_EQ(shell().getCurrentState(), SceneState::Mission);
        const float room = static_cast<float>(size.x) - ui::sideFrameWidth() * ui::canvas().scaler.pixelsPerUnit();
        EXPECT_NEAR(pixelOf(WheatFarm).x, room / 2, 4) << size.x;
        EXPECT_FALSE(canTap("indicator_b_Map1_WheatFarm"));

        const Vec3 held = position();
        hand.drag({100, 300}, {200, 400});
        hand.pinch(2);
        EXPECT_EQ(position(), held);

        hand.tap("btn_close");
        wait(2);
        EXPECT_EQ(hub().state(), GameState::Navigation);
        EXPECT_NEAR(camera().orthographicSize, settings().fov_default, 0.01);
        EXPECT_TRUE(canTap("indicator_b_Map1_WheatFarm"));
    }
}

TEST_F(CityCamera, AnInspectionThatOpensNothingEnds) {
    shell().redirectToBuilding(Map1, TrainStation);
    GameController::OnInspectBuilding = {};
    wait(2);
    EXPECT_EQ(hub().state(), GameState::Navigation);
    EXPECT_TRUE(hub().canNavigate());
}

TEST_F(CityCamera, AnAreaFocusCallsBackOnceEndsItselfAndSparesTheFocusThatItsCallbackStarts) {
    int first = 0, second = 0;
    hub().inspectArea(Map1, WheatFarm, false, [&] {
        ++first;
        hub().inspectArea(Map1, Residence1, false, [&] { ++second; });
    });
    frames(2);
    shell().uiOpen(false);
    wait(4);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(hub().state(), GameState::Navigation);
    EXPECT_NEAR(pixelOf(Residence1).x, middle().x, 8);
}

TEST_F(CityCamera, ItRidesAlongUntilADrag) {
    engine::Node& truck = engine::Engine::current().root().addChild("truck");
    truck.position = position() + Vec3(8, 0, 0);
    hub().follow(truck, CameraFocusType::Vehicle, true);
    wait(1);
    const Vec3 gap = truck.position - position();
    truck.position.z += 5;
    frames(1);
    EXPECT_LT(glm::distance(truck.position - position(), gap), 0.001);

    hand.drag(middle(), middle() + Vec2(60, 0));
    const Vec3 left = position();
    truck.position.z += 5;
    wait(1);
    EXPECT_EQ(position(), left);
    EXPECT_EQ(hub().state(), GameState::Following);
    EXPECT_TRUE(hub().canNavigate());
}

TEST_F(CityCamera, ARedirectTravelsOnlyToAnUnlockedMapAndCommonMeansThisOne) {
    shell().redirectToBuilding(Common, WheatFarm);
    wait(1);
    EXPECT_EQ(shell().getCurrentState(), SceneState::Mission);
    hand.tap("btn_close");
    wait(1);

    shell().redirectToBuilding(Map2, Residence13);
    wait(3);
    EXPECT_EQ(maps().currentMap()->type, Map1);
    EXPECT_EQ(hub().state(), GameState::Navigation);

    maps().unlockMap(Map2);
    city().unlockBuilding({Residence13, Map2, 1});
    shell().redirectToBuilding(Map2, Residence13);
    wait(1.4);
    EXPECT_EQ(maps().currentMap()->type, Map2);
    EXPECT_NE(shell().getCurrentState(), SceneState::Mission);
    wait(0.5);
    EXPECT_EQ(shell().getCurrentState(), SceneState::Mission);
    EXPECT_TRUE(city().getBuildingData(Map2, Residence13)->visited);
}

TEST_F(CityCamera, ALevelUpShowsTheFirstBuildingThatItBrought) {
    hub().addExp(hub().getLvExp(2), false);
    PopupUIController::OnLevelupOpen(false);
    wait(2);
    EXPECT_NEAR(pixelOf(hub().getLvUnlockMap().at(2).buildings.front().building).x, middle().x, 8);
}

TEST_F(CityCamera, TheBackKeyAsksToQuitOnlyOverTheBareCity) {
    shell().toStorage();
    wait(1);
    hand.back();
    wait(1);
    EXPECT_TRUE(driver::Sight::take().popups.empty());

    restart();
    hand.back();
    wait(1);
    EXPECT_EQ(driver::Sight::take().popups.size(), 1u);
}

} // namespace
} // namespace haulton
