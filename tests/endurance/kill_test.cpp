#include "core/game_save.h"
#include "driver/audit.h"
#include "endurance/endurance_test.h"
#include "support/process.h"
#include "tutorial/tutorial_controller.h"

#include <fstream>
#include <thread>

namespace {

using namespace std::chrono_literals;
using Kill = EnduranceTest;

// Each save is killed this many times over, from its very first start on.
constexpr int KillsPerSave = 20;

TEST_F(Kill, AtAnyMomentLeavesASaveThatStartsAndPassesItsAudit) {
    std::optional<driver::TemporaryFolder> folder;
    driver::Rig::Options options;
    std::string player;
    int exp = 0;
    bool openingSteps = false;

    forEachRound(6, [&](int round, engine::Random& random) {
        const int save = round / KillsPerSave;
        if (!folder || round % KillsPerSave == 1) {
            options = {.saveFolder = folder.emplace() / "save", .skipTutorial = save % 2 == 0};
            player.clear();
            exp = 0;
        }
        // A save is played either by the bot, which quits and starts all the time, or by the monkey, in the
        // middle of pages. The bot would be lost in what the monkey is granted.
        std::ofstream(*folder / "script") << "entries\n"
                                          << (save / 2 % 2 ? "monkey 1000000\n" : "play 40\nwait 1000000\n");
        Process run(fmt::format("{0} --save-dir '{1}' --seed {2} --clock {3} {4} '{5}'", Process::program("drive"),
                                options.saveFolder, round, options.clock, options.skipTutorial ? "--no-tutorial" : "",
                                *folder / "script"));
        // One kill in five comes while the save is being opened.
        const bool early = random.range(0, 5) == 0;
        const auto isUnderWay = [&] {
            return early ? std::filesystem::exists(options.saveFolder + "/save.db-wal") : !run.output().empty();
        };
        while (!isUnderWay() && !run.hasEnded()) std::this_thread::sleep_for(1ms);
        std::this_thread::sleep_for(random.range(0, early ? 20'000 : 600'000) * 1us);
        ASSERT_FALSE(run.hasEnded()) << run.errors();
        run.kill();

        options.clock = options.clock.addDays(10);
        driver::Rig rig(options);
        ASSERT_NO_THROW(rig.start());
        EXPECT_FALSE(engine::save().wasRestored());
        EXPECT_NO_THROW(driver::audit());
        const haulton::GameData& game = *haulton::GameSave::CurrentGameData;
        // A game left during the tutorial's opening steps begins again, by design.
        if (player != game.ID && openingSteps) player.clear(), exp = 0;
        EXPECT_TRUE(player.empty() || player == game.ID) << "the game began anew";
        EXPECT_GE(game.exp, exp);
        player = game.ID;
        exp = game.exp;
        openingSteps = !haulton::TutorialController::Instance->canStartSave();
        rig.quit();
    });
}

} // namespace
