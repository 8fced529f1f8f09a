/*
 * Holds the whole save in memory, decrypted, and writes only what changed. Opening loads and
 * checks the file, going back to the good copy if the contents are damaged, and then allows
 * writing. Changes gather in `changed` until commit puts them into one transaction and runs the
 * waiting actions; after a failure they stay there for a later try. The good copy is renewed after
 * opening and after a successful close.
 */
#include "engine/save/save_file.h"

#include "engine/base/log.h"
#include "engine/save/cipher.h"
#include "engine/save/database.h"

#include <filesystem>

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr int CallsBetweenRetries = 60;

// The SaveFile made last. save() follows it unchecked, so one must exist before save() or
// preferences() is called.
SaveFile* openSave = nullptr;

std::string unusedName(const fs::path& folder) {
    for (int number = 1;; ++number) {
        const std::string name = folder / fmt::format("save.damaged-{0}.db", number);
        if (!fs::exists(name) && !fs::exists(name + "-wal")) return name;
    }
}

} // namespace

SaveFile::SaveFile(const std::string& folder, const std::string& password, Action entryCheck)
    : file(fs::path(folder) / "save.db"), goodFile(fs::path(folder) / "save.good.db"), check(std::move(entryCheck)),
      cipher(std::make_unique<Cipher>(password)) {
    // Set before opening, because load runs the entry check, which may need save() while this
    // constructor is still at work.
    openSave = this;
    try {
        fs::create_directories(folder);
        open();
    } catch (const SaveError&) {
        throw;
    } catch (const std::runtime_error& failure) {
        throw SaveError(fmt::format("The save {0} cannot be opened: {1}. Nothing was changed. Once the disk has room "
                                    "and the game may write in {2}, it will start where it was left.",
                                    file, failure.what(), folder));
    }
    keepGoodCopy();
}

SaveFile::~SaveFile() {
    if (openSave == this) openSave = nullptr;
}

SaveFile& save() {
    return *openSave;
}

void SaveFile::open() {
    if (!fs::exists(file) && !fs::exists(goodFile)) Database::create(file);
    // Only journals that were absent before may be removed later, and only while empty, so one
    // holding commits is kept. For a missing file file_size gives the largest value, not 0.
    std::vector<std::string> journals;
    for (const char* suffix : {"-wal", "-shm"})
        if (!fs::exists(file + suffix)) journals.push_back(file + suffix);
    // What SQLite began of a journal, when the disk would not let it go on.
    const auto removeEmpty = [&] {
        std::error_code ignored;
        for (const std::string& journal : journals)
            if (fs::file_size(journal, ignored) == 0) fs::remove(journal, ignored);
    };
    // DiskError and filesystem_error are runtime errors too, so they are caught first. Otherwise a
    // full disk would pass for damage, and a sound save would be replaced by its older copy.
    try {
        load(file);
    } catch (const DiskError&) {
        removeEmpty();
        throw;
    } catch (const fs::filesystem_error&) {
        removeEmpty();
        throw;
    } catch (const std::runtime_error& damage) {
        restoreGoodCopy(damage.what());
        // restoreGoodCopy leaves the good copy open as the database; loading again makes later
        // commits go to the restored file.
        load(file);
    }
    database->allowWriting();
}

void SaveFile::load(const std::string& from) {
    // The old connection is closed first, and the new one becomes `database` only after every
    // check below, so a load that throws leaves it null.
    database.reset();
    entries.clear();
    preferences = {};
    auto candidate = std::make_unique<Database>(from);
    std::optional<std::string> unreadable;
    candidate->forEachRow([&](const Database::Row& row) {
        // Numbers are preferences and lie open; any other row must decrypt under its own key.
        if (row.number && std::isfinite(*row.number))
            preferences.values[row.key] = *row.number;
        else if (auto text = cipher->open(row.key, row.bytes))
            entries[row.key] = std::move(*text);
        else
            unreadable = row.key;
    });
    // When nothing decrypts, the password may be wrong. When some entries do, the password fits
    // and the one named is damaged.
    if (unreadable && entries.empty()) throw std::runtime_error("it is damaged, or was written with another password");
    if (unreadable) throw std::runtime_error(fmt::format("its entry {0:?} is damaged", *unreadable));
    // A row that is gone leaves no other trace, and the game would take it for one never written.
    entriesOnDisk = candidate->tally();
    // With a tally of 5 and 4 rows this throws. More rows than the tally are accepted.
    if (entries.size() < entriesOnDisk) throw std::runtime_error("some of its entries are missing");
    // Runs with the entries already in place, so it can read them; a std::runtime_error from it
    // counts as damage.
    if (check) check();
    database = std::move(candidate);
}

