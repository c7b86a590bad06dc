// hero-arena --headless --autopilot as a script meets it: one line per run, the report in its file, exit code 0;
// a report that cannot be written is one line naming the file and exit code 1, and the data folder keeps its
// save.
#include "tests/app/BinaryRun.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

using test::OwnTempFolder;
using test::RunHeroArena;

// Counts `start` only where a line begins, at position 0 or just after a newline. In "run 0: a\nin
// run 0: b" the second "run 0: " follows a space, so the count is 1. The search moves on by one
// character after each hit.
int CountLines(const std::string& output, const std::string& start) {
    int count = 0;
    for (size_t at = 0; (at = output.find(start, at)) != std::string::npos; ++at)
        count += at == 0 || output[at - 1] == '\n';
    return count;
}

TEST(AutopilotBinary, PlaysTheRunsPrintsALineForEachAndWritesTheReport) {
    // Cleared and not created again: the save and report found later must come from this run, and
    // the binary has to make the folder itself.
    const std::filesystem::path folder = OwnTempFolder("hero-arena-autopilot-run");
    std::filesystem::remove_all(folder);
    const test::Outcome run = RunHeroArena("--headless --autopilot --runs 2 --seed 1 --log-level warning --data-dir " +
                                           (folder / "data").string() + " --report " + (folder / "r.json").string());
    // Without a successful run there may be no report to parse, so the test stops here with the
    // output.
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(CountLines(run.output, "run 0: "), 1) << run.output;
    EXPECT_EQ(CountLines(run.output, "run 1: "), 1) << run.output;
    EXPECT_TRUE(std::filesystem::exists(folder / "data" / "prefs.sqlite"));

    // Parsing throws on a missing or malformed file, which fails the test.
    std::ifstream file(folder / "r.json");
    const nlohmann::ordered_json report = nlohmann::ordered_json::parse(file);
    EXPECT_EQ(report["seed"], 1);
    // The size is asserted first because indexing a const JSON array past its end is undefined.
    ASSERT_EQ(report["runs"].size(), 2u);
    // Looks at the second run, so a record after the first must be complete as well. A missing key
    // is asked for with contains(), since operator[] on a const object needs the key to exist.
    for (const char* field : {"index", "player_level", "arenas", "arena_types", "themes", "mobs_spawned", "mobs_killed",
                              "coins", "coins_spent", "upgrades", "crates_opened", "damage_taken", "result",
                              "sim_seconds", "frames", "xp_after", "player_level_after"})
        EXPECT_TRUE(report["runs"][1].contains(field)) << field;
    // How the run ends is left open; only the three words are fixed.
    const std::string result = report["runs"][0]["result"];
    EXPECT_TRUE(result == "win" || result == "lose" || result == "timeout") << result;
    EXPECT_GT(report["runs"][0]["frames"].get<int>(), 0);
    for (const char* figure : {"mean", "p99", "max"}) EXPECT_TRUE(report["frame_cost_us"].contains(figure)) << figure;
    EXPECT_TRUE(report.contains("wall_seconds"));
    std::filesystem::remove_all(folder);
}

TEST(AutopilotBinary, AReportThatCannotBeWrittenNamesTheFileExitsOneAndTheSaveStays) {
    const std::filesystem::path folder = OwnTempFolder("hero-arena-autopilot-bad-report");
    std::filesystem::remove_all(folder);
    const std::string data = " --data-dir " + (folder / "data").string();
    // The parent folder is never made, so the report cannot be opened, while the data folder
    // beside it stays writable.
    const std::filesystem::path report = folder / "no-such-folder" / "r.json";
    const test::Outcome run =
        RunHeroArena("--headless --autopilot --runs 2 --log-level warning" + data + " --report " + report.string());
    // 1 stands for a run that was played but whose report failed; refused options give 2.
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_NE(run.output.find(report.string()), std::string::npos) << run.output;
    EXPECT_TRUE(std::filesystem::exists(folder / "data" / "prefs.sqlite"));

    // Opens the same data folder in a second, ordinary run: the save must not only exist but load
    // without being called damaged.
    const test::Outcome again = RunHeroArena("--headless --frames 2" + data);
    EXPECT_EQ(again.exitCode, 0) << again.output;
    EXPECT_EQ(again.output.find("damaged"), std::string::npos) << again.output;
    std::filesystem::remove_all(folder);
}

}  // namespace
