/*
 * Plays one save to level 24, then checks how the game copes when a copy of it, or the data,
 * settings, links and replies around it, are spoilt. survives() gives a round a fresh copy and
 * runs the test's trial in a child process. The trial spoils something, starts a Rig on it, and
 * returns if the outcome is acceptable or throws if it is not. The exception becomes the child's
 * exit code, which is what the parent checks, so a check made inside a trial has to throw to
 * count.
 */
#include "core/game_save.h"
#include "driver/audit.h"
#include "endurance/endurance_test.h"
#include "endurance/mutator.h"
#include "platform/cloud.h"
#include "platform/settings.h"
#include "support/log_capture.h"
#include "support/loopback_server.h"

#include <nlohmann/json.hpp>
#include <sqlite3.h>
#include <unistd.h>

#include <fstream>

namespace {

using namespace haulton;
using driver::Failure;
using driver::Rig;
using engine::Json;
namespace fs = std::filesystem;

// In seconds, as alarm() takes them. The signal ends the child, which then has no exit code 0, so
// a hang fails the round instead of stopping the whole run.
constexpr unsigned SecondsToAHang = 90;

// Each round spoils a copy of one well-used save, or what comes with it, in a process of its own.
class Mutation : public EnduranceTest {
protected:
    // Runs once per test, before the rounds. The game is quit before its files are copied, and the
    // clock is carried over so that a round begins at the time when the save was left, not before
    // it.
    void SetUp() override {
        Rig rig({.saveFolder = folder / "sound", .skipTutorial = true});
        rig.start();
        reachLevel(rig, 24);
        driver::Monkey(rig).run(1500);
        sound = *GameSave::CurrentGameData;
        rig.quit();
        options.clock = rig.clock.now();
    }

    // The folder is emptied first, so nothing that an earlier round wrote or spoilt carries over.
    // What the trial changes in memory stays in the child, while the files it writes are seen by
    // the parent too.
    void survives(int usualCount, const std::function<void(engine::Random&)>& trial) {
        forEachRound(usualCount, [&](int round, engine::Random& random) {
            fs::remove_all(options.saveFolder);
            fs::create_directory(options.saveFolder);
            for (const auto& file : fs::directory_iterator(folder / "sound"))
                if (file.is_regular_file()) fs::copy(file, options.saveFolder);
            options.seed = round;
            const auto run = [&] {
                alarm(SecondsToAHang);
                try {
                    trial(random);
                } catch (const std::exception& failure) {
                    tell("failed", failure.what());
                    _exit(1);
                }
                // Leaves at once, without the exit handlers and static destructors that the child
                // inherited from the test program.
                _exit(0);
            };
            EXPECT_EXIT(run(), testing::ExitedWithCode(0), "");
        });
    }

    // Shown when the round fails.
    static void tell(std::string_view what, std::string_view how) { fmt::print(stderr, "{0}: {1}\n", what, how); }

    // The edit works on the bytes in place and returns its description, so it has to run before
    // they are written back. The file must exist, as value() is taken from what was read.
    static void change(const std::string& file, const std::function<std::string(std::string&)>& edit) {
        std::string bytes = engine::readFile(file).value();
        tell(file, edit(bytes));
        std::ofstream(file, std::ios::binary) << bytes;
    }

    // One time in five the raw bytes are damaged, and the result may no longer parse. Otherwise
    // one value is distorted and the JSON stays well formed. The mutator learns the document
    // first, so that distort() has its texts to swap. Comments in the JSON are accepted but are
    // gone after dump().
    static std::string spoil(std::string& json, engine::Random& random) {
        Mutator mutator(random);
        if (random.range(0, 5) == 0) return mutator.damage(json);
        Json document = Json::parse(json, nullptr, true, true);
        mutator.learn(document);
        const std::string how = mutator.distort(document);
        json = document.dump();
        return how;
    }

    // Edits the round's copy directly, so it must run before a Rig opens that save.
    void sql(const std::string& statement) const {
        tell("save.db", statement);
        sqlite3* database = nullptr;
        sqlite3_open(saveFile.c_str(), &database);
        sqlite3_exec(database, statement.c_str(), nullptr, nullptr, nullptr);
        sqlite3_close(database);
    }

    // Experience may grow but not shrink: with 5000 in the sound save, 5000 passes and 4999
    // throws. It throws because a failed EXPECT in the child would not change its exit code.
    void expectTheSameGame() const {
        const GameData& game = *GameSave::CurrentGameData;
        if (game.ID != sound.ID || game.exp < sound.exp) throw Failure("progress was lost");
    }

