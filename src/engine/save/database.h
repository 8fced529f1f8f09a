#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// The disk failed, or refused: it is full, read-only, or cannot be read. What is on it may be sound.
struct DiskError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// An SQLite file with the one table of keys and values. Every failure throws std::runtime_error, and
// DiskError where the disk is to blame.
class Database {
public:
    struct Row {
        std::string key;
        std::optional<double> number;
        std::string_view bytes;
    };

    // The file appears whole or not at all.
    static void create(const std::string& path);

    // Opening and reading leave the file and its journal as they are.
    explicit Database(const std::string& path);
    ~Database();

    // Checks the file's structure first.
    void forEachRow(const std::function<void(const Row&)>& visit);
    // A number kept in the file's header, apart from the rows; 0 until it is set.
    std::size_t tally();

    // A commit only adds to the journal. Once that is long, a thread of its own folds it into the
    // file, which waits for the disk, so that no commit waits for it.
    void allowWriting();
    // Everything that `changes` does, or nothing.
    void transaction(const std::function<void()>& changes);
    void put(const std::string& key, std::string_view bytes);
    void put(const std::string& key, double number);
    void remove(const std::string& key);
    void setTally(std::size_t number);

    // Replaces the target whole or not at all.
    void copyTo(const std::string& path);

    // For tests: while set, every call to SQLite on the file at that path that succeeds fails instead
    // with what it answers, unless that is SQLITE_OK, as if the disk had failed.
    static inline std::function<int(std::string_view path)> diskFault;

private:
    class Folder;

    Database(const std::string& path, int flags);
    static int onCommitted(void* database, sqlite3* connection, const char* name, int journalPages);
    // What SQLite answered, or what the disk is made to answer.
    int answer(int result);
    sqlite3_stmt* statement(std::string_view sql, const std::string* firstParameter = nullptr);
    bool step(sqlite3_stmt* prepared);
    void execute(std::string_view sql);

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection;
    std::map<std::string_view, sqlite3_stmt*> statements;
    // Gone before the connection, whose closing folds in the rest.
    std::unique_ptr<Folder> folder;
};

} // namespace engine
