/*
 * Exercises the save file on real files in a temporary folder: ordinary commits, damaged bytes and
 * rows, a wrong password, failing disks and a killed process. The shared fixture builds a known
 * history of two sessions, then harms the result from outside the SaveFile class, through raw
 * SQLite or plain file writes. A test passes when a reopened save gives back the expected entries,
 * or when the folder's bytes equal an earlier snapshot. Sessions sit in inner scopes or
 * temporaries, so that a SaveFile is gone before its file is damaged, copied or opened again.
 */
#include "driver/temporary_folder.h"
#include "engine/base/random.h"
#include "engine/base/text.h"
#include "engine/save/database.h"
#include "engine/save/save_file.h"
#include "support/log_capture.h"

#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>

namespace {

using namespace engine;
using testing::HasSubstr;
using testing::ThrowsMessage;
namespace fs = std::filesystem;

class Save : public testing::Test {
protected:
    SaveFile open(const std::string& password = "secret") { return {folder.path, password}; }

    // The good copy has "old"; the save itself has gone on to "new".
    void playTwice() {
        {
            SaveFile save = open();
            save.write("wallet", "old");
            // The bulk gives flipAByteOfTheBallast a target: its offset, 3000 bytes before the
            // end, needs a file at least that long.
            save.write("ballast", std::string(20'000, 'x'));
            save.close();
        }
        SaveFile save = open();
        save.write("wallet", "new");
        save.commit();
    }

    void sql(const char* statement) {
        sqlite3* database = nullptr;
        sqlite3_open(file.c_str(), &database);
        // On failure ASSERT_EQ returns without a value, so this helper has to stay void; the
        // calling test goes on regardless.
        ASSERT_EQ(sqlite3_exec(database, statement, nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(database);
    }

    void flipAByteOfTheBallast() {
        std::string bytes = readFile(file).value();
        // XOR with 1 turns over the lowest bit, so the byte surely differs while the file keeps
        // its length.
        bytes[bytes.size() - 3000] ^= 1;
        std::ofstream(file, std::ios::binary) << bytes;
    }

    // Maps each path to its bytes, so comparing two snapshots notices an added, removed, renamed
    // or altered file.
    std::map<std::string, std::string> snapshot() const {
        std::map<std::string, std::string> files;
        for (const auto& entry : fs::directory_iterator(folder.path))
            files[entry.path()] = readFile(entry.path()).value();
        return files;
    }

    // The SQL cases leave a well-formed database, so SQLite has nothing to object to and the save
    // must notice the change itself. The actions run later, on the file as it is then: call
    // playTwice() first and keep no SaveFile open.
    std::vector<std::pair<const char*, Action>> damages() {
        return {{"a flipped byte", [this] { flipAByteOfTheBallast(); }},
                {"an entry under another name", [this] { sql("UPDATE prefs SET key = 'purse' WHERE key = 'wallet'"); }},
                {"an emptied entry", [this] { sql("UPDATE prefs SET value = NULL WHERE key = 'wallet'"); }},
                {"a missing entry", [this] { sql("DELETE FROM prefs WHERE key = 'wallet'"); }},
                {"half a file", [this] { fs::resize_file(file, fs::file_size(file) / 2); }},
                {"an empty file", [this] { fs::resize_file(file, 0); }}};
    }

    // Gives each round of a loop a fresh start. A save.damaged-1.db left by the round before would
    // push the next one to number 2.
    void clearFolder() {
        fs::remove_all(folder.path);
        fs::create_directory(folder.path);
    }

    LogCapture log;
    driver::TemporaryFolder folder;
    // Initialised from folder, so it must stay declared after it.
    const std::string file = folder / "save.db";
};

TEST_F(Save, KeepsCommittedEntriesEncryptedAndPreferencesPlain) {
    {
        SaveFile save = open();
        save.write("wallet", "a thousand coins");
        save.write("gone", "soon");
        save.preferences.setFloat("volume", 0.1f);
        save.commit();
        save.erase("gone");
        save.commit();
        // The scope ends without commit() or close(), and the reopened save must still show the
        // committed text: destruction alone stores nothing.
        save.write("wallet", "never committed");
    }
    EXPECT_THAT(readFile(file).value(), testing::Not(HasSubstr("thousand")));
    SaveFile save = open();
    EXPECT_EQ(save.names(), std::vector<std::string>{"wallet"});
    EXPECT_EQ(*save.read("wallet"), "a thousand coins");
    // Exact equality is meant: the float must come back bit for bit.
    EXPECT_EQ(save.preferences.getFloat("volume"), 0.1f);
}

TEST_F(Save, AFrameThatChangedNothingWritesNothing) {
    SaveFile save = open();
    const auto frame = [&] {
        save.write("wallet", "same");
        save.writeLater("main", [] { return "same"; });
        save.preferences.setInt("language", 1);
        save.commit();
    };
    frame();
    // In SQLite's write-ahead mode a transaction that changes pages appends to this journal. Equal
    // bytes after the second frame therefore show that all three kinds of write were recognised as
    // unchanged.
    const auto before = readFile(file + "-wal");
    frame();
    EXPECT_EQ(readFile(file + "-wal"), before);
}

TEST_F(Save, ADamagedSaveIsMovedAsideAndItsGoodCopyRestored) {
    for (const auto& [name, damage] : damages()) {
        SCOPED_TRACE(name);
        clearFolder();
        playTwice();
        damage();
        // Read before open(), which moves the damaged file away and puts the good copy in its
        // place.
        const auto damaged = readFile(file);
        SaveFile save = open();
        EXPECT_TRUE(save.wasRestored());
        EXPECT_EQ(*save.read("wallet"), "old");
        EXPECT_EQ(readFile(folder / "save.damaged-1.db"), damaged);
    }
}

TEST_F(Save, ASecondDamageDoesNotOverwriteTheFirst) {
    playTwice();
    for (const char* remains : {"first", "second"}) {
        std::ofstream(file) << remains;
        // The temporary save is destroyed at once, leaving the restored file free to be
        // overwritten in the next round. The good copy must survive the first restoration, or the
        // second would have no source.
        open();
    }
    EXPECT_EQ(readFile(folder / "save.damaged-1.db"), "first");
    EXPECT_EQ(readFile(folder / "save.damaged-2.db"), "second");
}

TEST_F(Save, WithoutAGoodCopyDamageIsReportedAndNothingChanged) {
    for (const auto& [name, damage] : damages()) {
        SCOPED_TRACE(name);
        clearFolder();
        playTwice();
        fs::remove(folder / "save.good.db");
        damage();
        const auto before = snapshot();
        EXPECT_THAT([&] { open(); }, ThrowsMessage<SaveError>(HasSubstr(file)));
        // Comparing inside EXPECT_TRUE keeps a failure from printing whole binary files.
        EXPECT_TRUE(snapshot() == before);
    }
}

// A password that does not fit must not pass for damage: with a good copy at hand, that would move
// a healthy save aside.
TEST_F(Save, AWrongPasswordChangesNothing) {
    playTwice();
    const auto before = snapshot();
    EXPECT_THAT([&] { open("guess"); }, ThrowsMessage<SaveError>(HasSubstr("another password")));
    EXPECT_TRUE(snapshot() == before);
}

// What the disk cannot do is no damage: the save is left as it is, and opens once the disk is well.
TEST_F(Save, ADiskThatFailsChangesNoFileAndTheSaveOpensOnceItIsWell) {
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Writing past the file size limit raises SIGXFSZ, which by default ends the process. Ignored,
    // it lets the write fail with an error the save can report.
    std::signal(SIGXFSZ, SIG_IGN);
    // The save fails, and its good copy reads well.
    const auto failWith = [this](int result) {
        return [this, result] {
            Database::diskFault = [this, result](std::string_view path) { return path == file ? result : SQLITE_OK; };
        };
    };
    // The hook is static and so shared by every Database in the process; left set, it would reach
    // into later tests.
    const Action heal = [] { Database::diskFault = nullptr; };
    const std::vector<std::tuple<const char*, Action, Action>> faults{
        {"full", failWith(SQLITE_FULL), heal},
        {"read-only", failWith(SQLITE_READONLY), heal},
        {"I/O", failWith(SQLITE_IOERR_READ), heal},
        // No journal, and no room to make one in.
        {"no room to grow",
         [&] {
             // Lowers the soft limit alone. With the hard limit kept, an unprivileged process may
             // raise it again afterwards.
             const rlimit none{0, usual.rlim_max};
             setrlimit(RLIMIT_FSIZE, &none);
         },
         [&] { setrlimit(RLIMIT_FSIZE, &usual); }},
    };
    for (const auto& [name, fail, recover] : faults) {
        SCOPED_TRACE(name);
        clearFolder();
        playTwice();
        open().close();
        // The order matters: the second pass deletes the good copy, which the first still needs.
        for (const bool withGoodCopy : {true, false}) {
            if (!withGoodCopy) fs::remove(folder / "save.good.db");
            const auto before = snapshot();
            fail();
            // Each of the two expectations below calls this, so the save fails to open twice in a
            // row before the files are compared.
            const auto opened = [&] { open(); };
            EXPECT_THAT(opened, ThrowsMessage<SaveError>(HasSubstr(file)));
            EXPECT_THAT(opened, ThrowsMessage<SaveError>(HasSubstr("Nothing was changed")));
            recover();
            EXPECT_TRUE(snapshot() == before);
        }
        SaveFile save = open();
        // The good copy is gone by now, so "new" can come from the save alone.
        EXPECT_FALSE(save.wasRestored());
        EXPECT_EQ(*save.read("wallet"), "new");
    }
}

TEST_F(Save, ADiskThatRefusesWritesIsReportedOnceAndTriedAgain) {
    {
        SaveFile save = open();
        const Object player;
        int told = 0;
        bool confirmed = false;
        save.OnCommitFailed.subscribe(&player, [&] { ++told; });

        rlimit usual{};
        getrlimit(RLIMIT_FSIZE, &usual);
        const rlimit full{0, usual.rlim_max};
        std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &full);
        save.write("wallet", "kept");
        save.afterCommit(&player, [&] { confirmed = true; });
        // Every one of these frames finds the same unwritten entry, yet the event may fire just
        // once for the whole run of failures.
        for (int frame = 0; frame < 200; ++frame) save.commit();
        const bool closed = save.close();
        // Lifted before the checks, because the limit holds for any file this process writes.
        setrlimit(RLIMIT_FSIZE, &usual);
        EXPECT_EQ(told, 1);
        EXPECT_FALSE(confirmed || closed);

        // The failed close() must leave the save usable, with both the entry and its afterCommit
        // callback still waiting. The many frames leave room for a retry that does not come on the
        // first one.
        for (int frame = 0; frame < 200; ++frame) save.commit();
        EXPECT_TRUE(confirmed);
    }
    EXPECT_EQ(*open().read("wallet"), "kept");
}

TEST_F(Save, ALongJournalIsFoldedIntoTheFileWhileTheGameGoesOn) {
    SaveFile save = open();
    const auto empty = fs::file_size(file);
    // Past the journal's length at which it is folded.
    constexpr int Frames = 100, Bytes = 50'000;
    for (int frame = 0; frame < Frames; ++frame) {
        // The letter changes from frame to frame, since an unchanged value would write nothing. In
        // all, 100 frames of 50,000 bytes send about 5 MB through the journal.
        save.write("ballast", std::string(Bytes, static_cast<char>('a' + frame % 26)));
        save.commit();
    }
    // The main file grows when journal pages are copied into it; 25,000 bytes more than at the
    // start shows that this has happened.
    const auto folded = [&] { return fs::file_size(file) > empty + Bytes / 2; };
    // Polls for at most 500 times 10 ms, or 5 seconds, without committing again.
    for (int waits = 0; waits < 500 && !folded(); ++waits) usleep(10'000);
    EXPECT_TRUE(folded());
}

// The four entries of a frame carry the same number, so a frame stored in part would show up as
// values that differ. The folder is kept between rounds, and each child carries on from what the
// last one left.
TEST_F(Save, AKillLeavesEveryFrameWholeOrNotAtAll) {
    const std::vector<std::string> names{"a", "b", "c", "d"};
    Random random(1);
    int framesSeen = 0;
    for (int round = 0; round < 40; ++round) {
        const pid_t game = fork();
        if (game == 0) {
            SaveFile save = open();
            // The child has no way out of this loop but the kill, so it never reaches the
            // fixture's cleanup of the shared folder.
            for (int frame = 0;; ++frame) {
                for (const auto& name : names) save.write(name, std::string(5000, '.') + std::to_string(frame));
                save.commit();
            }
        }
        usleep(static_cast<useconds_t>(random.range(0, 60'000)));
        kill(game, SIGKILL);
        // Waits until the child is really gone, and its file locks with it, before the parent
        // opens the same save.
        waitpid(game, nullptr, 0);

        SaveFile save = open();
        EXPECT_FALSE(save.wasRestored());
        // A kill before the first commit rightly leaves nothing. The count checked at the end
        // makes sure that not every round went this way.
        if (save.names().empty()) continue;
        ++framesSeen;
        ASSERT_EQ(save.names(), names);
        for (const auto& name : names) EXPECT_TRUE(*save.read(name) == *save.read("a"));
    }
    EXPECT_GT(framesSeen, 0);
}

} // namespace