    // The monkey's audits are off, since a save that holds absurd values may be playable without
    // adding up. It plays both before and after the time in the background.
    static void playOn(Rig& rig) {
        driver::Monkey monkey(rig);
        monkey.audits = false;
        monkey.run(200);
        rig.background(86400);
        monkey.run(100);
    }

    LogCapture log;
    // Must stay above options and saveFile, whose initialisers use it.
    driver::TemporaryFolder folder;
    Rig::Options options{.saveFolder = folder / "save"};
    const std::string saveFile = folder / "save/save.db";
    GameData sound;
};

TEST_F(Mutation, ADamagedSaveFileIsRestoredOrElseRefusedUntouched) {
    survives(12, [&](engine::Random& random) {
        // The offset is 0 to 39. Past the last row the subquery finds nothing, so a DELETE then
        // removes no row.
        const auto anyRow = [&] {
            return fmt::format("FROM prefs ORDER BY key LIMIT 1 OFFSET {0}", random.range(0, 40));
        };
        // Kind 0 deletes a row, 1 copies one row's value over another's, and 2 and 3 damage the
        // bytes of the file. The source row is drawn ahead of the fmt::format call because
        // arguments may be evaluated in any order, and the round has to draw the same rows
        // everywhere.
        if (const int kind = random.range(0, 4); kind == 0)
            sql(fmt::format("DELETE FROM prefs WHERE key = (SELECT key {0})", anyRow()));
        else if (const std::string source = anyRow(); kind == 1)
            sql(fmt::format("UPDATE prefs SET value = (SELECT value {0}) WHERE key = (SELECT key {1})", source,
                            anyRow()));
        else
            change(saveFile, [&](std::string& bytes) { return Mutator(random).damage(bytes); });
        // Three rounds in four keep the good copy.
        const bool hasGoodCopy = random.range(0, 4) > 0;
        if (!hasGoodCopy) fs::remove(folder / "save/save.good.db");

        // Read after the damage and before the start, to show whether a refusal left the file as
        // it was.
        const auto damaged = engine::readFile(saveFile);
        Rig rig(options);
        try {
            rig.start();
        } catch (const engine::SaveError&) {
            // Refusing is acceptable when there was no good copy to restore and the damaged file
            // is unchanged.
            if (hasGoodCopy || engine::readFile(saveFile) != damaged) throw;
            return;
        }
        rig.away(0);
        expectTheSameGame();
        driver::audit();
    });
}

TEST_F(Mutation, AnAbsurdRecordIsLivedWithOrTheGoodCopyRestored) {
    survives(20, [&](engine::Random& random) {
        {
            // The braces around this end the life of save before the Rig opens the same folder.
            engine::SaveFile save(options.saveFolder, build::SavePassword);
            Mutator mutator(random);
            // By kind, or nearly every round would go to one of the many goods and buildings.
            std::map<std::string, std::vector<std::string>> kinds;
            // All records are learnt before the first change, so a field can be given a text from
            // another record.
            for (const std::string& name : save.names()) {
                mutator.learn(Json::parse(*XMLSerializer::Load(name)));
                // The search starts at index 2 to pass over a one-letter prefix:
                // "b_Map1_Residence1" gives "b_Map1". A name with no later underscore is a kind of
                // its own.
                kinds[name.substr(0, name.find('_', 2))].push_back(name);
            }
            // One change in eight goes to the main record. For the rest a kind is picked first and
            // then a name in it, so a kind with one record is as likely as a kind with hundreds.
            for (int changes = random.range(1, 4); changes > 0; --changes) {
                const std::string name =
                    random.range(0, 8) == 0 ? GameSave::SavePath : random.pick(random.pick(kinds).second);
                // The names were listed before the changes, so one that is already gone may be
                // picked again. An empty object then stands in for it, and distort() turns that
                // into an array such as [99].
                Json record = Json::parse(XMLSerializer::Load(name).value_or("{}"));
                if (random.range(0, 15) == 0) {
                    tell(name, "gone");
                    save.erase(name);
                } else {
                    tell(name, mutator.distort(record));
                    XMLSerializer::Store(name, record.dump());
                }
            }
            save.commit();
        }
        Rig rig(options);
        rig.start();
        // If the good copy was restored, progress must be intact. If not, the absurd values are in
        // use and may have changed the experience themselves, so the game only has to be playable.
        if (engine::save().wasRestored()) return expectTheSameGame();
        playOn(rig);
    });
}

TEST_F(Mutation, ADamagedDataFileIsNamedOrPlayedWith) {
    // Resolved before dataFolder is pointed at the copy, which each round deletes and fills again
    // from here.
    const fs::path shipped = fs::canonical(options.dataFolder);
    options.dataFolder = folder / "data";
    survives(20, [&](engine::Random& random) {
        fs::remove_all(options.dataFolder);
        fs::copy(shipped, options.dataFolder, fs::copy_options::recursive);
        std::vector<std::string> files;
        // The settings are left alone here, as another test spoils them.
        for (const auto& entry : fs::recursive_directory_iterator(options.dataFolder))
            if (entry.path().extension() == ".json" && entry.path().stem() != "settings") files.push_back(entry.path());
        // Directories are listed in no fixed order, so without sorting the same round could pick
        // another file on another machine.
        std::ranges::sort(files);
        change(random.pick(files), [&](std::string& text) { return spoil(text, random); });

        const auto before = engine::readFile(saveFile);
        Rig rig(options);
        try {
            rig.start();
        } catch (const engine::DataError&) {
            // A refusal is acceptable only if the save was not written to.
            if (engine::readFile(saveFile) != before) throw;
            return;
        } catch (const engine::SaveError&) {
            // The tables no longer have what the save holds.
            if (engine::readFile(saveFile) != before) throw;
            return;
        }
        expectTheSameGame();
        playOn(rig);
    });
}

TEST_F(Mutation, DamagedSettingsLinksRepliesAndCachesCostNothing) {
    survives(10, [&](engine::Random& random) {
        // Spoils a text half of the time. It takes the text by value, so remoteValues stays whole
        // for its second use. What starts with a brace goes through spoil(), and other text, such
        // as a link, has its bytes damaged.
        const auto spoilt = [&](const char* what, std::string text) {
            if (random.range(0, 2) == 0)
                tell(what, text.starts_with('{') ? spoil(text, random) : Mutator(random).damage(text));
            return text;
        };
        const std::string remoteValues = R"({"interstitial_interstitialWeight": 1.0, "interstitial_noAdMins": 0.5,
            "interstitial_tutorialStep": 1, "interstitial_periodHours": 1, "interstitial_adsValue": 3.0})";
        LoopbackServer server;
        server.answer("/config", {spoilt("remote values", remoteValues)});
        server.answer("/fn/claim", {spoilt("claim", R"({"v": "truck_boxVan"})")});
        server.answer("/fn/confirmClaim", {spoilt("confirmation", R"({"error": "RedeemedByOthers"})")});
        std::ofstream(folder / "save/remote-config.json") << spoilt("cached values", remoteValues);
        // Not every save has receipts, and change() needs a file that exists.
        if (const std::string receipts = folder / "save/sandbox-store.json"; fs::exists(receipts))
            change(receipts, [&](std::string& text) { return spoil(text, random); });

        const std::string settings = folder / "settings.json";
        std::ofstream(settings) << spoilt(
            "settings", R"({"camera": "/no/such/picture.png", "remoteConfigURL": "http://127.0.0.1:1"})");
        // Only the camera is taken from the spoilt file. Both URLs are set to the test's own
        // server, whatever the file says.
        try {
            options.settings = {
                "camera=" + platform::Settings::load(options.dataFolder + "/settings.json", settings, {}).get("camera"),
                "remoteConfigURL=" + server.url("/config"), "cloudFunctionsURL=" + server.url("/fn")};
        } catch (const std::runtime_error& refusal) {
            // A refusal has to begin with the path of the settings file, so that the player knows
            // which file to mend.
            if (!std::string_view(refusal.what()).starts_with(settings)) throw;
            return;
        }

        // One link starts the game, and the other arrives while it runs and waits.
        const std::string startingLink = spoilt("link", "haulton://code/ABCD1234");
        // The link is captured by copy because options outlives this local.
        options.prepare = [startingLink](platform::Services& services) { services.cloud->receiveLink(startingLink); };
        Rig rig(options);
        rig.start();
        rig.settle();
        rig.application().receiveLink(spoilt("link", "https://haulton.example/c/EFGH5678"));
        rig.settle();
        driver::Monkey(rig).run(100);
        expectTheSameGame();
    });
}

} // namespace
