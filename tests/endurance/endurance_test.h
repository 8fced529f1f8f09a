#pragma once

#include "core/game_controller.h"
#include "driver/bot/bot.h"
#include "driver/monkey.h"
#include "engine/base/text.h"

#include <gtest/gtest.h>

// Tests that go through rounds of chance: a few of them, unless HAULTON_ROUNDS asks for more. A round
// is decided by its number alone, and HAULTON_FIRST_ROUND says where to begin.
class EnduranceTest : public testing::Test {
protected:
    static void forEachRound(int usualCount, const std::function<void(int, engine::Random&)>& play) {
        const int first = numberFrom("HAULTON_FIRST_ROUND", 1);
        for (int round = first; round < first + numberFrom("HAULTON_ROUNDS", usualCount); ++round) {
            SCOPED_TRACE(fmt::format("round {0}", round));
            engine::Random random(round);
            play(round, random);
        }
    }

    // The bot plays the first levels, and the rest are granted.
    static void reachLevel(driver::Rig& rig, int level) {
        driver::Bot(rig).playTo(std::min(level, 4));
        auto& hub = *haulton::GameController::Instance;
        hub.addExp(std::max(0, hub.getLvExp(level) - hub.exp()), false);
        rig.away(0);
    }

private:
    static int numberFrom(const char* variable, int otherwise) {
        const char* text = std::getenv(variable);
        return engine::parseNumber<int>(text ? text : "").value_or(otherwise);
    }
};
