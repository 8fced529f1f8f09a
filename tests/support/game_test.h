#pragma once

#include "core/game_controller.h"
#include "core/game_save.h"
#include "driver/hand.h"
#include "support/log_capture.h"

#include <gtest/gtest.h>

// The whole game on a new save, with the tutorial finished, running when the test begins.
//
// A fixture's constructor comes before that start, so it may edit the tables (data.table<Row>()) or
// set rig.options, whose `prepare` puts doubles in place of outside services. A test may do the same
// and then call restart or startAfresh. Tables are not checked against their rules here.
class GameTest : public testing::Test {
protected:
    void SetUp() override { rig.start(); }

    static haulton::GameController& hub() { return *haulton::GameController::Instance; }
    static haulton::GameData& gameData() { return *haulton::GameSave::CurrentGameData; }

    void frames(int count) { rig.frames(count); }
    void wait(double seconds) { rig.wait(seconds); }
    // Lets time pass quickly: one long frame and a few ordinary ones.
    void skip(double seconds) {
        rig.frame(seconds);
        rig.frames(3);
    }
    // Quits, moves the clock and starts again. Every controller and record is a new one afterwards.
    void restart(double secondsAway = 0) { rig.away(secondsAway); }
    void startAfresh() {
        rig.kill();
        for (const auto& file : std::filesystem::directory_iterator(rig.options.saveFolder)) remove_all(file);
        rig.start();
    }

    LogCapture log;
    driver::Rig rig{{.skipTutorial = true, .checkData = false}};
    driver::Hand hand{rig};
    engine::VirtualClock& clock = rig.clock;
    engine::DataFolder& data = rig.data;
};
