/*
 * Starts the built programs as processes of their own and judges them by exit code, output and the
 * files they leave. haulton is the game itself, which gets a virtual X server where it needs a
 * display; drive carries out a script of commands. Within a test all runs share one save folder,
 * so a save left by one run is found by the next unless the test removes it.
 */
#include "app/build_settings.h"
#include "driver/rig.h"
#include "driver/sight.h"
#include "engine/base/text.h"
#include "engine/save/save_file.h"
#include "support/process.h"

#include <gmock/gmock.h>

#include <fstream>
#include <regex>
#include <thread>

namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
namespace fs = std::filesystem;

// The built programs, started as a player or a script starts them.
class Programs : public testing::Test {
protected:
    std::string game(const std::string& arguments = "") const {
        return fmt::format("{0} --save-dir '{1}' {2}", Process::program("haulton"), saveFolder, arguments);
    }

    std::string drive(const std::string& script, const std::string& arguments = "--no-tutorial") const {
        // The stream is a temporary that closes at the end of this statement, so the script is
        // complete on disk before a program reads it. The next call overwrites the file, so a
        // command should be run before another is made.
        std::ofstream(folder / "script") << script;
        return fmt::format("{0} --save-dir '{1}' {2} '{3}'", Process::program("drive"), saveFolder, arguments,
                           folder / "script");
    }

    static bool eventually(const std::function<bool()>& condition) {
        // 1200 tries with pauses of 100 ms give a condition about two minutes, plus the time it
        // takes itself.
        for (int tries = 0; tries < 1200; ++tries, std::this_thread::sleep_for(100ms))
            if (condition()) return true;
        return false;
    }

    // Waits for the box that tells why the game has stopped, and presses its OK as a player would, until
    // the game has ended.
    static bool answerTheBox(const std::string& display, const Process& game) {
        // xwininfo lists a window as its hexadecimal ID followed by the title in quotes. The ID is
        // captured for xdotool.
        const std::regex box(R"((0x[0-9a-f]+) "Haulton has stopped")");
        // Remembers the box across the polls, because it is gone once the game has ended. A game
        // that ends without having shown it does not pass.
        bool shown = false;
        return eventually([&] {
            Process tree(display + "xwininfo -root -tree");
            tree.wait();
            const std::string windows = tree.output();
            std::smatch found;
            if (std::regex_search(windows, found, box)) {
                shown = true;
                // Return is sent at every poll that still finds the box, so a key that came too
                // early does no harm.
                Process(display + fmt::format("xdotool windowfocus {0} key Return", found[1].str())).wait();
            }
            return shown && game.hasEnded();
        });
    }

    driver::TemporaryFolder folder;
    // Must be declared after folder, from which it is initialised.
    const std::string saveFolder = folder / "save";
};

TEST_F(Programs, WithoutADisplayTheGameSaysSo) {
    // Taking away the variables keeps the desktop of the machine, or a video driver set for SDL,
    // from giving the game a display.
    Process haulton("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER " + game());
    EXPECT_EQ(haulton.wait(), 1);
    EXPECT_THAT(haulton.errors(), HasSubstr("display"));
}

TEST_F(Programs, ABadDataFileStopsTheGameBeforeTheSaveIsOpened) {
    // The whole folder is copied so that products.json is the one file that differs; canonical
    // resolves links in the path first.
    fs::copy(fs::canonical(haulton::build::resourceFolder("data")), folder / "data", fs::copy_options::recursive);
    // The first row names a known type and the second does not, so the message has to give row 2,
    // counted from 1.
    std::ofstream(folder / "data/products.json") << R"([{"type": "Steak"}, {"type": "Unobtainium"}])";
    Process run(drive("", "--data " + folder / "data"));
    EXPECT_EQ(run.wait(), 1);
    // Compares all of standard error, so any further line would fail the test.
    EXPECT_EQ(run.errors(), "products.json, row 2, field type: \"Unobtainium\" is no ProductType\n");
    EXPECT_FALSE(fs::exists(saveFolder + "/save.db"));
}

