// The settings file: the shipped one holds every setting at its default, a player's file changes what it names,
// and every kind of bad file is one line naming the file, the line, the table and the key.
#include "content/settings/SettingsLoader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

using content::GameSettings;
using content::MissingKeys;
using content::ParseSettings;

// With AreProblems a key missing from the shipped file is an error, so a new setting cannot be
// added in code alone. Both sides are compared as written text, which covers every setting the
// writer knows without listing them here.
TEST(Settings, TheShippedFileNamesEverySettingAtItsDefault) {
    engine::Result<GameSettings> shipped =
        ParseSettings(content::ShippedSettingsText(), "settings.toml", MissingKeys::AreProblems);
    ASSERT_TRUE(shipped) << shipped.Message();
    EXPECT_EQ(content::WriteSettings(*shipped), content::WriteSettings(GameSettings{}))
        << "a default in content/<subsystem>/<Subsystem>Settings.h differs from content/data/settings.toml";
}

// The changed values cover the different kinds of setting: a truth value, a theme, a float, a
// vector and a whole number. The second writing must equal the first to the last character.
TEST(Settings, WhatIsWrittenReadsBackAsTheSameSettings) {
    GameSettings changed;
    changed.flow.isDebugMode = true;
    changed.flow.headDebug = Constants::AnimeType::ONE_PIECE;
    changed.flow.fastClickTime = 0.1f;  // no exact binary fraction: the text must still read back as this float
    changed.flow.minMaxPlayerSpeed = {1.5f, 7.25f};
    // 0 is the lowest value allowed for this setting (its range is 0..20), so it must be kept as a
    // real value and not be taken for an absent one.
    changed.flow.normalAttackRepeat = 0;
    const std::string text = content::WriteSettings(changed);
    engine::Result<GameSettings> read = ParseSettings(text, "written.toml", MissingKeys::AreProblems);
    ASSERT_TRUE(read) << read.Message() << "\n" << text;
    EXPECT_EQ(content::WriteSettings(*read), text);
    EXPECT_EQ(read->flow.fastClickTime, 0.1f);
    EXPECT_EQ(read->flow.headDebug, Constants::AnimeType::ONE_PIECE);
}

// Reading without AreProblems lets a file name just a few keys. The text also mixes forms a player
// may type: a whole number for a float, a trailing comment, and a vector of one whole number and
// one fraction, [1, 4.5].
TEST(Settings, AFileChangesWhatItNamesAndTheRestKeepsItsDefault) {
    engine::Result<GameSettings> read = ParseSettings(
        "[flow]\n"
        "distanceAutoTarget = 9     # a whole number reads as a float\n"
        "pantsDebug = \"NARUTO\"\n"
        "minMaxPlayerSpeed = [1, 4.5]\n",
        "mine.toml");
    ASSERT_TRUE(read) << read.Message();
    EXPECT_EQ(read->flow.distanceAutoTarget, 9.0f);
    EXPECT_EQ(read->flow.pantsDebug, Constants::AnimeType::NARUTO);
    EXPECT_EQ(read->flow.minMaxPlayerSpeed, (engine::Vector2{1.0f, 4.5f}));
    EXPECT_EQ(read->flow.fastClickTime, GameSettings{}.flow.fastClickTime);

    // An empty text is the extreme of this rule: it names nothing, so everything keeps its default
    // and there is no error.
    engine::Result<GameSettings> empty = ParseSettings("", "empty.toml");
    ASSERT_TRUE(empty) << empty.Message();
    EXPECT_EQ(content::WriteSettings(*empty), content::WriteSettings(GameSettings{}));
}

