// The key-value store: values and their types, keys as outside text, durability across a killed process, and
// what happens to files that are damaged or cannot be opened.
#include "engine/storage/KeyValueStore.h"

#include "tests/engine/storage/StorageFixture.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <climits>
#include <csignal>
#include <functional>

#include <sys/wait.h>
#include <unistd.h>

namespace {

using namespace engine;
using test::ReadBytes;
using test::StorageFolder;
using test::WriteBytes;

// Builds a fixture file with SQLite directly, the way another program (or an older game) would.
void MakeDatabase(const std::filesystem::path& path, const char* sql) {
    sqlite3* db = nullptr;
    // ASSERT_EQ returns from this helper only. The calling test goes on, with the failure
    // recorded.
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
    // error stays null when the statements succeed, and sqlite3_free accepts null.
    sqlite3_free(error);
    sqlite3_close(db);
}

// Opens a file that must be healthy: a store moved aside as damaged counts as a failure even
// though Open succeeds. The caller owns the result, and destroying it saves and closes the file.
std::unique_ptr<KeyValueStore> OpenOrFail(const std::filesystem::path& file) {
    OpenResult opened = KeyValueStore::Open(file);
    EXPECT_TRUE(opened) << opened.message;
    EXPECT_TRUE(opened.movedAside.empty());
    // The store is a member of a local, not a local itself, so it would not be moved implicitly,
    // and a unique_ptr cannot be copied.
    return std::move(opened.store);
}

TEST(KeyValueStore, BothTypesRoundTripAndWritesAreVisibleAtOnce) {
    LogCapture log;
    auto store = KeyValueStore::OpenInMemory();
    store->SetInt("PLAYER_LEVEL", 7);
    store->SetInt("MIN", INT_MIN);
    store->SetInt("MAX", INT_MAX);
    store->SetString("OUTFIT", "Knight");
    store->SetString("EMPTY", std::string_view());  // a default-constructed view is an empty string, not NULL
    // The explicit length of 3 keeps the zero byte and the b. Built from the bare literal, the
    // string would end after the a.
    store->SetString("BYTES", std::string("a\0b", 3));

    EXPECT_EQ(store->GetInt("PLAYER_LEVEL", 1), 7);
    EXPECT_EQ(store->GetInt("MIN"), INT_MIN);
    EXPECT_EQ(store->GetInt("MAX"), INT_MAX);
    EXPECT_EQ(store->GetString("OUTFIT"), "Knight");
    EXPECT_TRUE(store->HasKey("EMPTY"));
    // A stored empty string counts as a value, so the default must not replace it.
    EXPECT_EQ(store->GetString("EMPTY", "default"), "");
    EXPECT_EQ(store->GetString("BYTES"), std::string("a\0b", 3));

    EXPECT_FALSE(store->HasKey("COINS"));
    EXPECT_EQ(store->GetInt("COINS", 100), 100);
    EXPECT_EQ(store->GetString("NAME", "Hero"), "Hero");
    // Asking for absent keys is ordinary use and leaves nothing in the log.
    EXPECT_TRUE(log.messages().empty());
}

// A key has one value of one type at a time. A setter replaces both value and type, while a getter
// of the other type acts as if the key were absent.
TEST(KeyValueStore, GetterOfTheOtherTypeReturnsItsDefaultAndSettersReplaceEitherType) {
    auto store = KeyValueStore::OpenInMemory();
    store->SetInt("k", 5);
    EXPECT_EQ(store->GetString("k", "none"), "none");  // no conversion to "5"
    store->SetString("k", "5");
    EXPECT_EQ(store->GetInt("k", -1), -1);  // no conversion to 5
    EXPECT_EQ(store->GetString("k"), "5");
    store->SetInt("k", 6);
    EXPECT_EQ(store->GetInt("k"), 6);
    EXPECT_EQ(store->GetString("k", "none"), "none");
}

TEST(KeyValueStore, DeleteKeyRemovesOneAndDeleteAllRemovesEvery) {
    auto store = KeyValueStore::OpenInMemory();
    store->SetInt("a", 1);
    store->SetString("b", "two");
    store->DeleteKey("a");
    // Deleting an absent key is allowed and does not disturb the others.
    store->DeleteKey("never there");
    EXPECT_FALSE(store->HasKey("a"));
    EXPECT_EQ(store->GetInt("a", -1), -1);
    EXPECT_TRUE(store->HasKey("b"));
    store->DeleteAll();
    EXPECT_FALSE(store->HasKey("b"));
    store->SetInt("a", 3);  // still usable afterwards
    EXPECT_EQ(store->GetInt("a"), 3);
}

TEST(KeyValueStore, ChangesCountEveryWriteAndDeletionAndNoRead) {
    auto store = KeyValueStore::OpenInMemory();
    // Only differences from this starting count are compared, so the test does not depend on what
    // opening the store contributes.
    const uint64_t start = store->changes();
    store->SetInt("a", 1);
    store->SetString("b", "two");
    store->SetInt("a", 1);  // the same value again still counts: the reader cannot tell without reading
    (void)store->GetInt("a");
    (void)store->GetString("b");
    (void)store->HasKey("a");
    // Two SetInt calls and one SetString give 3; the three reads add nothing.
    EXPECT_EQ(store->changes() - start, 3u);
    store->DeleteKey("a");
    store->DeleteAll();
    // DeleteKey removes a, then DeleteAll removes b, the one key left: 3 + 1 + 1 = 5.
    EXPECT_EQ(store->changes() - start, 5u);
}

using KeyValueStoreFile = StorageFolder;

TEST_F(KeyValueStoreFile, KeysOfAnyTextRoundTripUnchangedAndStayDistinct) {
    // Keys come from outside the store: nothing in them may change the statements or collide with another key.
    const std::vector<std::string> keys = {
        "it's",
        "say \"hi\"",
        " spaces  around ",
        "a",
        "a ",
        "A",
        "",
        "ключ",
        "剣 🗡",
        "'; DROP TABLE prefs; --",
        "x' OR '1'='1",
        "%s {0} \\n ?1",
        std::string("nul\0inside", 10),
        std::string("nul\0other", 9),
    };
    {
        // The inner scope destroys this store, so the checks below read what reached the file and
        // not what one open connection remembers.
        std::unique_ptr<KeyValueStore> store = OpenOrFail(file);
        for (size_t i = 0; i < keys.size(); ++i) {
            store->SetInt(keys[i], static_cast<int>(i));
            // The second entry sends the same text through the value side too. No key in the list
            // ends in #, so these companions cannot overwrite a listed key.
            store->SetString(keys[i] + "#", keys[i]);
        }
    }
    std::unique_ptr<KeyValueStore> store = OpenOrFail(file);
    for (size_t i = 0; i < keys.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "key #" << i);
        // The index as value exposes collisions. If "a" (index 3) and "A" (index 5) were treated
        // as one key, reading "a" would give 5. The default -1 is no index, so a lost key shows as
        // well.
        EXPECT_EQ(store->GetInt(keys[i], -1), static_cast<int>(i));
        EXPECT_EQ(store->GetString(keys[i] + "#"), keys[i]);
    }
    EXPECT_FALSE(store->HasKey("b"));
    EXPECT_TRUE(log.messages().empty());
}

