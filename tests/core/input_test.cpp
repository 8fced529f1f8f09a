/*
 * Drives simulated touches through the swipe controller and the model spinner and checks what
 * comes out. A touch is a press, one frame for each move, and a release; the controller reports
 * deltas through a callback, and the spinner turns a scene node. The table pairs controller
 * options with moves and expected deltas, and further cases vary the screen density and the stored
 * control mode.
 */
#include "core/input_controller.h"
#include "core/rotate_by_touch.h"
#include "driver/temporary_folder.h"
#include "engine/save/save_file.h"
#include "support/engine_test.h"

namespace {

using namespace haulton;
using engine::Vec2;
using Deltas = std::vector<Vec2>;

class Dragging : public EngineTest {
protected:
    // The moves are in screen pixels, y downwards.
    void touch(const Deltas& moves) {
        Vec2 at{300, 300};
        world.input.press(0, at);
        frames(1);
        for (Vec2 move : moves) {
            // Moves are relative and add up from the press point; the frame after each lets it be
            // handled on its own.
            world.input.move(0, at += move);
            frames(1);
        }
        world.input.release(0, at);
        frames(2);
    }

    Deltas deltasOf(InputController::Options options, const Deltas& moves) {
        Deltas sent;
        auto& controller = root().spawn<InputController>("input", std::move(options));
        controller.setInputAction([&](Vec2 delta) { sent.push_back(delta); });
        touch(moves);
        // The callback refers to the local list, and a controller left alive would also hear the
        // next touch, so it is destroyed and given a frame to go before returning.
        controller.node().destroy();
        frames(1);
        return sent;
    }

    driver::TemporaryFolder folder;
    engine::SaveFile save{folder.path, "secret"};
};

TEST_F(Dragging, OnlyMovesAboveTheThresholdAreSent) {
    struct Case {
        InputController::Options options;
        Deltas moves, sent;
    };
    // Distances add up until one passes the threshold, for each axis by itself: 5 is too short, 5
    // + 2 sends 7, and the 3 on the other axis is dropped. By default a touch sends once, so the
    // 40 is ignored. Results have y upwards, so -9 comes out as 9.
    const std::vector<Case> cases{
        {{}, {{5, 0}}, {}},
        {{}, {{5, 0}, {2, 3}, {40, 0}}, {{7, 0}}},
        {{.allowMultiDirectionalControl = false}, {{8, 10}}, {{0, -10}}},
        {{.continuousSwipe = true}, {{10, 0}, {3, 0}, {4, -9}}, {{10, 0}, {7, 9}}},
        {{.allowDoubleDifferentInput = true}, {{10, 0}, {10, 0}, {-10, 0}, {0, 10}}, {{10, 0}, {-10, 0}}},
        {{.iterateProfiles = {{{InputType::Left}}}}, {{-10, -10}}, {{0, 10}}},
        {{.iterateCount = 2}, {{10, 0}}, {{10, 0}, {10, 0}}},
    };
    for (const auto& [options, moves, sent] : cases) EXPECT_EQ(deltasOf(options, moves), sent);

    // The threshold grows with the screen's density: 13 pixels are too few here, though 7 were
    // enough above.
    world.screen.dpi = Vec2(218);
    EXPECT_EQ(deltasOf({}, {{13, 0}}), Deltas{});
}

TEST_F(Dragging, TheStoredModeHolds) {
    save.preferences.setInt("controlMode", 2);
    EXPECT_EQ(deltasOf({}, {{50, 0}}), (Deltas{{-20, 0}}));
    save.preferences.setInt("controlMode", 3);
    EXPECT_EQ(deltasOf({}, {{50, 0}}), Deltas{});
}

TEST_F(Dragging, AModelFollowsTheFingerAndSpinsOn) {
    engine::Node& model = root().addChild("model");
    bool onModel = false;
    auto& spinner = model.add<RotateByTouch>(model, [&](Vec2) { return onModel; });
    // The sideways part of the direction the model faces, which is 0 until it has turned.
    const auto front = [&] { return (model.rotation * engine::Forward).x; };
    touch({{30, 0}, {30, 0}});
    EXPECT_EQ(front(), 0);

    onModel = true;
    touch({{30, 0}, {30, 0}});
    const float atRelease = front();
    EXPECT_GT(atRelease, 0);
    EXPECT_TRUE(spinner.isAutoRotating());
    wait(1);
    EXPECT_GT(front(), atRelease);
    EXPECT_FALSE(spinner.isAutoRotating());
}

} // namespace
