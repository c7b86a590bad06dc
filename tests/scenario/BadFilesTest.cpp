// Bad input from outside (a damaged settings, save or replay file; a wrong command-line value) meets a clear
// message naming what is wrong and a clean exit code, and nothing of the data folder is lost: every file there
// keeps its bytes (the log and the analytics files may only grow), and a damaged save is kept aside whole.
#include "tests/scenario/GameProcess.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <map>
#include <optional>

namespace {

using scenario::RunGame;

namespace fs = std::filesystem;

// Every file under `folder`, by its path relative to it, with its bytes.
std::map<fs::path, std::string> Files(const fs::path& folder) {
    std::map<fs::path, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file()) files[fs::relative(entry.path(), folder)] = test::ReadBytes(entry.path());
    return files;
}

// The file moved aside as damaged, if there is one.
std::optional<fs::path> DamagedCopy(const fs::path& folder) {
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().rfind("prefs.sqlite.damaged-", 0) == 0) return entry.path();
    return std::nullopt;
}

struct BadInput {
    const char* what;
    // Writes the bad file into `folder` (beside the data folder) and returns the arguments that use it.
    std::function<std::vector<std::string>(const fs::path& folder, const fs::path& data)> prepare;
    int exitCode;
    // What the message says: the file or option it names and the trouble.
    std::vector<std::string> says;
};

std::vector<std::string> Frames(std::vector<std::string> arguments) {
    arguments.insert(arguments.end(), {"--frames", "3"});
    return arguments;
}

const char* const kRecordingHead = "hero-arena-input 1\nseed 5\nframe-time 0.016666668\n";

const BadInput kCases[] = {
    {"a settings file that is not TOML",
     [](const fs::path& f, const fs::path&) {
         return Frames({"--settings", test::WriteBytes(f / "bad.toml", "[[[\n").string()});
     },
     2,
     {"bad.toml:1"}},
    {"a settings file with a key the game does not have",
     [](const fs::path& f, const fs::path&) {
         return Frames({"--settings", test::WriteBytes(f / "unknown.toml", "[flow]\nnoSuchKey = 3\n").string()});
     },
     2,
     {"unknown.toml", "noSuchKey"}},
    {"a settings file with a value of the wrong type",
     [](const fs::path& f, const fs::path&) {
         return Frames({"--settings", test::WriteBytes(f / "type.toml", "[flow]\nisDebugMode = \"yes\"\n").string()});
     },
     2,
     {"type.toml", "isDebugMode"}},
    {"a save that is not a database",
     [](const fs::path&, const fs::path& d) {
         test::WriteBytes(d / "prefs.sqlite", std::string(4096, 'x'));
         return Frames({});
     },
     0,
     {"prefs.sqlite is damaged", "moved it to"}},
    {"a save cut short",
     [](const fs::path&, const fs::path& d) {
         test::WriteBytes(d / "prefs.sqlite", test::ReadBytes(d / "prefs.sqlite").substr(0, 3000));
         return Frames({});
     },
     0,
     {"prefs.sqlite is damaged"}},
    {"a replay that is not a recording",
     [](const fs::path& f, const fs::path&) {
         return std::vector<std::string>{"--replay", test::WriteBytes(f / "junk.rec",
                                                                      "\x7f"
                                                                      "ELF junk")
                                                         .string()};
     },
     2,
     {"junk.rec:1", "not an input recording"}},
    {"an empty replay",
     [](const fs::path& f, const fs::path&) {
         return std::vector<std::string>{"--replay", test::WriteBytes(f / "empty.rec", "").string()};
     },
     2,
     {"empty.rec", "empty"}},
    {"a replay cut short",
     [](const fs::path& f, const fs::path&) {
         const std::string cut = std::string(kRecordingHead) + "3 pointer-down 270 240\n4 pointer-mo";
         return std::vector<std::string>{"--replay", test::WriteBytes(f / "cut.rec", cut).string()};
     },
     2,
     {"cut.rec:5"}},
    {"a replay whose frames go back",
     [](const fs::path& f, const fs::path&) {
         const std::string back = std::string(kRecordingHead) + "10 pointer-down 1 1\n5 pointer-up 1 1\nend 20\n";
         return std::vector<std::string>{"--replay", test::WriteBytes(f / "back.rec", back).string()};
     },
     2,
     {"back.rec:5", "frame 5"}},
    {"a replay with positions that are not numbers",
     [](const fs::path& f, const fs::path&) {
         const std::string nan = std::string(kRecordingHead) + "10 pointer-down nan inf\nend 20\n";
         return std::vector<std::string>{"--replay", test::WriteBytes(f / "nan.rec", nan).string()};
     },
     2,
     {"nan.rec:4", "nan"}},
    {"a count of runs that is not a number",
     [](const fs::path&, const fs::path&) {
         return std::vector<std::string>{"--autopilot", "--runs", "abc"};
     },
     2,
     {"--runs"}},
    {"a negative seed",
     [](const fs::path&, const fs::path&) {
         return Frames({"--seed", "-3"});
     },
     2,
     {"--seed"}},
    {"a frame time of zero",
     [](const fs::path&, const fs::path&) {
         return Frames({"--frame-time", "0"});
     },
     2,
     {"--frame-time"}},
    {"a player level that is not a number",
     [](const fs::path&, const fs::path&) {
         return Frames({"--player-level", "x"});
     },
     2,
     {"--player-level"}},
};