TEST(Settings, EachBadValueIsOneLineNamingTheFileTheLineAndTheKey) {
    // The message is compared in full, so changing a word, a range or the list of tables in the
    // loader means changing it here too.
    struct Case {
        const char* what;
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {"unknown key", "[flow]\ndistanceAutoTargt = 9\n", "my.toml:2: flow.distanceAutoTargt: is not a setting"},
        {"key of a table without settings", "[player]\nfloorRadius = 6\n",
         "my.toml:2: player.floorRadius: is not a setting"},
        {"zoom divisor that would divide by zero", "[camera]\nspeedSlowFocus = 0\n",
         "my.toml:2: camera.speedSlowFocus: 0 is out of range 0.5..100"},
        {"bridge tilt past its range", "[arena]\narenaBridgeMinMaxRotation = [-8.0, 45.0]\n",
         "my.toml:2: arena.arenaBridgeMinMaxRotation: 45 is out of range -30..30"},
        {"unknown table", "[flw]\n",
         "my.toml:1: flw: is not a table of the settings (they are flow, arena, player, combat, mobs, lab, ui, camera, "
         "analytics)"},
        {"key outside any table", "speed = 3\n",
         "my.toml:1: speed: is not a table of the settings (they are flow, arena, player, combat, mobs, lab, ui, "
         "camera, analytics)"},
        {"table given as a value", "flow = 3\n", "my.toml:1: flow: 3 is not a table [flow]"},
        {"fraction for a whole number", "[flow]\nnormalAttackRepeat = 2.5\n",
         "my.toml:2: flow.normalAttackRepeat: 2.5 is not a whole number"},
        {"whole number above its range", "[flow]\nnormalAttackRepeat = 21\n",
         "my.toml:2: flow.normalAttackRepeat: 21 is out of range 0..20"},
        {"text for a number", "[flow]\nfastClickTime = \"fast\"\n",
         "my.toml:2: flow.fastClickTime: \"fast\" is not a number"},
        {"number below its range", "[flow]\ndistanceAutoTarget = -1\n",
         "my.toml:2: flow.distanceAutoTarget: -1 is out of range 0..50"},
        {"not a number", "[flow]\ndistanceAutoTarget = nan\n",
         "my.toml:2: flow.distanceAutoTarget: nan is out of range 0..50"},
        {"infinity", "[flow]\ndistanceAutoTarget = inf\n",
         "my.toml:2: flow.distanceAutoTarget: inf is out of range 0..50"},
        {"number for true or false", "[flow]\nisDebugMode = 1\n",
         "my.toml:2: flow.isDebugMode: 1 is not true or false"},
        {"theme in the wrong case", "[flow]\nheadDebug = \"naruto\"\n",
         "my.toml:2: flow.headDebug: \"naruto\" is not one of EMPTY, DRAGONBALL, NARUTO, ONE_PIECE, BLEACH, "
         "ATTACK_ON_THE_TITAN, DEMON_SLAYER, ONE_PUNCH_MAN, FAIRY_TAIL, KAKASHI, MY_HERO_ACADEMIA"},
        {"number for text", "[flow]\nheadDebug = 2\n", "my.toml:2: flow.headDebug: 2 is not text"},
        {"vector too short", "[flow]\nminMaxPlayerSpeed = [2.0]\n",
         "my.toml:2: flow.minMaxPlayerSpeed: an array of 1 is not an array of 2 numbers"},
        {"vector given as a number", "[flow]\nminMaxPlayerSpeed = 2.0\n",
         "my.toml:2: flow.minMaxPlayerSpeed: 2 is not an array of 2 numbers"},
        {"vector component out of range", "[flow]\nminMaxPlayerSpeed = [2.0, 60.0]\n",
         "my.toml:2: flow.minMaxPlayerSpeed: 60 is out of range 0..30"},
        {"vector component not a number", "[flow]\nminMaxPlayerSpeed = [2.0, true]\n",
         "my.toml:2: flow.minMaxPlayerSpeed: true is not a number"},
        {"quoted key with a line break", "[flow]\n\"fast\\nClick\" = 1\n",
         "my.toml:2: flow.\"fast\\u000AClick\": is not a setting"},
        {"date for text", "[flow]\nheadDebug = 1979-05-27\n", "my.toml:2: flow.headDebug: a date or time is not text"},
        {"long text cut short, on one line",
         "[flow]\nisDebugMode = \"yes\\nyes yes yes yes yes yes yes yes yes yes\"\n",
         "my.toml:2: flow.isDebugMode: \"yes\\u000Ayes yes yes yes yes yes yes yes yes \"... is not true or false"},
    };
    for (const Case& c : cases) {
        // Missing keys are allowed here; otherwise each of these short texts would also report all
        // the settings it leaves out.
        engine::Result<GameSettings> read = ParseSettings(c.text, "my.toml");
        ASSERT_FALSE(read) << c.what;
        EXPECT_EQ(read.Message(), c.message) << c.what;
    }
}

