#pragma once
// The persistent key-value store: string keys, integer or string values, in one SQLite file (prefs.sqlite in the
// data folder) with the table prefs(key TEXT PRIMARY KEY, value NOT NULL). Writes are visible to reads at once and
// become durable at Save() or when the store is destroyed. A damaged file is moved aside, never overwritten.
// One store per file and one thread at a time.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class KeyValueStore;

/// Outcome of opening a store file. Without a store, `message` says which file and why.
struct [[nodiscard]] OpenResult {
    std::unique_ptr<KeyValueStore> store;
    std::string message;
    /// Where a damaged file was moved before a fresh store was opened; empty when nothing was moved.
    std::filesystem::path movedAside;

    explicit operator bool() const { return store != nullptr; }
};

class KeyValueStore {
public:
    /// Opens `file`, creating it and its table when absent. A damaged file (not a database, failing its quick
    /// check, or with a prefs table of another shape) is renamed to "<file>.damaged-<UTC time>", an error line
    /// says so, and a fresh empty store is opened. A file that cannot be opened for another reason (missing
    /// folder, no permission, read-only) gives no store and a message.
    static OpenResult Open(const std::filesystem::path& file);
    /// A store that lives in memory only (tests, and a fallback when no file can be opened).
    static std::unique_ptr<KeyValueStore> OpenInMemory();

    ~KeyValueStore();
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    /// The integer under `key`; `defaultValue` when the key is absent or holds a string (or a number outside int).
    int GetInt(std::string_view key, int defaultValue = 0) const;
    /// Stores `value` under `key`, replacing what was there, whatever its type.
    void SetInt(std::string_view key, int value);
    /// The string under `key`; `defaultValue` when the key is absent or holds an integer.
    std::string GetString(std::string_view key, std::string_view defaultValue = "") const;
    /// Stores `value` under `key`, replacing what was there, whatever its type.
    void SetString(std::string_view key, std::string_view value);
    /// True when `key` holds a value of either type.
    bool HasKey(std::string_view key) const;
    /// Removes `key`; nothing happens when it is absent.
    void DeleteKey(std::string_view key);
    /// Removes every key.
    void DeleteAll();
    /// Makes every write so far durable (it survives the process being killed). False, with an error line, when
    /// the file could not be written; the writes then stay visible and the next Save tries again. False too when
    /// SQLite rolled a write back since the last Save (a full disk): the writes before it are lost, not saved.
    bool Save();

    /// Counts the calls that may have changed a value (writes and deletions, failed ones too), so that a reader
    /// polling a key can tell that nothing changed without reading it.
    uint64_t changes() const { return m_changes; }

    /// The file behind the store; empty for an in-memory store.
    const std::filesystem::path& file() const { return m_file; }

private:
    KeyValueStore(sqlite3* db, std::filesystem::path file);
    void Write(sqlite3_stmt* statement, std::string_view what, std::string_view key);
    bool BeginWrites();
    bool Step(sqlite3_stmt* statement, std::string_view what, std::string_view key) const;
    std::string Name() const { return m_file.empty() ? std::string(":memory:") : m_file.string(); }

    sqlite3* m_db = nullptr;
    std::filesystem::path m_file;
    uint64_t m_changes = 0;
    bool m_inTransaction = false;  // a write since the last Save holds a transaction open
    bool m_writesLost = false;     // a write since the last Save was rolled back, and the writes before it
    std::string m_prepareError;    // empty once every statement is prepared
    sqlite3_stmt* m_get = nullptr;
    sqlite3_stmt* m_set = nullptr;
    sqlite3_stmt* m_delete = nullptr;
    sqlite3_stmt* m_deleteAll = nullptr;
    sqlite3_stmt* m_begin = nullptr;
    sqlite3_stmt* m_commit = nullptr;
};

}  // namespace engine
