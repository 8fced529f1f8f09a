/*
 * Keeps keys and values in an SQLite file, through prepared statements that are cached by their
 * SQL and run by step, which turns failures into exceptions. Once writing is allowed, SQLite calls
 * onCommitted after a commit, and a long journal wakes the Folder, whose thread folds it over a
 * connection of its own. New files and copies are written as a draft, synced and renamed into
 * place.
 */
#include "engine/save/database.h"

#include "engine/base/text.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view Put = "INSERT INTO prefs VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = ?2";
// When SQLite would fold the journal by itself.
constexpr int FoldAfterPages = 1000;

// Extended codes keep the primary one in their low byte: SQLITE_IOERR_FSYNC is 1034, and 1034 &
// 0xff is 10, SQLITE_IOERR.
bool isTheDisks(int result) {
    switch (result & 0xff) {
    case SQLITE_FULL:
    case SQLITE_IOERR:
    case SQLITE_READONLY:
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return true;
    default: return false;
    }
}

[[noreturn]] void fail(int result, const char* message = nullptr) {
    if (isTheDisks(result)) throw DiskError(message ? message : sqlite3_errstr(result));
    throw std::runtime_error(message ? message : sqlite3_errstr(result));
}

// A journal left from an earlier draft would be taken for the new draft's own. Errors are ignored
// because this also runs while another exception is being handled.
void removeDraft(const std::string& draft) {
    std::error_code ignored;
    for (const char* suffix : {"", "-journal"}) fs::remove(draft + suffix, ignored);
}

// Writes under another name, and takes the real one only when the bytes are on the disk.
void replaceWhole(const std::string& path, const std::function<void(const std::string&)>& writeDraft) {
    // Beside the target, so that the rename stays within one file system and replaces the target
    // in one step.
    const std::string draft = path + ".new";
    removeDraft(draft);
    try {
        writeDraft(draft);
        const int descriptor = ::open(draft.c_str(), O_RDONLY | O_CLOEXEC);
        const bool synced = descriptor >= 0 && ::fsync(descriptor) == 0;
        if (descriptor >= 0) ::close(descriptor);
        if (!synced) throw DiskError("the disk did not take the file");
        fs::rename(draft, path);
    } catch (...) {
        removeDraft(draft);
        throw;
    }
}

// SQLite gives a null pointer for an empty blob, hence the "". The view holds only until the
// statement is stepped or reset.
std::string_view columnBytes(sqlite3_stmt* row, int column) {
    const auto* first = static_cast<const char*>(sqlite3_column_blob(row, column));
    return {first ? first : "", static_cast<std::size_t>(sqlite3_column_bytes(row, column))};
}

} // namespace