TEST_F(KeyValueStoreFile, ValuesPersistAcrossReopenAndTheStoreIsOneFileAtRest) {
    {
        std::unique_ptr<KeyValueStore> store = OpenOrFail(file);
        store->SetInt("PLAYER_LEVEL", 4);
        store->SetString("OUTFIT", "Ninja");
        // Saving here puts OUTFIT in the file, so the later DeleteKey has to remove a value that
        // was already durable.
        EXPECT_TRUE(store->Save());
        store->SetInt("COINS", 250);  // not saved: destroying the store (a clean exit) saves it
        store->DeleteKey("OUTFIT");
    }
    // A clean close leaves no journal beside the database.
    EXPECT_EQ(Files(), (std::set<std::string>{"prefs.sqlite"}));
    std::unique_ptr<KeyValueStore> store = OpenOrFail(file);
    EXPECT_EQ(store->GetInt("PLAYER_LEVEL"), 4);
    EXPECT_EQ(store->GetInt("COINS"), 250);
    EXPECT_FALSE(store->HasKey("OUTFIT"));
    EXPECT_TRUE(log.messages().empty());
}

TEST_F(KeyValueStoreFile, SavedWritesSurviveAKilledProcessAndUnsavedOnesLeaveTheFileWhole) {
    // The child sends one byte through this pipe once its unsaved writes are done, so the parent
    // kills it at a known point and needs no sleep.
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    // The store is opened in the child, after the fork, because an SQLite connection must not be
    // carried across one. The parent opens the file only once the child is gone.
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The child never returns into the test framework: it is killed, or leaves with _exit.
        close(ready[0]);
        OpenResult opened = KeyValueStore::Open(file);
        // Each way out of the child has its own exit status, 1 to 4, which the parent prints when
        // the ready byte never comes.
        if (!opened) _exit(1);
        KeyValueStore& store = *opened.store;
        store.SetInt("COINS", 250);
        store.SetString("OUTFIT", "Knight");
        if (!store.Save()) _exit(2);
        store.SetInt("COINS", 999);
        // Enough unsaved data to overflow SQLite's page cache, so unsaved pages reach the file itself.
        for (int i = 0; i < 4000; ++i) store.SetString("filler-" + std::to_string(i), std::string(1000, 'x'));
        if (write(ready[1], "R", 1) != 1) _exit(3);
        // Waits for the kill with the transaction still open. Leaving this scope normally would
        // destroy the store, which saves, and the unsaved writes would become durable.
        pause();
        _exit(4);
    }
    // The parent has to drop its own write end. Otherwise read would never see end of file if the
    // child exits early, and the test would hang.
    close(ready[1]);
    char signal = 0;
    ssize_t got = read(ready[0], &signal, 1);
    close(ready[0]);
    // A child that has already exited stays a zombie until waitpid, so its process id cannot have
    // been reused and this signal reaches no other process.
    kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // A read of 0 bytes means that the pipe closed without the ready byte, so the child left
    // through one of its _exit calls.
    ASSERT_EQ(got, 1) << "the child failed before its unsaved writes (exit status " << WEXITSTATUS(status) << ")";
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

    // The kill came mid-transaction: the journal is still there and unsaved pages are in the file.
    EXPECT_TRUE(std::filesystem::exists(folder / "prefs.sqlite-journal"));
    // The saved data is two short values. The unsaved fillers come to 4000 x 1000 bytes, about 4
    // MB, so a file above 1,000,000 bytes must already contain some of them.
    EXPECT_GT(std::filesystem::file_size(file), 1'000'000u);

    {
        // Opening makes SQLite find the leftover journal and put the original pages back. An
        // interrupted write must not be mistaken for damage.
        std::unique_ptr<KeyValueStore> store = OpenOrFail(file);  // no damage reported
        // 250 is the saved value; 999 was written after the Save and must be gone.
        EXPECT_EQ(store->GetInt("COINS"), 250);
        EXPECT_EQ(store->GetString("OUTFIT"), "Knight");
        EXPECT_FALSE(store->HasKey("filler-0"));  // rolled back to the last Save
        EXPECT_FALSE(store->HasKey("filler-3999"));
    }
    EXPECT_TRUE(log.messages().empty());
    // Recovery has used up the journal, and no file was moved aside.
    EXPECT_EQ(Files(), (std::set<std::string>{"prefs.sqlite"}));
}