// Whatever a damaged file holds, reading it gives settings or problem lines that each start with the file name:
// never a crash, never a line break inside a problem.
TEST(Settings, DamagedCopiesOfTheShippedFileNeverCrashTheReader) {
    const std::string shipped(content::ShippedSettingsText());
    // Mostly characters with a meaning in TOML, plus a zero byte and the first byte of a two-byte
    // UTF-8 character without its second. The array has no terminator of its own, so sizeof gives
    // exactly the 14 entries.
    const char bytes[] = {'=', '"', '[', ']', '\n', '#', '.', '-', '9', 'e', '\\', ',', '\0', '\xC3'};
    // A fixed seed, so each run damages the file in the same 400 ways and a failure can be
    // repeated.
    uint32_t state = 12345;
    // A linear congruential generator. Unsigned 32-bit arithmetic wraps by definition, so the
    // sequence is the same on each platform, which the standard library's distributions do not
    // promise.
    auto next = [&state] { return state = state * 1664525u + 1013904223u; };
    for (int round = 0; round < 400; ++round) {
        std::string text = shipped;
        // One to four edits, each on the result of the one before.
        for (int edit = 0, edits = 1 + next() % 4; edit < edits; ++edit) {
            // The remainder needs a text that is not empty. An erase takes at most 8 characters,
            // so four edits remove no more than 32, far less than the shipped file holds.
            const size_t at = next() % text.size();
            switch (next() % 3) {
                case 0: text[at] = bytes[next() % sizeof(bytes)]; break;
                // Near the end fewer characters may be left than asked for; erase then stops at
                // the end of the text.
                case 1: text.erase(at, 1 + next() % 8); break;
                default: text.insert(at, 1, bytes[next() % sizeof(bytes)]); break;
            }
        }
        engine::Result<GameSettings> read = ParseSettings(text, "damaged.toml");
        // Damage inside a comment, for example, can leave a valid file, so success is a good
        // outcome too.
        if (read) continue;
        size_t start = 0;
        while (start <= read.Message().size()) {
            // Without a further line break find gives npos, which min brings down to the size;
            // start then becomes size + 1 and the loop ends. Because the loop also runs for start
            // equal to the size, an empty message or a line break at the very end counts as a line
            // without the file name and fails.
            const size_t end = std::min(read.Message().find('\n', start), read.Message().size());
            // 12 is the length of "damaged.toml"; the two must be changed together.
            EXPECT_TRUE(read.Message().compare(start, 12, "damaged.toml") == 0) << read.Message();
            start = end + 1;
        }
    }
}

// These texts fail in the TOML parser itself, before any key is looked at. Only the file, the line
// and the single-line form are checked, since the wording is the parser's own.
TEST(Settings, AFileThatIsNotTomlIsOneLineWithWhereTheReadingStopped) {
    const char* const texts[] = {
        "[flow]\nfastClickTime = \n",
        "[flow]\nfastClickTime = fal\n",  // the parser's own message quotes the line break it saw
    };
    for (const char* text : texts) {
        engine::Result<GameSettings> read = ParseSettings(text, "broken.toml");
        ASSERT_FALSE(read) << text;
        EXPECT_TRUE(read.Message().starts_with("broken.toml:2:")) << read.Message();
        EXPECT_EQ(read.Message().find('\n'), std::string::npos) << read.Message();
    }
}