// The real game checks its data and opens its save on another thread while the window opens. Started
// from a menu, it has no terminal: a box tells the player what standard error does.
TEST_F(Programs, TheRealGameStopsAtBadDataOrAnUnreadableSaveAndChangesNothing) {
    // With -displayfd 1 the server picks a free display number and writes it to standard output
    // with a newline. Waiting for the newline makes sure that the number is complete.
    Process server("Xvfb -displayfd 1 -screen 0 1280x720x24 -nolisten tcp -noreset");
    ASSERT_TRUE(eventually([&] { return server.output().ends_with('\n'); })) << server.errors();
    const std::string display = fmt::format("env DISPLAY=:{0} ", engine::trim(server.output()));

    fs::copy(fs::canonical(haulton::build::resourceFolder("data")), folder / "data", fs::copy_options::recursive);
    std::ofstream(folder / "data/products.json") << R"([{"type": "Steak"}, {"type": "Unobtainium"}])";
    Process badData(display + game("--data " + folder / "data"));
    EXPECT_TRUE(answerTheBox(display, badData));
    EXPECT_EQ(badData.wait(), 1);
    EXPECT_THAT(badData.errors(), HasSubstr("products.json, row 2, field type"));
    EXPECT_FALSE(fs::exists(saveFolder + "/save.db"));

    {
        engine::SaveFile foreign(saveFolder, "not the build's");
        foreign.write("__GCS", "MAIN\n{}");
        // The save must be closed before its bytes are read for the comparison and before the game
        // opens it.
        ASSERT_TRUE(foreign.close());
    }
    // Without the second copy, the check at the end can show that a refused start does not make
    // one.
    fs::remove(saveFolder + "/save.good.db");
    const std::string before = engine::readFile(saveFolder + "/save.db").value();
    Process refused(display + game());
    EXPECT_TRUE(answerTheBox(display, refused));
    EXPECT_EQ(refused.wait(), 1);
    EXPECT_THAT(refused.errors(), HasSubstr("another password"));
    EXPECT_THAT(refused.errors(), HasSubstr("To begin a new game, move " + saveFolder + "/save.db"));
    EXPECT_EQ(engine::readFile(saveFolder + "/save.db"), before);
    EXPECT_FALSE(fs::exists(saveFolder + "/save.good.db"));
}

TEST_F(Programs, ASaveUnderAnotherPasswordIsRefusedUntouchedAndThePasswordIsNeverTold) {
    {
        engine::SaveFile foreign(saveFolder, "not the build's");
        foreign.write("__GCS", "MAIN\n{}");
        ASSERT_TRUE(foreign.close());
    }
    // Maps every path in the folder to its bytes, so an added, missing or altered file makes the
    // maps differ.
    const auto files = [&] {
        std::map<std::string, std::string> bytes;
        for (const auto& file : fs::directory_iterator(saveFolder)) bytes[file.path()] = *engine::readFile(file.path());
        return bytes;
    };
    const auto before = files();
    Process refused(drive("entries\n"));
    EXPECT_EQ(refused.wait(), 1);
    EXPECT_EQ(refused.output(), "");
    EXPECT_THAT(refused.errors(), HasSubstr(saveFolder + "/save.db"));
    EXPECT_THAT(refused.errors(), HasSubstr("another password"));
    EXPECT_THAT(refused.errors(), HasSubstr("save.good.db cannot be read either"));
    // Inside EXPECT_TRUE a mismatch does not print the contents of the database files.
    EXPECT_TRUE(files() == before);

    fs::remove_all(saveFolder);
    Process played(drive("monkey 100\n"));
    EXPECT_EQ(played.wait(), 0) << played.errors();
    const std::string log = engine::readFile(saveFolder + "/haulton.log").value();
    // Shows that the log was really written. The search for the password below would pass on an
    // empty one.
    EXPECT_THAT(log, HasSubstr("XS - Deserialize"));
    for (const std::string& told : {refused.errors(), played.errors(), played.output(), log})
        EXPECT_THAT(told, testing::Not(HasSubstr(haulton::build::SavePassword)));
}