// A disk that fills up while the store writes: the process may not grow any file past a few pages, so the
// journal of a write that touches many pages cannot be written and SQLite rolls the whole transaction back.
TEST_F(KeyValueStoreFile, AWriteRolledBackByAFullDiskMakesTheNextSaveFail) {
    std::unique_ptr<KeyValueStore> store = OpenOrFail(file);
    // This stores about 200,000 bytes, more than twelve times the 16,384 byte cap set below, so
    // that DeleteAll has many pages to change.
    for (int i = 0; i < 200; ++i) store->SetString("filler-" + std::to_string(i), std::string(1000, 'x'));
    ASSERT_TRUE(store->Save());

    bool saved = true;
    {
        // The cap covers only this block. The later Save calls need it lifted, and saved is
        // declared outside so that the result outlives it.
        test::FileSizeCap full(16 * 1024);
        store->SetInt("COINS", 250);
        store->DeleteAll();
        saved = store->Save();
    }

    EXPECT_FALSE(saved) << "the writes were rolled back, so they are not saved";
    // The whole transaction is undone, not just the statement that failed: the new COINS is gone
    // and the fillers that DeleteAll removed are back.
    EXPECT_FALSE(store->HasKey("COINS"));
    EXPECT_TRUE(store->HasKey("filler-0"));
    EXPECT_TRUE(store->Save()) << "the loss is reported once; nothing new is unsaved";
    store->SetInt("COINS", 300);
    EXPECT_TRUE(store->Save());
    // Closes the first connection, so the next line reads COINS back from the file through a new
    // one.
    store.reset();
    EXPECT_EQ(OpenOrFail(file)->GetInt("COINS"), 300);
    EXPECT_FALSE(log.messages().empty());
}

// One kind of damage: make writes the bad file at the path it is given, and reason is the text
// expected between the parentheses of the error line.
struct DamageCase {
    const char* name;
    std::function<void(const std::filesystem::path&)> make;
    const char* reason;  // nullptr: SQLite words it; checked by prefix
};