void PrintTo(const BadInput& bad, std::ostream* out) { *out << bad.what; }

class BadFiles : public ::testing::TestWithParam<BadInput> {};

TEST_P(BadFiles, GiveAClearMessageACleanExitAndLoseNothingOfTheDataFolder) {
    const BadInput& bad = GetParam();
    test::TempFolder folder("hero-bad-input");
    const fs::path data = folder / "data";
    // A data folder as a player has it: a save, a log and the analytics files of one run.
    const scenario::Finished played = RunGame({"--headless", "--autopilot", "--runs", "1", "--seed", "3", "--log-level",
                                               "warning", "--data-dir", data.string()});
    ASSERT_EQ(played.exitCode, 0) << played.output;
    const std::map<fs::path, std::string> saved = Files(data);
    ASSERT_TRUE(saved.count("prefs.sqlite"));
    ASSERT_TRUE(saved.count("analytics/game-analytics.jsonl"));

    std::vector<std::string> arguments = bad.prepare(folder.path(), data);
    const std::string savedNow = test::ReadBytes(data / "prefs.sqlite");  // as the case left it
    arguments.insert(arguments.begin(), "--headless");
    arguments.insert(arguments.end(), {"--log-level", "warning", "--data-dir", data.string()});
    const scenario::Finished run = RunGame(arguments);

    EXPECT_EQ(run.exitCode, bad.exitCode) << run.output;
    for (const std::string& words : bad.says) EXPECT_NE(run.output.find(words), std::string::npos) << run.output;
    if (bad.exitCode != 0) {
        EXPECT_EQ(std::count(run.output.begin(), run.output.end(), '\n'), 1) << run.output;
    }

    const std::map<fs::path, std::string> after = Files(data);
    for (const auto& [file, bytes] : saved) {
        if (file == "prefs.sqlite" && savedNow != bytes) {
            // The case damaged the save: the damaged bytes are kept aside exactly, the game starts afresh.
            const std::optional<fs::path> aside = DamagedCopy(data);
            ASSERT_TRUE(aside) << "the damaged save was not kept";
            EXPECT_EQ(test::ReadBytes(*aside), savedNow);
            continue;
        }
        ASSERT_TRUE(after.count(file)) << file << " was lost";
        EXPECT_EQ(after.at(file).substr(0, bytes.size()), bytes) << file << " was changed";
        if (file == "prefs.sqlite") {
            EXPECT_EQ(after.at(file), bytes) << "the save was changed";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Inputs, BadFiles, ::testing::ValuesIn(kCases), [](const auto& info) {
    std::string name;
    for (const char* c = info.param.what; *c; ++c) name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
    return name;
});

}  // namespace
