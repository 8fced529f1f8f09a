/*
 * Lets a monkey make random moves from four starting points, from the tutorial to level 38, and
 * fails if it throws. The round number seeds the rig, so a failing round can be played again.
 */
#include "endurance/endurance_test.h"

namespace {

struct Start {
    const char* name;
    int level;
    bool tutorial = false;
};

class MonkeyFrom : public EnduranceTest, public testing::WithParamInterface<Start> {};

TEST_P(MonkeyFrom, BreaksNothingAndMeetsNoDeadEnd) {
    forEachRound(1, [](int round, engine::Random&) {
        driver::Rig rig({.seed = round, .skipTutorial = !GetParam().tutorial});
        rig.start();
        // Level 1 is left as start() made it, without the bot.
        if (GetParam().level > 1) reachLevel(rig, GetParam().level);
        EXPECT_NO_THROW(driver::Monkey(rig).run(2000));
    });
}

INSTANTIATE_TEST_SUITE_P(, MonkeyFrom,
                         testing::Values(Start{"TheTutorial", 1, true}, Start{"ANewSave", 1}, Start{"AMiddleSave", 12},
                                         Start{"ALateSave", 38}),
                         [](const auto& start) { return start.param.name; });

} // namespace