TEST_F(Programs, ACommandThatCannotBeDoneEndsTheScriptWithItsLine) {
    for (const char* command : {"tap btn_nothing", "wait soon", "fly", "expect __GCS coins -1", "back twice"}) {
        Process run(drive(fmt::format("# a comment\nrecord nothing\n{0}\nentries\n", command)));
        EXPECT_EQ(run.wait(), 1) << command;
        EXPECT_EQ(run.output(), "null\n");
        EXPECT_THAT(run.errors(), testing::StartsWith("line 3: "));
    }
}

TEST_F(Programs, TheSameScriptGivesTheSameRun) {
    const auto run = [&] {
        // Both runs begin without a save; otherwise the second would go on from where the first
        // ended.
        fs::remove_all(saveFolder);
        Process script(drive("monkey 150\nrecord __GCS\nscreen\n"));
        EXPECT_EQ(script.wait(), 0) << script.errors();
        return script.output();
    };
    EXPECT_EQ(run(), run());
}

TEST_F(Programs, TheRealWindowTakesClicksAndLinksAndQuits) {
    // The driver makes the save and says where the buttons will be.
    driver::Rig::Options today{.saveFolder = saveFolder, .clock = engine::SystemClock().now(), .skipTutorial = true};
    engine::Vec2 yes;
    {
        driver::Rig rig(today);
        rig.start();
        rig.wait(1);
        rig.application().engine().input.setKey(engine::Key::Escape, true);
        rig.wait(1);
        const driver::Sight sight = driver::Sight::take();
        ASSERT_TRUE(sight.find("btn_confirm"));
        // At its left end, where a notice has its OK.
        const ui::Rect button = sight.find("btn_confirm")->rect;
        // A fifth of the way along and at half height: a button 200 wide that starts at x = 100 is
        // clicked at 140. The point hits both the question's button and the notice's OK.
        yes = button.origin + button.size * engine::Vec2(0.2f, 0.5f);
        rig.quit();
    }

    Process server("Xvfb -displayfd 1 -screen 0 1280x720x24 -nolisten tcp -noreset");
    ASSERT_TRUE(eventually([&] { return server.output().ends_with('\n'); })) << server.errors();
    const std::string display = fmt::format("env DISPLAY=:{0} ", engine::trim(server.output()));
    const auto logs = [&](std::string_view text) {
        return engine::readFile(saveFolder + "/haulton.log").value_or("").find(text) != std::string::npos;
    };

    Process first(display + game());
    // SQLite keeps this file beside a database that is open in WAL mode, so its presence shows
    // that the first game has its save open. The second must not start earlier, or it might not
    // find the first running.
    ASSERT_TRUE(eventually([&] { return fs::exists(saveFolder + "/save.db-wal"); })) << first.errors();
    Process second(display + game("haulton://nothing"));
    EXPECT_EQ(second.wait(), 0);
    EXPECT_THAT(second.errors(), HasSubstr("already running"));

    // A click dismisses the notice about that link. Then Escape asks whether to quit, and a click answers.
    // A click that comes before the question would open a building behind it, which Escape does not
    // close; with the sanitizers on a busy machine a frame may take a second.
    const auto quitByHand = fmt::format(
        "xdotool mousemove 5 360 key Escape sleep 4 mousemove {0:.0f} {1:.0f} click 1 sleep 1", yes.x, yes.y);
    // The whole sequence is repeated until the game has ended: one round may go to the notice and
    // a later one to the question. xdotool needs the display and not the game, so it can still
    // succeed in the round in which the game quits.
    ASSERT_TRUE(eventually([&] { return Process(display + quitByHand).wait() == 0 && first.hasEnded(); }));
    EXPECT_EQ(first.wait(), 0) << first.errors();
    // The link was given to the second process, which ended at once; the log in the shared save
    // folder shows that it arrived.
    EXPECT_TRUE(logs("Received dynamic link"));
}

} // namespace
