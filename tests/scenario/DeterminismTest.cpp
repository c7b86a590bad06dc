// The same seed and input give the same game: two headless autopilot sessions of three runs each, side by side
// on fresh data folders, print the same lines, write the same report (its wall-clock figures aside), the same
// save and the same analytics files. A run recorded with --record replays with --replay, on another fresh data
// folder, to the same save and analytics files.
#include "tests/scenario/GameProcess.h"
#include "tests/support/TempFolder.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

namespace {

using scenario::ReadStore;
using scenario::RunGame;

namespace fs = std::filesystem;

constexpr const char* kAnalyticsFiles[] = {"game-analytics.jsonl", "attribution.jsonl", "app-metrics.jsonl"};

// The report without what the wall clock measures.
nlohmann::json ReportOfTheGame(const fs::path& file) {
    nlohmann::json report = nlohmann::json::parse(test::ReadBytes(file));
    report.erase("wall_seconds");
    report.erase("frame_cost_us");
    return report;
}

// `text` with every occurrence of `from` replaced (a run's own folder, in the lines that name it).
std::string Replace(std::string text, const std::string& from, const std::string& to) {
    for (size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size())
        text.replace(at, from.size(), to);
    return text;
}

void ExpectSameSaveAndAnalytics(const fs::path& a, const fs::path& b) {
    const scenario::StoreRead first = ReadStore(a / "prefs.sqlite"), second = ReadStore(b / "prefs.sqlite");
    ASSERT_TRUE(first.problem.empty()) << first.problem;
    EXPECT_FALSE(first.rows.empty());
    EXPECT_EQ(first.rows, second.rows);
    for (const char* name : kAnalyticsFiles) {
        const std::string events = test::ReadBytes(a / "analytics" / name);
        EXPECT_FALSE(events.empty()) << name;
        EXPECT_EQ(events, test::ReadBytes(b / "analytics" / name)) << name;
    }
}

TEST(Determinism, TheSameSeedGivesTheSameLinesReportSaveAndAnalytics) {
    test::TempFolder folder("hero-determinism");
    std::string lines[2];
    for (int i = 0; i < 2; ++i) {
        const fs::path data = folder / ("data" + std::to_string(i));
        const scenario::Finished run =
            RunGame({"--headless", "--autopilot", "--runs", "3", "--seed", "17627", "--data-dir", data.string(),
                     "--report", (folder / ("r" + std::to_string(i) + ".json")).string()});
        ASSERT_EQ(run.exitCode, 0) << run.output;
        lines[i] = Replace(run.output, data.string(), "DATA");
    }
    EXPECT_EQ(lines[0], lines[1]);
    EXPECT_EQ(ReportOfTheGame(folder / "r0.json"), ReportOfTheGame(folder / "r1.json"));
    ExpectSameSaveAndAnalytics(folder / "data0", folder / "data1");
}

TEST(Determinism, ARecordedRunReplaysToTheSameSaveAndAnalytics) {
    test::TempFolder folder("hero-replay");
    const fs::path recording = folder / "run.rec";
    const scenario::Finished recorded =
        RunGame({"--headless", "--autopilot", "--runs", "1", "--seed", "99", "--log-level", "warning", "--data-dir",
                 (folder / "played").string(), "--record", recording.string()});
    ASSERT_EQ(recorded.exitCode, 0) << recorded.output;
    ASSERT_NE(recorded.output.find("run 0: win"), std::string::npos) << recorded.output;

    const scenario::Finished replayed = RunGame({"--headless", "--replay", recording.string(), "--log-level", "warning",
                                                 "--data-dir", (folder / "replayed").string()});
    ASSERT_EQ(replayed.exitCode, 0) << replayed.output;
    ExpectSameSaveAndAnalytics(folder / "played", folder / "replayed");
}

}  // namespace
