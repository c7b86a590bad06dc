// The report as a script reads it: the fields of each run and of the whole in a fixed order, results spelled
// "win", "lose", "timeout", and a file that is either written whole or not touched, with a failure naming it.
#include "app/autopilot/Report.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

using namespace app::autopilot;

// These tests build one fully filled report, turn it into JSON with ToJson and put it on disk with
// WriteReport. The first compares the JSON text letter for letter, the second looks at
// default-made runs and at the optional error, and the last reads the file back and then makes
// writes fail. SampleReport returns an equal report at each call, so a test can write one copy and
// compare the file with another. The file test works in a folder of its own process and removes it
// at the end.
Report SampleReport() {
    Report report;
    report.seed = 1;
    RunRecord run;
    run.index = 0;
    run.playerLevel = 1;
    run.facts.arenas = 1;
    run.facts.arenaTypes = {"circle"};
    // HEAD, SHIRT, PANT is not alphabetical order, so the expected text also shows that themes
    // keep the order they were given in.
    run.facts.themes = {{"HEAD", "DRAGONBALL"}, {"SHIRT", "DRAGONBALL"}, {"PANT", "DRAGONBALL"}};
    run.facts.mobsSpawned = 2;
    run.facts.mobsKilled = 2;
    run.coins = 12;
    run.coinsSpent = 300;
    run.upgrades = 1;
    run.facts.cratesOpened = 1;
    run.damageTaken = 40.0;
    run.result = RunResult::Win;
    run.simSeconds = 63.2;
    run.frames = 3792;
    run.xpAfter = 100;
    run.playerLevelAfter = 1;
    report.runs.push_back(run);
    report.wallSeconds = 0.9;
    // The three values are the mean, the p99 and the maximum, in that order.
    report.frameCost = {40.1, 120.0, 800.0};
    return report;
}

// A file that cannot be opened gives an empty string, which the JSON parser then refuses by
// throwing.
std::string Slurp(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The process id in the name keeps test processes running at the same time out of each other's
// files.
std::filesystem::path OwnFolder() {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("hero-arena-report-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    return folder;
}

TEST(Report, HoldsEveryFieldInTheDocumentedOrder) {
    // Compared as text because a parsed comparison would miss the spelling of numbers: 40.0 has to
    // keep its decimal, while a count such as 12 has none.
    const std::string expected =
        R"({"seed":1,"runs":[{"index":0,"player_level":1,"arenas":1,"arena_types":["circle"],)"
        R"("themes":{"HEAD":"DRAGONBALL","SHIRT":"DRAGONBALL","PANT":"DRAGONBALL"},)"
        R"("mobs_spawned":2,"mobs_killed":2,"coins":12,"coins_spent":300,"upgrades":1,"crates_opened":1,)"
        R"("damage_taken":40.0,"result":"win","sim_seconds":63.2,"frames":3792,"xp_after":100,"player_level_after":1}],)"
        R"("wall_seconds":0.9,"frame_cost_us":{"mean":40.1,"p99":120.0,"max":800.0}})";
    EXPECT_EQ(ToJson(SampleReport()).dump(), expected);
}

TEST(Report, ReadsEmptyListsAndZerosBeforeTheGameFillsThemAndNamesEveryResult) {
    Report report;
    report.runs.resize(3);
    report.runs[0].result = RunResult::Win;
    report.runs[1].result = RunResult::Lose;
    report.runs[2].result = RunResult::Timeout;
    const nlohmann::ordered_json json = ToJson(report);
    EXPECT_EQ(json["runs"][0]["result"], "win");
    EXPECT_EQ(json["runs"][1]["result"], "lose");
    EXPECT_EQ(json["runs"][2]["result"], "timeout");
    EXPECT_TRUE(json["runs"][0]["arena_types"].is_array());
    EXPECT_TRUE(json["runs"][0]["themes"].is_object());
    EXPECT_EQ(json["runs"][0]["mobs_spawned"], 0);
    EXPECT_FALSE(json.contains("error"));

    // The error key appears once there is a text to put in it; a report without one has no such
    // key.
    report.error = "stopped by a signal during run 3";
    EXPECT_EQ(ToJson(report)["error"], "stopped by a signal during run 3");
}

TEST(Report, IsWrittenWholeAndAFailureNamesTheFileAndLeavesAnOlderReportAlone) {
    const std::filesystem::path folder = OwnFolder();
    const std::filesystem::path file = folder / "r.json";
    ASSERT_TRUE(WriteReport(SampleReport(), file));
    EXPECT_EQ(nlohmann::ordered_json::parse(Slurp(file)), ToJson(SampleReport()));
    EXPECT_FALSE(std::filesystem::exists(folder / "r.json.partial"));

    struct Case {
        const char* what;
        std::filesystem::path file;
    };
    // Each path fails for its own reason: a parent that was never created, a target that is
    // already a directory, and an empty path.
    const Case cases[] = {
        {"a folder that does not exist", folder / "absent" / "r.json"},
        {"a folder in place of the file", folder},
        {"no name at all", ""},
    };
    for (const Case& c : cases) {
        const engine::Status written = WriteReport(Report{}, c.file);
        ASSERT_FALSE(written) << c.what;
        EXPECT_NE(written.Message().find("cannot write the report " + c.file.string()), std::string::npos)
            << c.what << ": " << written.Message();
    }

    // A read-only folder: the old report stays as it was, no stray temporary file.
    if (geteuid() != 0) {
        // Root is left out because permission bits do not stop it. Without the write bit no file
        // can be created in the folder; read and execute stay.
        std::filesystem::permissions(folder, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
        // An empty report differs from the sample, so an overwrite would show in the comparison
        // below.
        EXPECT_FALSE(WriteReport(Report{}, file));
        // Write permission has to come back before remove_all, which could not delete the entries
        // otherwise.
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
        EXPECT_EQ(nlohmann::ordered_json::parse(Slurp(file)), ToJson(SampleReport()));
        EXPECT_FALSE(std::filesystem::exists(folder / "r.json.partial"));
    }
    std::filesystem::remove_all(folder);
}

}  // namespace