// A kill at any point leaves either the damaged file or none, and the next start comes here again.
void SaveFile::restoreGoodCopy(const std::string& damage) {
    const auto refuse = [&](const std::string& noCopy) {
        return SaveError(fmt::format("The save {0} cannot be read: {1}. {2}. Nothing was changed. To begin a new game, "
                                     "move {0} out of its folder; the game will make a new one.",
                                     file, damage, noCopy));
    };
    if (!fs::exists(goodFile)) throw refuse("There is no good copy to go back to");
    try {
        load(goodFile);
    } catch (const DiskError&) {
        throw;
    } catch (const std::runtime_error&) {
        throw refuse(fmt::format("Its good copy {0} cannot be read either", goodFile));
    }
    // Made first, so that a disk without room for it leaves the damaged save where it was.
    const std::string copy = file + ".restored";
    database->copyTo(copy);
    const std::string aside = unusedName(fs::path(file).parent_path());
    // The journal moves along with its file under the same name. Left behind, it would be taken
    // for the journal of the restored file.
    for (const char* suffix : {"", "-wal", "-shm"})
        if (fs::exists(file + suffix)) fs::rename(file + suffix, aside + suffix);
    fs::rename(copy, file);
    restored = true;
    log::error("The save {0} cannot be read: {1}. What is left of it is kept as {2}, and its last good copy was "
               "restored.",
               file, damage, aside);
}

// A failure is only logged, since copyTo leaves the older copy whole. The constructor passes no
// check because load has just run it; close does, as the entries may have changed since.
void SaveFile::keepGoodCopy(const Action& checkFirst) {
    // An empty copy would open under any password.
    if (entries.empty()) return;
    try {
        if (checkFirst) checkFirst();
        database->copyTo(goodFile);
    } catch (const std::runtime_error& failure) {
        log::error("The good copy {0} could not be renewed: {1}.", goodFile, failure.what());
    }
}

bool SaveFile::has(const std::string& name) const {
    return entries.contains(name);
}

// Asking for one deferred name makes the texts of all of them. The pointer holds until the entry
// is erased, but a later write changes the text behind it.
const std::string* SaveFile::read(const std::string& name) {
    if (deferred.contains(name)) resolveDeferred();
    const auto found = entries.find(name);
    return found == entries.end() ? nullptr : &found->second;
}

std::vector<std::string> SaveFile::names() const {
    std::vector<std::string> all;
    for (const auto& [name, text] : entries) all.push_back(name);
    return all;
}

void SaveFile::write(const std::string& name, std::string text) {
    // Otherwise an older deferred text would later overwrite this one.
    deferred.erase(name);
    const auto [entry, isNew] = entries.try_emplace(name);
    if (!isNew && entry->second == text) return;
    entry->second = std::move(text);
    changed.insert(name);
}

// A new name gets an empty entry at once, so has and names see it. It is marked as changed here
// because write will no longer find it new, and would skip a text that turns out empty. Of several
// calls for one name, the last counts.
void SaveFile::writeLater(const std::string& name, std::function<std::string()> makeText) {
    if (entries.try_emplace(name).second) changed.insert(name);
    deferred[name] = std::move(makeText);
}

void SaveFile::resolveDeferred() {
    // `deferred` is emptied before the loop because write erases from it, which would break the
    // iteration.
    for (const auto& [name, makeText] : std::exchange(deferred, {})) write(name, makeText());
}

void SaveFile::erase(const std::string& name) {
    deferred.erase(name);
    if (entries.erase(name)) changed.insert(name);
}

void SaveFile::afterCommit(const Object* owner, Action action) {
    committed.subscribe(owner, std::move(action));
}

void SaveFile::commit() {
    // Comes first, as it may add to `changed`.
    resolveDeferred();
    if (!changed.empty() || !preferences.changed.empty()) {
        // After a failure the next 59 calls with changes return here and the 60th tries again, so
        // a broken disk is not tried at every call.
        if (failing && --callsUntilRetry > 0) return;
        try {
            database->transaction([this] { writeChanges(); });
        } catch (const std::runtime_error& failure) {
            callsUntilRetry = CallsBetweenRetries;
            // Only the first failure in a row is logged and reported.
            if (std::exchange(failing, true)) return;
            log::error("The save {0} could not be written: {1}. Progress is kept in memory.", file, failure.what());
            return OnCommitFailed();
        }
        entriesOnDisk = entries.size();
        changed.clear();
        preferences.changed.clear();
        if (std::exchange(failing, false)) log::info("The save is being written again.");
    }
    // Also reached when there was nothing to write. Emptied before the call, so an action added by
    // another waits for the next commit.
    std::exchange(committed, {})();
}

void SaveFile::writeChanges() {
    for (const std::string& name : changed) {
        // `changed` holds names alone: one that no longer has an entry was erased, and its row
        // goes too.
        if (const std::string* text = read(name))
            database->put(name, cipher->seal(name, *text));
        else
            database->remove(name);
    }
    for (const std::string& key : preferences.changed) database->put(key, preferences.values.at(key));
    // In the same transaction as the rows, so the tally that load compares cannot disagree with
    // them.
    if (entries.size() != entriesOnDisk) database->setTally(entries.size());
}

bool SaveFile::close() {
    // Makes commit try at once, even in the middle of the wait after a failure.
    callsUntilRetry = 0;
    commit();
    if (!failing) keepGoodCopy(check);
    return !failing;
}

} // namespace engine
