/*
 * Steps an engine by hand on a virtual clock, so the test decides how much time passes.
 */
#pragma once

#include "app/build_settings.h"
#include "engine/assets/data_folder.h"
#include "engine/scene/component.h"
#include "engine/scene/engine.h"
#include "support/log_capture.h"

#include <gtest/gtest.h>

// A bare engine with the shipped data and an empty tree: no save and no game.
class EngineTest : public testing::Test {
protected:
    void frames(int count) {
        for (int i = 0; i < count; ++i) {
            // The clock moves first, so the step already sees the new time.
            clock.advance(engine::TimeSpan::fromSeconds(engine::Time::FrameSeconds));
            world.step();
        }
    }
    // Rounds to the nearest frame; less than half a frame runs none.
    void wait(double seconds) { frames(static_cast<int>(std::lround(seconds / engine::Time::FrameSeconds))); }
    engine::Node& root() { return world.root(); }

    LogCapture log;
    engine::VirtualClock clock{engine::DateTime::from({2027, 1, 4, 9})};
    engine::DataFolder data{haulton::build::resourceFolder("data")};
    // Built from clock and data, so it must stay declared after them.
    engine::Engine world{{.clock = clock, .data = data}};
};