TEST_F(KeyValueStoreFile, DamagedFileIsMovedAsideWithAnErrorLineAndTheStoreStartsEmpty) {
    const DamageCase cases[] = {
        {"garbage", [](const auto& f) { WriteBytes(f, std::string(4096, '\x5a')); }, "not a SQLite database"},
        {"too short", [](const auto& f) { WriteBytes(f, "hello"); }, "not a SQLite database"},
        {"other columns", [](const auto& f) { MakeDatabase(f, "CREATE TABLE prefs(name TEXT, amount REAL);"); },
         "table prefs has columns (name TEXT, amount REAL), expected (key TEXT PRIMARY KEY, value NOT NULL)"},
        {"typed value column",  // TEXT affinity would turn stored integers into text
         [](const auto& f) { MakeDatabase(f, "CREATE TABLE prefs(key TEXT PRIMARY KEY, value TEXT NOT NULL);"); },
         "table prefs has columns (key TEXT PRIMARY KEY, value TEXT NOT NULL), expected (key TEXT PRIMARY KEY, "
         "value NOT NULL)"},
        {"a view", [](const auto& f) { MakeDatabase(f, "CREATE VIEW prefs AS SELECT 1 AS key, 2 AS value;"); },
         "prefs is a view, not a table"},
        {"damaged page",
         [](const auto& f) {
             // The 2000 rows of 100 characters need about 200,000 bytes, or roughly 49 pages of
             // 4096, so page 4 certainly exists and the table spreads over many pages.
             MakeDatabase(f,
                          "PRAGMA page_size=4096; CREATE TABLE prefs(key TEXT PRIMARY KEY, value NOT NULL);"
                          "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2000) "
                          "INSERT INTO prefs SELECT 'key-' || i, printf('%.100c', 'v') FROM n;");
             std::string bytes = ReadBytes(f);
             ASSERT_GT(bytes.size(), 4u * 4096u);
             // SQLite numbers pages from 1, so page 4 starts at byte 3 * 4096 = 12288. The file
             // header in page 1 stays intact, and the damage shows only when the content is
             // checked or read.
             bytes.replace(3 * 4096, 4096, std::string(4096, '\xa5'));  // page 4, a b-tree page
             WriteBytes(f, bytes);
         },
         nullptr},
    };
    for (const DamageCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs an empty folder and an empty log, or files and error lines from the
        // previous case would upset the checks on the name and the single error.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directory(folder);
        log.Clear();
        c.make(file);
        // Read before Open, which moves the file away and starts a new one at the same path.
        const std::string original = ReadBytes(file);

        OpenResult opened = KeyValueStore::Open(file);
        ASSERT_TRUE(opened) << opened.message;
        const std::filesystem::path& aside = opened.movedAside;
        EXPECT_EQ(aside.parent_path(), folder);
        EXPECT_TRUE(aside.filename().string().starts_with("prefs.sqlite.damaged-")) << aside;
        // The time in the name varies, so only its length is compared. It also shows that no
        // suffix is added when the name is free.
        EXPECT_EQ(aside.filename().string().size(), std::string("prefs.sqlite.damaged-20250101T120000Z").size());

        std::vector<std::string> errors = log.messages(LogLevel::Error);
        ASSERT_EQ(errors.size(), 1u);
        const std::string head = "KeyValueStore: " + file.string() + " is damaged (";
        const std::string tail = "); moved it to " + aside.string() + " and starting from defaults";
        // SQLite can report several problems at once, but the log entry has to stay on one line.
        EXPECT_EQ(errors[0].find('\n'), std::string::npos) << "one line";
        if (c.reason) {
            EXPECT_EQ(errors[0], head + c.reason + tail);
        } else {
            // SQLite may notice the bad page during the integrity check or already while reading,
            // so either opening is accepted.
            EXPECT_TRUE(errors[0].starts_with(head + "integrity check failed: ") ||
                        errors[0].starts_with(head + "damaged database: "))
                << errors[0];
            EXPECT_TRUE(errors[0].ends_with(tail)) << errors[0];
        }

        EXPECT_EQ(ReadBytes(aside), original);  // kept exactly as found
        // Only the "damaged page" file held key-1. Nothing is salvaged from it: the new store
        // starts empty even where some rows might still be readable.
        EXPECT_FALSE(opened.store->HasKey("key-1"));
        opened.store->SetInt("PLAYER_LEVEL", 2);
        // Destroying the store saves the value and releases the file before it is opened again,
        // which must now find no damage.
        opened.store.reset();
        EXPECT_EQ(OpenOrFail(file)->GetInt("PLAYER_LEVEL"), 2);
    }
}

