#pragma once

#include "engine/base/action.h"
#include "engine/base/event.h"
#include "engine/save/preferences.h"

#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {

class Cipher;
class Database;

// The save cannot be used. The text says what is wrong and where the file is.
struct SaveError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The player's save: named entries of text, each encrypted, and the plain preferences. All of it is
// read and checked when it opens; changes stay in memory until commit writes them as one transaction.
class SaveFile {
public:
    // A damaged save is moved aside and its last good copy takes its place. When that cannot be
    // done nothing is changed, and SaveError is thrown. `entryCheck` reads the entries through save(),
    // and throws std::runtime_error when what they say makes the save a damaged one.
    SaveFile(const std::string& folder, const std::string& password, Action entryCheck = nullptr);
    ~SaveFile();

    // Raised by the first of a row of failed commits.
    Event<> OnCommitFailed;

    bool has(const std::string& name) const;
    // Null when there is no such entry.
    const std::string* read(const std::string& name);
    std::vector<std::string> names() const;

    void write(const std::string& name, std::string text);
    // For a large record that changes many times in a frame: its text is asked for only once.
    void writeLater(const std::string& name, std::function<std::string()> makeText);
    void erase(const std::string& name);

    // Writes nothing when nothing has changed. After a failure the changes are kept, and later
    // calls try again from time to time.
    void commit();
    // Runs once everything written so far is on the disk, unless the owner is gone by then.
    void afterCommit(const Object* owner, Action action);
    // A clean quit: commits and renews the good copy. False when changes could not be written.
    bool close();

    const std::string& path() const { return file; }
    // The good copy was put in place when the save opened, and the player should be told.
    bool wasRestored() const { return restored; }
    // The last commit failed.
    bool isFailing() const { return failing; }

    Preferences preferences;

private:
    void open();
    void load(const std::string& from);
    void restoreGoodCopy(const std::string& damage);
    void keepGoodCopy(const Action& checkFirst = nullptr);
    void resolveDeferred();
    void writeChanges();

    std::string file, goodFile;
    Action check;
    std::unique_ptr<Cipher> cipher;
    std::unique_ptr<Database> database;
    std::map<std::string, std::string> entries;
    std::map<std::string, std::function<std::string()>> deferred;
    std::set<std::string> changed;
    Event<> committed;
    bool restored = false, failing = false;
    int callsUntilRetry = 0;
    std::size_t entriesOnDisk = 0;
};

// The save that is open; there is one at a time.
SaveFile& save();

} // namespace engine
