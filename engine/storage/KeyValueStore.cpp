#include "engine/storage/KeyValueStore.h"

#include "engine/core/Assert.h"
#include "engine/core/Log.h"
#include "engine/storage/Prefs.h"

#include <sqlite3.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstring>
#include <ctime>
#include <system_error>
#include <utility>
#include <vector>

#include <unistd.h>

// Durability. The store keeps at most one write transaction open: the first write after a Save begins it, Save
// (and the destructor, so a clean exit) commits it. Reads on the same connection see uncommitted writes, so
// writes are visible at once but reach the file only as a whole, at Save.
//
// journal_mode=DELETE: a rollback journal that exists only while a transaction is open and is deleted at commit,
// so at rest the store is the single file prefs.sqlite (WAL would leave -wal and -shm files beside it while the
// game runs and after a kill). If the process is killed with writes not yet saved, the journal left behind is
// "hot" and the next open rolls the file back to the last Save: unsaved writes are lost, the file stays whole.
// synchronous=FULL: commit waits for the journal and the file to reach storage, so a saved write survives not
// only a killed process but also the phone losing power. Saves are rare (progress points, settings), so the
// few fsyncs per Save cost nothing the player sees.

namespace engine {
namespace {

constexpr std::string_view kExpectedShape = "(key TEXT PRIMARY KEY, value NOT NULL)";
constexpr const char* kCompanionSuffixes[] = {"-journal", "-wal", "-shm"};

enum class Verdict { Ok, Damaged, Failed };

struct Probe {
    Verdict verdict = Verdict::Ok;
    std::string reason;
};

struct Rows {
    int rc = SQLITE_OK;
    std::vector<std::vector<std::string>> rows;
};

// Runs a fixed statement (no outside input) and collects its rows as text.
Rows Query(sqlite3* db, const char* sql) {
    Rows out;
    sqlite3_stmt* statement = nullptr;
    out.rc = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    if (out.rc != SQLITE_OK) return out;
    while ((out.rc = sqlite3_step(statement)) == SQLITE_ROW) {
        std::vector<std::string>& row = out.rows.emplace_back();
        for (int i = 0; i < sqlite3_column_count(statement); ++i) {
            const unsigned char* text = sqlite3_column_text(statement, i);
            row.emplace_back(text ? reinterpret_cast<const char*>(text) : "");
        }
    }
    sqlite3_finalize(statement);
    if (out.rc == SQLITE_DONE) out.rc = SQLITE_OK;
    return out;
}

// An error from SQLite while probing: damage when the file is not a database or its pages do not add up.
Probe FromError(sqlite3* db, int rc) {
    int primary = rc & 0xff;
    if (primary == SQLITE_NOTADB) return {Verdict::Damaged, "not a SQLite database"};
    if (primary == SQLITE_CORRUPT) return {Verdict::Damaged, std::string("damaged database: ") + sqlite3_errmsg(db)};
    return {Verdict::Failed, sqlite3_errmsg(db)};
}

std::string DescribeColumns(const std::vector<std::vector<std::string>>& columns) {
    // PRAGMA table_info rows: cid, name, type, notnull, dflt_value, pk.
    std::string out = "(";
    for (size_t i = 0; i < columns.size(); ++i) {
        const std::vector<std::string>& c = columns[i];
        if (i > 0) out += ", ";
        out += c[1];
        if (!c[2].empty()) out += " " + c[2];
        if (c[5] != "0") out += " PRIMARY KEY";
        if (c[3] != "0") out += " NOT NULL";
    }
    return out + ")";
}

bool SameText(std::string_view a, std::string_view b) {
    return a.size() == b.size() && sqlite3_strnicmp(a.data(), b.data(), static_cast<int>(a.size())) == 0;
}

// The table must be exactly ours: a value column with a declared type would convert integers to text (or
// back) through its affinity, and other columns mean the file belongs to something else.
bool HasExpectedShape(const std::vector<std::vector<std::string>>& columns) {
    if (columns.size() != 2) return false;
    const std::vector<std::string>& key = columns[0];
    const std::vector<std::string>& value = columns[1];
    return SameText(key[1], "key") && SameText(key[2], "TEXT") && key[5] == "1" &&  //
           SameText(value[1], "value") && value[2].empty() && value[3] == "1" && value[5] == "0";
}

// Checks first and settings after, so a damaged file is moved aside exactly as it was found: the first read is
// where a file that is not a database shows, the quick check reads every page, and the table is created last,
// under the journal settings, in a file that passed both.
Probe Prepare(sqlite3* db, bool inMemory) {
    sqlite3_busy_timeout(db, 2000);
    Rows check = Query(db, "PRAGMA quick_check(1)");
    if (check.rc != SQLITE_OK) return FromError(db, check.rc);
    if (check.rows.empty() || check.rows[0][0] != "ok") {
        std::string problem = check.rows.empty() ? "no answer" : check.rows[0][0];
        std::replace(problem.begin(), problem.end(), '\n', ' ');  // one log line
        return {Verdict::Damaged, "integrity check failed: " + problem};
    }

    Rows schema = Query(db, "SELECT type FROM sqlite_master WHERE name = 'prefs' COLLATE NOCASE");
    if (schema.rc != SQLITE_OK) return FromError(db, schema.rc);
    if (!schema.rows.empty()) {
        const std::string& type = schema.rows[0][0];
        if (type != "table")
            return {Verdict::Damaged,
                    "prefs is " + std::string(type == "index" ? "an " : "a ") + type + ", not a table"};
        Rows columns = Query(db, "PRAGMA table_info(prefs)");
        if (columns.rc != SQLITE_OK) return FromError(db, columns.rc);
        if (!HasExpectedShape(columns.rows))
            return {Verdict::Damaged, "table prefs has columns " + DescribeColumns(columns.rows) + ", expected " +
                                          std::string(kExpectedShape)};
    }

    Rows journal = Query(db, inMemory ? "PRAGMA journal_mode=MEMORY" : "PRAGMA journal_mode=DELETE");
    if (journal.rc != SQLITE_OK) return FromError(db, journal.rc);
    Rows synchronous = Query(db, "PRAGMA synchronous=FULL");
    if (synchronous.rc != SQLITE_OK) return FromError(db, synchronous.rc);
    if (schema.rows.empty()) {
        Rows create = Query(db, "CREATE TABLE prefs(key TEXT PRIMARY KEY, value NOT NULL)");
        if (create.rc != SQLITE_OK) return FromError(db, create.rc);
    }
    return {};
}

std::string UtcStamp() {
    std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

std::filesystem::path WithSuffix(const std::filesystem::path& file, std::string_view suffix) {
    std::filesystem::path out = file;
    out += std::string(suffix);
    return out;
}

struct MoveResult {
    std::filesystem::path aside;
    std::string error;
};

// Renames the damaged file to "<file>.damaged-<UTC time>" (never over an earlier one), and its journal and WAL
// files with it under the matching names, so they stay paired with it and are not taken for the fresh file's.
MoveResult MoveAside(const std::filesystem::path& file) {
    std::error_code ec;
    std::filesystem::path base = WithSuffix(file, ".damaged-" + UtcStamp());
    std::filesystem::path aside = base;
    auto taken = [&](const std::filesystem::path& candidate) {
        if (std::filesystem::exists(candidate, ec)) return true;
        for (const char* suffix : kCompanionSuffixes)
            if (std::filesystem::exists(WithSuffix(candidate, suffix), ec)) return true;
        return false;
    };
    for (int n = 2; taken(aside); ++n) aside = WithSuffix(base, "-" + std::to_string(n));

    std::filesystem::rename(file, aside, ec);
    if (ec) return {{}, "could not move it to " + aside.string() + ": " + ec.message()};
    for (const char* suffix : kCompanionSuffixes) {
        std::filesystem::path companion = WithSuffix(file, suffix);
        if (!std::filesystem::exists(companion, ec)) continue;
        std::filesystem::rename(companion, WithSuffix(aside, suffix), ec);
        if (ec)
            return {aside, "moved it to " + aside.string() + " but could not move " + companion.string() + ": " +
                               ec.message()};
    }
    return {aside, {}};
}

// What stops the store from living at `file` before SQLite is asked: its messages for these are vague.
std::string CheckPlace(const std::filesystem::path& file) {
    std::error_code ec;
    std::filesystem::path folder = file.parent_path().empty() ? std::filesystem::path(".") : file.parent_path();
    if (!std::filesystem::is_directory(folder, ec)) return "folder " + folder.string() + " does not exist";
    if (std::filesystem::is_directory(file, ec)) return "it is a folder, not a file";
    // The journal is created beside the file at every Save, so the folder must be writable too.
    if (access(folder.c_str(), W_OK | X_OK) != 0)
        return "no permission to write in folder " + folder.string() + " (" + std::strerror(errno) + ")";
    return {};
}

std::string OpenFailure(sqlite3* db) {
    if (!db) return "out of memory";
    std::string reason = sqlite3_errmsg(db);
    if (sqlite3_system_errno(db) != 0) reason += std::string(" (") + std::strerror(sqlite3_system_errno(db)) + ")";
    return reason;
}

OpenResult Failure(const std::filesystem::path& file, std::string_view reason) {
    OpenResult result;
    result.message = "KeyValueStore: cannot open " + file.string() + ": " + std::string(reason);
    return result;
}

const char* TextOf(std::string_view text) { return text.data() ? text.data() : ""; }  // never bind a null pointer

}  // namespace

OpenResult KeyValueStore::Open(const std::filesystem::path& file) {
    std::filesystem::path movedAside;
    // Twice at most: a damaged file is moved aside and a fresh one opened in its place.
    if (std::string problem = CheckPlace(file); !problem.empty()) return Failure(file, problem);
    for (int attempt = 0; attempt < 2; ++attempt) {
        sqlite3* db = nullptr;
        int rc = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        if (rc != SQLITE_OK) {
            std::string reason = OpenFailure(db);
            sqlite3_close(db);
            return Failure(file, reason);
        }
        // SQLite falls back to read-only when it may not write; the store would then fail at the first Save.
        if (sqlite3_db_readonly(db, "main") == 1) {
            sqlite3_close(db);
            return Failure(file, "the file is read-only");
        }

        Probe probe = Prepare(db, false);
        if (probe.verdict == Verdict::Ok) {
            std::unique_ptr<KeyValueStore> store(new KeyValueStore(db, file));
            if (!store->m_prepareError.empty()) return Failure(file, store->m_prepareError);
            OpenResult result;
            result.store = std::move(store);
            result.movedAside = movedAside;
            return result;
        }
        sqlite3_close(db);
        if (probe.verdict == Verdict::Failed) return Failure(file, probe.reason);
        if (attempt > 0) return Failure(file, "the fresh file is damaged too (" + probe.reason + ")");

        MoveResult moved = MoveAside(file);
        if (!moved.error.empty()) return Failure(file, "it is damaged (" + probe.reason + ") and " + moved.error);
        movedAside = moved.aside;
        Log::Error("KeyValueStore: {0} is damaged ({1}); moved it to {2} and starting from defaults", file.string(),
                   probe.reason, moved.aside.string());
    }
    return Failure(file, "unreachable");
}

std::unique_ptr<KeyValueStore> KeyValueStore::OpenInMemory() {
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    HERO_ASSERT(rc == SQLITE_OK, "KeyValueStore: SQLite could not open an in-memory database (out of memory?)");
    Probe probe = Prepare(db, true);
    HERO_ASSERT(probe.verdict == Verdict::Ok, "KeyValueStore: an in-memory database failed its set-up");
    std::unique_ptr<KeyValueStore> store(new KeyValueStore(db, {}));
    HERO_ASSERT(store->m_prepareError.empty(), "KeyValueStore: the in-memory store's statements failed to prepare");
    return store;
}

KeyValueStore::KeyValueStore(sqlite3* db, std::filesystem::path file) : m_db(db), m_file(std::move(file)) {
    // Prepared once; every value and key goes in through a bound parameter.
    struct Statement {
        sqlite3_stmt** slot;
        const char* sql;
    };
    const Statement statements[] = {
        {&m_set, "INSERT INTO prefs(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = excluded.value"},
        {&m_delete, "DELETE FROM prefs WHERE key = ?1"},
        {&m_deleteAll, "DELETE FROM prefs"},
        {&m_begin, "BEGIN IMMEDIATE"},
        {&m_commit, "COMMIT"},
        {&m_get, "SELECT value FROM prefs WHERE key = ?1"},
    };
    for (const Statement& s : statements) {
        if (sqlite3_prepare_v3(m_db, s.sql, -1, SQLITE_PREPARE_PERSISTENT, s.slot, nullptr) != SQLITE_OK) {
            m_prepareError = std::string("could not prepare \"") + s.sql + "\": " + sqlite3_errmsg(m_db);
            return;  // the destructor finalizes what was prepared
        }
    }
}

KeyValueStore::~KeyValueStore() {
    if (Prefs::installed() == this) Prefs::Use(nullptr);
    if (m_prepareError.empty()) Save();
    for (sqlite3_stmt* statement : {m_get, m_set, m_delete, m_deleteAll, m_begin, m_commit})
        sqlite3_finalize(statement);
    sqlite3_close(m_db);
}

int KeyValueStore::GetInt(std::string_view key, int defaultValue) const {
    int result = defaultValue;
    sqlite3_bind_text(m_get, 1, TextOf(key), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    if (Step(m_get, "read", key) && sqlite3_column_type(m_get, 0) == SQLITE_INTEGER) {
        sqlite3_int64 value = sqlite3_column_int64(m_get, 0);
        if (value >= INT_MIN && value <= INT_MAX) result = static_cast<int>(value);
    }
    sqlite3_reset(m_get);
    return result;
}

std::string KeyValueStore::GetString(std::string_view key, std::string_view defaultValue) const {
    std::string result(defaultValue);
    sqlite3_bind_text(m_get, 1, TextOf(key), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    if (Step(m_get, "read", key) && sqlite3_column_type(m_get, 0) == SQLITE_TEXT) {
        const unsigned char* text = sqlite3_column_text(m_get, 0);
        result.assign(reinterpret_cast<const char*>(text), static_cast<size_t>(sqlite3_column_bytes(m_get, 0)));
    }
    sqlite3_reset(m_get);
    return result;
}

bool KeyValueStore::HasKey(std::string_view key) const {
    sqlite3_bind_text(m_get, 1, TextOf(key), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    bool found = Step(m_get, "read", key);
    sqlite3_reset(m_get);
    return found;
}

void KeyValueStore::SetInt(std::string_view key, int value) {
    sqlite3_bind_text(m_set, 1, TextOf(key), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    sqlite3_bind_int64(m_set, 2, value);
    Write(m_set, "write", key);
}

void KeyValueStore::SetString(std::string_view key, std::string_view value) {
    sqlite3_bind_text(m_set, 1, TextOf(key), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    sqlite3_bind_text(m_set, 2, TextOf(value), static_cast<int>(value.size()), SQLITE_TRANSIENT);
    Write(m_set, "write", key);
}

void KeyValueStore::DeleteKey(std::string_view key) {
    sqlite3_bind_text(m_delete, 1, TextOf(key), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    Write(m_delete, "delete", key);
}

void KeyValueStore::DeleteAll() { Write(m_deleteAll, "delete all keys", {}); }

bool KeyValueStore::Save() {
    // A write rolled back since the last Save (a full disk while writing) lost what came before it: this Save
    // cannot make those writes durable, so it reports the loss once, whatever becomes of the later ones.
    const bool lost = std::exchange(m_writesLost, false);
    if (!m_inTransaction) return !lost;
    int rc = sqlite3_step(m_commit);
    sqlite3_reset(m_commit);
    if (rc == SQLITE_DONE) {
        m_inTransaction = false;
        return !lost;
    }
    // Some failures (a full disk, an I/O error) roll the transaction back; the writes since the last Save are
    // then gone, and the log has to say so.
    if (sqlite3_get_autocommit(m_db)) {
        m_inTransaction = false;
        Log::Error("KeyValueStore: could not save {0}: {1}; the writes since the last save were lost", Name(),
                   sqlite3_errmsg(m_db));
    } else {
        Log::Error("KeyValueStore: could not save {0}: {1}; will try again at the next save", Name(),
                   sqlite3_errmsg(m_db));
    }
    return false;
}

bool KeyValueStore::BeginWrites() {
    if (m_inTransaction) return true;
    int rc = sqlite3_step(m_begin);
    sqlite3_reset(m_begin);
    if (rc != SQLITE_DONE) {
        Log::Error("KeyValueStore: could not start writing to {0}: {1}", Name(), sqlite3_errmsg(m_db));
        return false;
    }
    m_inTransaction = true;
    return true;
}

void KeyValueStore::Write(sqlite3_stmt* statement, std::string_view what, std::string_view key) {
    ++m_changes;
    if (BeginWrites()) {
        int rc = sqlite3_step(statement);
        if (rc != SQLITE_DONE) {
            Log::Error("KeyValueStore: could not {0} \"{1}\" in {2}: {3}", what, key, Name(), sqlite3_errmsg(m_db));
            if (sqlite3_get_autocommit(m_db)) {
                m_inTransaction = false;
                m_writesLost = true;
                Log::Error("KeyValueStore: the writes to {0} since the last save were lost", Name());
            }
        }
    }
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
}

bool KeyValueStore::Step(sqlite3_stmt* statement, std::string_view what, std::string_view key) const {
    int rc = sqlite3_step(statement);
    if (rc == SQLITE_ROW) return true;
    if (rc != SQLITE_DONE)
        Log::Error("KeyValueStore: could not {0} \"{1}\" in {2}: {3}", what, key, Name(), sqlite3_errmsg(m_db));
    return false;
}

}  // namespace engine