TEST(Settings, EveryProblemIsReportedInFileOrderAndNothingOfTheFileIsApplied) {
    engine::Result<GameSettings> read = ParseSettings(
        "[flow]\n"
        "isDebugMode = true\n"
        "normalAttackRepeat = 99\n"
        "[arena]\n"
        "bridgeTilt = 3\n"
        "[flow.extra]\n",
        "two.toml");
    ASSERT_FALSE(read);
    // The problems stand in line order, 3, 5, 6, although they belong to different tables. Line
    // breaks only separate them; there is none after the last.
    EXPECT_EQ(read.Message(),
              "two.toml:3: flow.normalAttackRepeat: 99 is out of range 0..20\n"
              "two.toml:5: arena.bridgeTilt: is not a setting\n"
              "two.toml:6: flow.extra: is not a setting");
}

// A missing key has no line to point at, so these messages go from the file name straight to the
// key. Only the first two are compared, which keeps the test valid when settings are added further
// down.
TEST(Settings, TheShippedFileCheckNamesEachMissingKey) {
    engine::Result<GameSettings> read = ParseSettings("[flow]\n", "short.toml", MissingKeys::AreProblems);
    ASSERT_FALSE(read);
    EXPECT_TRUE(
        read.Message().starts_with("short.toml: flow.isDebugMode: is missing\n"
                                   "short.toml: flow.isStartGame: is missing\n"))
        << read.Message();
}

// A folder of this test's own, removed after it.
struct SettingsFile : ::testing::Test {
    // The process id keeps test programs running at the same time apart, and the test name does so
    // for the tests within one process. current_test_info is set here because GoogleTest creates
    // the fixture while its test is current.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("hero-settings-" + std::to_string(getpid()) + "-" +
                                                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
    SettingsFile() { std::filesystem::create_directories(folder); }
    // Runs after a failed ASSERT as well, since that only leaves the test body, so no folder stays
    // behind.
    ~SettingsFile() override { std::filesystem::remove_all(folder); }

    std::filesystem::path Write(const std::string& name, const std::string& text) const {
        // The stream is a temporary that ends with this statement, which writes out and closes the
        // file before its path is returned to be read.
        std::ofstream(folder / name) << text;
        return folder / name;
    }
};

TEST_F(SettingsFile, AReadableFileIsReadAndTheShippedOneIsUsedWithoutOne) {
    engine::Result<GameSettings> mine = content::LoadSettings(Write("mine.toml", "[flow]\nnormalAttackRepeat = 5\n"));
    ASSERT_TRUE(mine) << mine.Message();
    EXPECT_EQ(mine->flow.normalAttackRepeat, 5);
    // Without a path the shipped settings are loaded, so the value has to equal the default in
    // code.
    engine::Result<GameSettings> shipped = content::LoadSettings(std::nullopt);
    ASSERT_TRUE(shipped) << shipped.Message();
    EXPECT_EQ(shipped->flow.normalAttackRepeat, GameSettings{}.flow.normalAttackRepeat);
}

TEST_F(SettingsFile, AFileThatCannotBeReadIsOneLineNamingIt) {
    // The file is never written; only the folder exists.
    const std::filesystem::path missing = folder / "missing.toml";
    engine::Result<GameSettings> read = content::LoadSettings(missing);
    ASSERT_FALSE(read);
    // The words in brackets are the system's own text for the error, so this comparison depends on
    // the platform's wording.
    EXPECT_EQ(read.Message(), missing.string() + ": cannot read the settings file (No such file or directory)");

    // A folder is a path that exists but holds no text to parse. It gets a reason of its own in
    // place of the system's text, and must not be taken for an empty file, which would load as all
    // defaults.
    engine::Result<GameSettings> folderRead = content::LoadSettings(folder);
    ASSERT_FALSE(folderRead);
    EXPECT_EQ(folderRead.Message(), folder.string() + ": cannot read the settings file (a folder)");
}

TEST_F(SettingsFile, ABadFileIsNamedAsGiven) {
    engine::Result<GameSettings> read = content::LoadSettings(Write("bad.toml", "[flow]\nisStartGame = \"yes\"\n"));
    ASSERT_FALSE(read);
    // The message starts with the whole path handed to LoadSettings, not just "bad.toml", so a
    // player with several such files can tell which one is meant.
    EXPECT_EQ(read.Message(), (folder / "bad.toml").string() + ":2: flow.isStartGame: \"yes\" is not true or false");
}

}  // namespace
