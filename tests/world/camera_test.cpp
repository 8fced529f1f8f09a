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

// The camera eases after the finger by most of the way a frame, so the ground is a little behind a
// moving finger, and under it once it rests, however the frames and the moves fall.
TEST_F(CityCamera, TheGroundKeepsUpWithADragAtEveryZoomAndScreenSize) {
    for (const auto& [size, pinch, step, every] : {std::tuple{glm::ivec2{1280, 720}, 1.f, Vec2(-11, 7.5f), 1},
                                                   {{1024, 768}, 3.f, Vec2(2, -1), 1},
                                                   {{1920, 1080}, 1.f, Vec2(24, 3), 1},
                                                   {{2340, 1080}, 0.3f, Vec2(-6, -14), 1},
                                                   {{1024, 768}, 1.f, Vec2(-8, 5), 2},
                                                   {{1920, 1080}, 0.3f, Vec2(3, 9), 3}}) {
        useScreen(size);
        hand.pinch(pinch);
        wait(1);
        engine::Input& input = rig.application().engine().input;
        Vec2 finger = middle();
        const Vec3 held = *camera().screenToGround(finger);
        input.press(0, finger);
        frames(1);
        float furthest = 0;
        for (int i = 0; i < 20; ++i) {
            input.move(0, finger += step);
            frames(every);
            furthest = std::max(furthest, glm::distance(camera().worldToScreen(held), finger));
        }
        EXPECT_LT(furthest, glm::length(step) / 8) << every << " at " << size.x;
        frames(8);
        input.release(0, finger);
        wait(1);
        EXPECT_LT(glm::distance(camera().worldToScreen(held), finger), 0.25f) << every << " at " << size.x;
    }
}

// Every map's pan factors hold the ground under the finger at both ends of the zoom: within a ninth
// of a move as it moves, on frames that outrun the moves too, and where it comes to rest.
TEST_F(CityCamera, TheGroundHoldsUnderTheFingerOnEveryMapAtBothEndsOfTheZoom) {
    engine::Input& input = rig.application().engine().input;
    for (const MapType map : {Map1, Map2, Map3}) {
        maps().unlockMap(map);
        maps().loadMap(map);
        wait(2);
        for (const float notches : {40.f, -40.f}) {
            for (const int every : {1, 2}) {
                CameraController::Instance->gotoCenter();
                wait(2);
                input.cursor = middle();
                input.turnWheel(notches);
                wait(1);
                ASSERT_FLOAT_EQ(camera().orthographicSize, notches > 0 ? settings().fov_min : settings().fov_max);
                Vec2 finger = middle() - Vec2(100, 60);
                const Vec3 held = *camera().screenToGround(finger);
                input.press(0, finger);
                frames(1);
                float furthest = 0;
                for (int i = 0; i < 25; ++i) {
                    input.move(0, finger += Vec2(8, 5));
                    frames(every);
                    furthest = std::max(furthest, glm::distance(camera().worldToScreen(held), finger));
                }
                input.release(0, finger);
                wait(1);
                const float atRest = glm::distance(camera().worldToScreen(held), finger);
                EXPECT_LT(furthest, glm::length(Vec2(8, 5)) / 8) << engine::enumName(map) << notches << every;
                EXPECT_LT(atRest, 0.25f) << engine::enumName(map) << " " << notches << " " << every;
            }
        }
    }
}

// A key moves the map its way, as a drag would: a tap by a step, a held key for as long as it is held,
// and as far on the screen at every zoom.
TEST_F(CityCamera, ArrowKeysPanTappedOrHeldAtEveryZoom) {
    engine::Input& input = rig.application().engine().input;
    const auto shifted = [&](engine::Key key, int frameCount) {
        const Vec3 held = *camera().screenToGround(middle());
        input.setKey(key, true);
        frames(frameCount);
        input.setKey(key, false);
        wait(1);
        return camera().worldToScreen(held) - middle();
    };
    std::vector<Vec2> tapped, kept;
    std::set<float> sizes;
    for (const float pinch : {4.f, 1.f, 0.2f}) {
        CameraController::Instance->gotoCenter();
        wait(1);
        hand.pinch(pinch);
        wait(1);
        sizes.insert(camera().orthographicSize);
        tapped.push_back(shifted(engine::Key::Right, 1));
        kept.push_back(shifted(engine::Key::Up, 30));
    }
    EXPECT_EQ(sizes.size(), 3u);
    for (std::size_t i = 0; i < tapped.size(); ++i) {
        EXPECT_GT(tapped[i].x, 10) << i;
        EXPECT_NEAR(tapped[i].y, 0, 0.5) << i;
        EXPECT_GT(-kept[i].y, 5 * tapped[i].x) << i;
        EXPECT_NEAR(kept[i].x, 0, 0.5) << i;
        EXPECT_NEAR(glm::distance(tapped[i], tapped[0]), 0, 1) << i;
        EXPECT_NEAR(glm::distance(kept[i], kept[0]), 0, 1) << i;
    }
}

// A focus restarts the zoom's blend, so a zoom just after it eases in; an overview leaves the player's
// own zoom to come back after a focus.
TEST_F(CityCamera, AZoomEasesInJustAfterAFocusAndOutlastsAnOverview) {
    hub().inspectArea(Map1, WheatFarm, false, nullptr);
    ASSERT_TRUE(rig.waitUntil([] { return hub().state() == GameState::Navigation; }, 5));
    engine::input().cursor = middle();
    engine::input().turnWheel(-40);
    frames(1);
    EXPECT_LT(camera().orthographicSize, settings().fov_max - 1);
    wait(3);
    EXPECT_FLOAT_EQ(camera().orthographicSize, settings().fov_max);

    CameraController& cameraController = *CameraController::Instance;
    cameraController.gotoCenter();
    wait(3);
    EXPECT_FLOAT_EQ(camera().orthographicSize, settings().fov_default);
    cameraController.focus(position(), CameraFocusType::Building, nullptr);
    wait(1);
    cameraController.cancelFocus();
    wait(3);
    EXPECT_FLOAT_EQ(camera().orthographicSize, settings().fov_max);
}

