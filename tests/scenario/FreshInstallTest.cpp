// A fresh installation played headless by the autopilot, then started again on the same data folder (a reload):
// the report, the save and the analytics files agree with one another and with the rules of progression. The
// first game ever has one arena, the next ones the level's number plus two; every win gives 100 experience and
// below level 4 two wins raise the level; the first theme's card (DRAGONBALL) is unlocked on first launch and
// every win's card reward is counted; the coins of every run are in the saved balance. A run lost on purpose (the
// shipped settings with the hero's attacks switched off: it stands its ground and never strikes) reports "lose"
// everywhere and changes no saved progress.
#include "tests/scenario/GameProcess.h"
#include "tests/support/TempFolder.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <sstream>

namespace {

using scenario::ReadStore;
using scenario::RunGame;

namespace fs = std::filesystem;

struct Session {
    nlohmann::json report;
    std::map<std::string, std::string> saved;
};

// Plays `runs` runs on `data` (more arguments in `extra`) and reads back the report and the save.
Session Play(const fs::path& data, int runs, int seed, std::vector<std::string> extra = {}) {
    const fs::path report = data.parent_path() / "report.json";
    std::vector<std::string> arguments{"--headless", "--autopilot",        "--runs",      std::to_string(runs),
                                       "--seed",     std::to_string(seed), "--log-level", "warning",
                                       "--data-dir", data.string(),        "--report",    report.string()};
    arguments.insert(arguments.end(), extra.begin(), extra.end());
    const scenario::Finished run = RunGame(arguments);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    Session session;
    session.report = nlohmann::json::parse(test::ReadBytes(report));
    const scenario::StoreRead read = ReadStore(data / "prefs.sqlite");
    EXPECT_TRUE(read.problem.empty()) << read.problem;
    EXPECT_EQ(read.integrity, "ok");
    session.saved = read.rows;
    return session;
}

// The analytics file's lines as JSON objects, those whose field `field` is one of `values`.
std::vector<nlohmann::json> Events(const fs::path& file, const std::string& field,
                                   const std::vector<std::string>& values) {
    std::vector<nlohmann::json> events;
    std::istringstream lines(test::ReadBytes(file));
    for (std::string line; std::getline(lines, line);) {
        nlohmann::json event = nlohmann::json::parse(line);
        if (!event.contains(field)) continue;
        for (const std::string& value : values)
            if (event[field] == value) events.push_back(event);
    }
    return events;
}

int Int(const std::map<std::string, std::string>& saved, const std::string& key) {
    return saved.count(key) ? std::stoi(saved.at(key)) : -1;
}

// Card levels and counters, summed over the themes.
int Cards(const std::map<std::string, std::string>& saved) {
    int cards = 0;
    for (const auto& [key, value] : saved)
        if (key.ends_with("_CARD") || key.ends_with("_CARD_COUNTER")) cards += std::stoi(value);
    return cards;
}

// Player level and experience after `wins` wins from level 1, by the rules: 100 each, 200 to reach below 4.
std::pair<int, int> LevelAfterWins(int wins) {
    int level = 1, xp = 0;
    for (int i = 0; i < wins; ++i) {
        xp += 100;
        if (xp >= (level < 4 ? 200 : 300)) {
            ++level;
            xp = 0;
        }
    }
    return {level, xp};
}

TEST(FreshInstall, PlaysThenReloadsAndTheReportTheSaveAndTheAnalyticsAgreeWithTheRules) {
    test::TempFolder folder("hero-fresh");
    const fs::path data = folder / "data";
    Session first = Play(data, 2, 17627);
    Session reloaded = Play(data, 2, 17628);  // the game started again on the same folder

    std::vector<nlohmann::json> runs = first.report["runs"];
    for (const nlohmann::json& run : reloaded.report["runs"]) runs.push_back(run);
    ASSERT_EQ(runs.size(), 4u);
    int coins = 0, upgrades = 0;  // the balance kept, less what the lab's card upgrades cost
    for (size_t i = 0; i < runs.size(); ++i) {
        SCOPED_TRACE("run " + std::to_string(i));
        const nlohmann::json& run = runs[i];
        ASSERT_EQ(run["result"], "win") << run.dump();
        const auto [levelBefore, xpBefore] = LevelAfterWins(int(i));
        const auto [levelAfter, xpAfter] = LevelAfterWins(int(i) + 1);
        EXPECT_EQ(run["player_level"], levelBefore);
        EXPECT_EQ(run["player_level_after"], levelAfter);
        EXPECT_EQ(run["xp_after"], xpAfter);
        // One arena in the first game ever; the level's number plus two after it (levels 1 to 3).
        EXPECT_EQ(run["arenas"], i == 0 ? 1 : levelBefore + 2);
        for (const nlohmann::json& type : run["arena_types"]) EXPECT_EQ(type, levelBefore % 2 ? "circle" : "hexagon");
        EXPECT_EQ(run["mobs_killed"], run["mobs_spawned"]);
        coins += run["coins"].get<int>() - run["coins_spent"].get<int>();
        upgrades += run["upgrades"].get<int>();
    }

    // The save: as the last run left it, the first theme unlocked, the coins of every run kept but those spent.
    const std::map<std::string, std::string>& saved = reloaded.saved;
    EXPECT_EQ(Int(saved, "PLAYER_LEVEL"), runs.back()["player_level_after"].get<int>());
    EXPECT_EQ(Int(saved, "PLAYER_XP"), runs.back()["xp_after"].get<int>());
    EXPECT_EQ(Int(saved, "PLAYER_COINS"), coins);
    EXPECT_GE(Int(saved, "DRAGONBALL_CARD"), 1) << "unlocked on first launch (an upgrade may have raised it)";
    EXPECT_EQ(Int(saved, "firstLevel"), 1);
    for (const char* piece : {"HEAD_DRAGONBALL", "SHIRT_DRAGONBALL", "PANT_DRAGONBALL"})
        EXPECT_EQ(Int(saved, piece), 1);
    EXPECT_EQ(Int(saved, "level_progress"), int(runs.size()) + 1);  // the analytics' level counter, one per win
    // One card reward per win, and one from a claimed crate half the time (coins the other half): each unlocks its
    // theme's card or adds one to its counter, on top of DRAGONBALL's unlock on first launch.
    int crates = 0;
    for (const nlohmann::json& run : runs) crates += run["crates_opened"].get<int>();
    // An upgrade turns a card's counter (at least one) into one level, so it never adds to the sum: with upgrades
    // only the upper bound holds.
    if (upgrades == 0) EXPECT_GE(Cards(saved), 1 + int(runs.size()));
    EXPECT_LE(Cards(saved), 1 + int(runs.size()) + crates);

    // The analytics: a start and a won finish per run, numbered 1, 2, 3 … by the level counter.
    const fs::path analytics = data / "analytics";
    const std::vector<nlohmann::json> reported =
        Events(analytics / "app-metrics.jsonl", "event", {"level_start", "level_finish"});
    ASSERT_EQ(reported.size(), 2 * runs.size());
    for (size_t i = 0; i < runs.size(); ++i) {
        const std::string n = std::to_string(i + 1);
        EXPECT_EQ(reported[2 * i]["event"], "level_start");
        EXPECT_EQ(reported[2 * i]["params"]["level"], n);
        EXPECT_EQ(reported[2 * i + 1]["event"], "level_finish");
        EXPECT_EQ(reported[2 * i + 1]["params"]["level"], n);
        EXPECT_EQ(reported[2 * i + 1]["params"]["result"], "win");
        // The game time it reports is the level's, in whole seconds: the run's without its time in the lab.
        const double time = std::stod(reported[2 * i + 1]["params"]["time"].get<std::string>());
        EXPECT_LE(time, runs[i]["sim_seconds"].get<double>());
        EXPECT_GE(time, runs[i]["sim_seconds"].get<double>() - 10.0);
    }
    EXPECT_EQ(Events(analytics / "attribution.jsonl", "name", {"level_finish"}).size(), runs.size());

    // Wall time and frame costs are read from one clock: the frames' costs add up to no more than the whole
    // (which also holds the scene loads and the autopilot's own thinking between frames).
    for (const Session* session : {&first, &reloaded}) {
        const nlohmann::json& report = session->report;
        int frames = 0;
        for (const nlohmann::json& run : report["runs"]) frames += run["frames"].get<int>();
        const double wallUs = (report["wall_seconds"].get<double>() + 0.05) * 1e6;  // read to a tenth of a second
        EXPECT_LE(report["frame_cost_us"]["mean"].get<double>() * frames, wallUs) << report.dump();
        EXPECT_LE(report["frame_cost_us"]["max"].get<double>(), wallUs);
    }
}

TEST(FreshInstall, ARunLostOnPurposeReportsLoseAndChangesNoSavedProgress) {
    test::TempFolder folder("hero-lose");
    const fs::path data = folder / "data";
    const Session played = Play(data, 1, 5);  // the first game ever: one arena, won, level 1 still
    std::string settings = test::ReadBytes(HERO_SHIPPED_SETTINGS);
    for (const char* line : {"activateAutoTarget = true", "playerCanAttack = true"}) {
        const size_t at = settings.find(line);
        ASSERT_NE(at, std::string::npos) << line;
        settings.replace(at + std::string(line).find("true"), 4, "false");
    }
    const fs::path harmless = test::WriteBytes(folder / "harmless.toml", settings);
    const Session lost = Play(data, 1, 6, {"--settings", harmless.string()});

    ASSERT_EQ(lost.report["runs"].size(), 1u);
    const nlohmann::json& run = lost.report["runs"][0];
    EXPECT_EQ(run["result"], "lose") << run.dump();
    EXPECT_EQ(run["player_level_after"], run["player_level"]);
    for (const char* key : {"PLAYER_LEVEL", "PLAYER_XP"})
        EXPECT_EQ(Int(lost.saved, key), Int(played.saved, key)) << key;
    // No card for a lost level; a crate claimed on the way may still have given one.
    EXPECT_LE(Cards(lost.saved), Cards(played.saved) + run["crates_opened"].get<int>());
    EXPECT_EQ(Int(lost.saved, "PLAYER_COINS"), Int(played.saved, "PLAYER_COINS") + run["coins"].get<int>());

    const std::vector<nlohmann::json> finishes =
        Events(data / "analytics" / "app-metrics.jsonl", "event", {"level_finish"});
    ASSERT_FALSE(finishes.empty());
    EXPECT_EQ(finishes.back()["params"]["result"], "lose");
    EXPECT_EQ(finishes.back()["params"]["progress"], "0%");
}

}  // namespace