TEST_F(KeyValueStoreFile, EachDamagedFileGetsItsOwnNameAndItsJournalGoesWithIt) {
    WriteBytes(file, "first damaged file");
    // A zero first byte tells SQLite that the journal holds nothing to roll back. It is built as a
    // separate string because a literal starting with \0 would convert to an empty one.
    WriteBytes(folder / "prefs.sqlite-journal", std::string(1, '\0') + "an old journal");  // not hot: left alone
    OpenResult first = KeyValueStore::Open(file);
    ASSERT_TRUE(first) << first.message;
    first.store.reset();

    // This overwrites the healthy database that the first Open left at the path, so the same path
    // is damaged twice.
    WriteBytes(file, "second damaged file");  // most likely within the same second
    OpenResult second = KeyValueStore::Open(file);
    ASSERT_TRUE(second) << second.message;
    second.store.reset();

    // The time in the name has a resolution of one second, so two moves within a second need
    // something more to tell them apart. Equal names would mean that the first file was
    // overwritten.
    ASSERT_NE(first.movedAside, second.movedAside);
    EXPECT_EQ(ReadBytes(first.movedAside), "first damaged file");
    // The journal takes the new name of its database plus "-journal", which keeps the pair
    // together under SQLite's naming rule.
    EXPECT_EQ(ReadBytes(first.movedAside.string() + "-journal"), std::string(1, '\0') + "an old journal");
    EXPECT_EQ(ReadBytes(second.movedAside), "second damaged file");
    EXPECT_EQ(Files(),
              (std::set<std::string>{"prefs.sqlite", first.movedAside.filename(),
                                     first.movedAside.filename().string() + "-journal", second.movedAside.filename()}));
    EXPECT_EQ(log.messages(LogLevel::Error).size(), 2u);
}

TEST_F(KeyValueStoreFile, FileThatCannotBeOpenedIsReportedAndLeftAlone) {
    struct Case {
        const char* name;
        std::filesystem::path path;
        std::string reason;
    };
    // A folder at the store's path must be refused, not moved aside like a damaged file.
    std::filesystem::create_directory(folder / "prefs-folder.sqlite");
    const Case cases[] = {
        {"missing folder", folder / "missing" / "prefs.sqlite",
         "folder " + (folder / "missing").string() + " does not exist"},
        {"a folder", folder / "prefs-folder.sqlite", "it is a folder, not a file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OpenResult opened = KeyValueStore::Open(c.path);
        EXPECT_FALSE(opened);
        EXPECT_EQ(opened.message, "KeyValueStore: cannot open " + c.path.string() + ": " + c.reason);
        EXPECT_TRUE(opened.movedAside.empty());
    }
    // The refused calls created nothing: neither the missing folder nor a journal or a new
    // database.
    EXPECT_EQ(Files(), (std::set<std::string>{"prefs-folder.sqlite"}));
    // The failure is handed back in the result only, unlike damage, which is also logged.
    EXPECT_TRUE(log.messages().empty());
}

TEST_F(KeyValueStoreFile, MissingPermissionIsReportedNotTreatedAsDamage) {
    // Root bypasses permission bits, so the opens below would succeed and prove nothing.
    if (geteuid() == 0) GTEST_SKIP() << "root may write to any file";
    namespace fs = std::filesystem;
    struct Case {
        const char* name;
        fs::path lock;  // loses its permissions for the case
        // The read-only folder keeps its execute bit, because without it the file inside could not
        // be reached at all and a different error would come up.
        fs::perms perms;
        std::string reason;
    };
    const Case cases[] = {
        {"read-only file", file, fs::perms::owner_read, "the file is read-only"},
        {"unreadable file", file, fs::perms::none, "unable to open database file (Permission denied)"},
        {"read-only folder", folder, fs::perms::owner_read | fs::perms::owner_exec,
         "no permission to write in folder " + folder.string() + " (Permission denied)"},
    };
    { OpenOrFail(file)->SetInt("COINS", 5); }
    const std::string saved = ReadBytes(file);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::perms before = fs::status(c.lock).permissions();
        fs::permissions(c.lock, c.perms);
        OpenResult opened = KeyValueStore::Open(file);
        // Restored before the checks, since listing the folder and reading the file need the
        // permissions back, and so does the next case.
        fs::permissions(c.lock, before);
        EXPECT_FALSE(opened);
        EXPECT_EQ(opened.message, "KeyValueStore: cannot open " + file.string() + ": " + c.reason);
        // A file that cannot be accessed may hold good data, so it must neither be renamed nor
        // replaced with an empty store.
        EXPECT_EQ(Files(), (std::set<std::string>{"prefs.sqlite"}));
        EXPECT_EQ(ReadBytes(file), saved);
    }
    EXPECT_TRUE(log.messages().empty());
}

}  // namespace