// A notch of the wheel zooms as a short pinch would, over a few frames, rather than in one jump.
TEST_F(CityCamera, AWheelNotchGlidesToItsZoom) {
    engine::Input& input = rig.application().engine().input;
    input.cursor = middle();
    const float start = camera().orthographicSize;
    input.turnWheel(-1);
    std::vector<float> sizes;
    for (int i = 0; i < 30; ++i) {
        frames(1);
        sizes.push_back(camera().orthographicSize - start);
    }
    const float whole = sizes.back();
    EXPECT_GT(whole, 1.5f);
    EXPECT_LT(sizes.front(), whole * 0.4f);
    EXPECT_GT(sizes[7], whole * 0.9f);
    EXPECT_TRUE(std::ranges::is_sorted(sizes));
}

// A truck is followed at the size the camera has when the ride begins, closer in only where that is
// beyond the follow's limit; the ride never zooms out.
TEST_F(CityCamera, AFollowZoomsInToItsLimitButNeverOut) {
    const float limit =
        engine::findBy(settings().focusProfiles, &FocusProfile::type, CameraFocusType::Vehicle)->fov_max;
    engine::Node& truck = engine::Engine::current().root().addChild("truck");
    engine::Input& input = rig.application().engine().input;
    input.cursor = middle();
    for (const float notches : {-40.f, 40.f}) {
        input.turnWheel(notches);
        wait(1);
        truck.position = position();
        hub().follow(truck, CameraFocusType::Vehicle, true);
        wait(2);
        EXPECT_FLOAT_EQ(camera().orthographicSize, notches < 0 ? limit : settings().fov_min) << notches;
        hub().cancelFollow(true);
    }
    // On its way back from a building to the player's zoom, the camera stays at the size it has.
    CameraController::Instance->focus(position(), CameraFocusType::Building, nullptr);
    wait(2);
    CameraController::Instance->cancelFocus();
    frames(3);
    const float between = camera().orthographicSize;
    ASSERT_GT(between, settings().fov_min + 0.5f);
    hub().follow(truck, CameraFocusType::Vehicle, true);
    wait(2);
    EXPECT_NEAR(camera().orthographicSize, between, 0.01);
}

// The camera rides on through a focus of its own, and after that focus is cancelled; the hub ends
// the ride before it inspects.
TEST_F(CityCamera, AFollowOutlastsAFocusUntilTheHubInspects) {
    engine::Node& truck = engine::Engine::current().root().addChild("truck");
    truck.position = position() + Vec3(8, 0, 0);
    hub().follow(truck, CameraFocusType::Vehicle, true);
    wait(1);
    CameraController::Instance->focus(position() - Vec3(20, 0, 0), CameraFocusType::Building, nullptr);
    wait(1);
    const auto ridden = [&] {
        const Vec3 before = position();
        truck.position.z += 5;
        wait(1);
        return position().z - before.z;
    };
    EXPECT_NEAR(ridden(), 5, 0.01);
    CameraController::Instance->cancelFocus();
    EXPECT_NEAR(ridden(), 5, 0.01);
    hub().inspectArea(Map1, WheatFarm, false, nullptr);
    wait(3);
    EXPECT_NEAR(ridden(), 0, 0.01);
}

// A focus beyond the bounds leaves the camera to glide back into them at the focus's pace, not to
// jump there at a drag's; the next drag holds the ground again.
TEST_F(CityCamera, AFocusBeyondTheBoundsGlidesBackWhenItEnds) {
    const engine::Vec4 bounds = MapLayout::of(Map1).bounds;
    CameraController::Instance->focus(Vec3(bounds.y + 10, 0, 0), CameraFocusType::Building, nullptr);
    wait(3);
    const float beyond = position().x;
    CameraController::Instance->cancelFocus();
    frames(1);
    const float firstStep = beyond - position().x;
    wait(2);
    const float wayBack = beyond - position().x;
    EXPECT_GT(wayBack, 10);
    EXPECT_LT(firstStep, wayBack / 4);

    const Vec3 held = *camera().screenToGround(middle());
    hand.drag(middle(), middle() + Vec2(90, 40));
    wait(0.5);
    EXPECT_LT(glm::distance(camera().worldToScreen(held), middle() + Vec2(90, 40)), 0.25f);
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

// A drag ends the ride and holds the ground from its first move.
TEST_F(CityCamera, ItRidesAlongUntilADrag) {
    engine::Node& truck = engine::Engine::current().root().addChild("truck");
    truck.position = position() + Vec3(8, 0, 0);
    hub().follow(truck, CameraFocusType::Vehicle, true);
    wait(1);
    const Vec3 gap = truck.position - position();
    truck.position.z += 5;
    frames(1);
    EXPECT_LT(glm::distance(truck.position - position(), gap), 0.001);

    const Vec3 held = *camera().screenToGround(middle());
    hand.drag(middle(), middle() + Vec2(60, 0));
    wait(0.5);
    EXPECT_LT(glm::distance(camera().worldToScreen(held), middle() + Vec2(60, 0)), 0.25f);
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