// A fold that fails leaves the journal as long, and the next commit asks again.
class Database::Folder {
public:
    explicit Folder(const std::string& path) : reader(path, SQLITE_OPEN_READWRITE) {
        sqlite3_db_config(reader.connection.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        // Until it has read the file, it does not know that it has a journal to fold.
        reader.execute("PRAGMA journal_mode = WAL");
        // Started last, when the connection, the mutex and the flags are ready for run.
        worker = std::thread([this] { run(); });
    }

    // Waits for a fold under way, but drops one that was asked for and not begun, as run looks at
    // `stopping` first.
    ~Folder() {
        {
            const std::lock_guard lock(mutex);
            stopping = true;
        }
        wake.notify_one();
        worker.join();
    }

    void ask() {
        {
            const std::lock_guard lock(mutex);
            asked = true;
        }
        wake.notify_one();
    }

private:
    void run() {
        std::unique_lock lock(mutex);
        while (true) {
            wake.wait(lock, [this] { return asked || stopping; });
            if (stopping) return;
            // Cleared before the fold, so that a request made during it leads to another. The lock
            // is released meanwhile, or ask would hold up the commit that calls it.
            asked = false;
            lock.unlock();
            sqlite3_wal_checkpoint_v2(reader.connection.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
            lock.lock();
        }
    }

    Database reader;
    std::mutex mutex;
    std::condition_variable wake;
    bool asked = false, stopping = false;
    std::thread worker;
};

void Database::create(const std::string& path) {
    replaceWhole(path, [](const std::string& draft) {
        Database made(draft, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
        // replaceWhole syncs the finished file itself, so waiting for the disk here would be
        // wasted.
        made.execute("PRAGMA synchronous = OFF");
        made.execute("CREATE TABLE prefs(key TEXT PRIMARY KEY, value BLOB)");
    });
}

// Opening does not yet create a journal, so one found here was there before. allowWriting turns
// folding at close on again.
Database::Database(const std::string& path) : Database(path, SQLITE_OPEN_READWRITE) {
    // Closing would fold a journal that a killed game left into a file that may turn out damaged.
    if (fs::exists(path + "-wal")) sqlite3_db_config(connection.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
}

Database::Database(const std::string& path, int flags) : connection(nullptr, sqlite3_close_v2) {
    sqlite3* opened = nullptr;
    const int opening = sqlite3_open_v2(path.c_str(), &opened, flags, nullptr);
    // SQLite hands out a connection even when opening fails, so it is owned before the result is
    // checked.
    connection.reset(opened);
    if (const int result = answer(opening); result != SQLITE_OK) fail(result);
}

// Real failures pass unchanged. If a step gives SQLITE_ROW and diskFault answers SQLITE_FULL, the
// caller sees SQLITE_FULL and throws DiskError.
int Database::answer(int result) {
    if (!diskFault || (result != SQLITE_OK && result != SQLITE_ROW && result != SQLITE_DONE)) return result;
    const char* path = sqlite3_db_filename(connection.get(), "main");
    const int fault = diskFault(path ? path : "");
    return fault == SQLITE_OK ? result : fault;
}

// Runs before the members are destroyed. Statements left over would make sqlite3_close_v2 put off
// the real closing.
Database::~Database() {
    for (const auto& [sql, prepared] : statements) sqlite3_finalize(prepared);
}

// The cache keeps views of the SQL, not copies, so `sql` must outlive the Database, as literals
// and Put do. A failed preparation leaves a null, and the next call tries again.
sqlite3_stmt* Database::statement(std::string_view sql, const std::string* firstParameter) {
    sqlite3_stmt*& prepared = statements[sql];
    if (!prepared &&
        sqlite3_prepare_v2(connection.get(), sql.data(), static_cast<int>(sql.size()), &prepared, nullptr) != SQLITE_OK)
        fail(sqlite3_extended_errcode(connection.get()), sqlite3_errmsg(connection.get()));
    if (firstParameter) sqlite3_bind_text(prepared, 1, firstParameter->c_str(), -1, SQLITE_TRANSIENT);
    return prepared;
}

bool Database::step(sqlite3_stmt* prepared) {
    const int result = answer(sqlite3_step(prepared));
    if (result == SQLITE_ROW) return true;
    // Resets before throwing too, so that the cached statement can be used again and holds no
    // lock. After a row it stays active, so callers step on until false.
    sqlite3_reset(prepared);
    if (result != SQLITE_DONE) fail(result);
    return false;
}

void Database::execute(std::string_view sql) {
    for (sqlite3_stmt* prepared = statement(sql); step(prepared);) {
    }
}

void Database::forEachRow(const std::function<void(const Row&)>& visit) {
    for (sqlite3_stmt* finding = statement("PRAGMA integrity_check(1)"); step(finding);)
        if (columnBytes(finding, 0) != "ok") throw std::runtime_error("its structure is damaged");

    for (sqlite3_stmt* row = statement("SELECT key, value FROM prefs"); step(row);) {
        // Asked before columnBytes, which may convert the value and leave its type undefined. A
        // stored 0.5 arrives as the text "0.5" and is parsed, while a blob is never taken for a
        // number.
        const bool isBlob = sqlite3_column_type(row, 1) == SQLITE_BLOB;
        const std::string_view bytes = columnBytes(row, 1);
        visit({std::string(columnBytes(row, 0)), isBlob ? std::nullopt : parseNumber<double>(bytes), bytes});
    }
}

std::size_t Database::tally() {
    std::size_t number = 0;
    for (sqlite3_stmt* row = statement("PRAGMA user_version"); step(row);)
        number = static_cast<std::size_t>(sqlite3_column_int(row, 0));
    return number;
}

void Database::allowWriting() {
    sqlite3_db_config(connection.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    execute("PRAGMA journal_mode = WAL");
    // A commit does not wait for the disk: a kill loses nothing, a power cut only the last frames.
    execute("PRAGMA synchronous = NORMAL");
    // Must exist before the hook is set, since onCommitted uses it unchecked. The hook also takes
    // the place of SQLite's automatic checkpoint.
    folder = std::make_unique<Folder>(sqlite3_db_filename(connection.get(), "main"));
    sqlite3_wal_hook(connection.get(), &Database::onCommitted, this);
}

// Runs within the commit, so it only wakes the thread: at 999 pages nothing happens, at 1000 it
// asks. Any other return value would make the commit report an error.
int Database::onCommitted(void* database, sqlite3* /*connection*/, const char* /*name*/, int journalPages) {
    if (journalPages >= FoldAfterPages) static_cast<Database*>(database)->folder->ask();
    return SQLITE_OK;
}

void Database::transaction(const std::function<void()>& changes) {
    try {
        // Takes the write lock at once, so that a busy file fails before any change is made.
        execute("BEGIN IMMEDIATE");
        changes();
        execute("COMMIT");
    } catch (...) {
        // Not through execute, which could throw and hide the first failure.
        sqlite3_exec(connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

// Stored as a blob, which is how forEachRow tells these bytes from a number.
void Database::put(const std::string& key, std::string_view bytes) {
    sqlite3_stmt* prepared = statement(Put, &key);
    sqlite3_bind_blob64(prepared, 2, bytes.data(), bytes.size(), SQLITE_TRANSIENT);
    step(prepared);
}

void Database::put(const std::string& key, double number) {
    sqlite3_stmt* prepared = statement(Put, &key);
    sqlite3_bind_double(prepared, 2, number);
    step(prepared);
}

void Database::remove(const std::string& key) {
    step(statement("DELETE FROM prefs WHERE key = ?1", &key));
}

// The SQL differs with each number, so it bypasses the statement cache. Within a transaction it is
// rolled back with the rows.
void Database::setTally(std::size_t number) {
    const std::string sql = "PRAGMA user_version = " + std::to_string(number);
    if (const int result = answer(sqlite3_exec(connection.get(), sql.c_str(), nullptr, nullptr, nullptr));
        result != SQLITE_OK)
        fail(result);
}

// The copy includes commits that are still in the journal. It cannot be made inside a transaction.
void Database::copyTo(const std::string& path) {
    replaceWhole(path, [this](const std::string& draft) { step(statement("VACUUM INTO ?1", &draft)); });
}

} // namespace engine
