#pragma once
// The autopilot's report: what each run did, how long the whole took on the wall clock, and what a frame cost.
// Written as JSON, one object:
//
//   {"seed": 1, "runs": [{"index": 0, "player_level": 1, "arenas": 1, "arena_types": ["circle"],
//     "themes": {"HEAD": "NARUTO", "SHIRT": "DRAGONBALL", "PANT": "DRAGONBALL"}, ..., "coins": 12,
//     "coins_spent": 300, "upgrades": 1, ..., "result": "win", "sim_seconds": 63.2, "frames": 3792, "xp_after": 100,
//     "player_level_after": 1}],
//    "wall_seconds": 0.9, "frame_cost_us": {"mean": 40.1, "p99": 120.0, "max": 800.0}}
//
// Counts that the game does not keep yet read 0; every field is always there.

#include "engine/core/Status.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace app::autopilot {

/// How a run ended. Timeout: still going after the autopilot's time limit.
enum class RunResult { Win, Lose, Timeout };

/// "win", "lose", "timeout".
std::string_view RunResultName(RunResult result);

/// What the game shows of a run: the level's layout, the outfit, and what happened in it.
struct RunFacts {
    int arenas = 0;
    /// "circle" or "hexagon", one per arena in chain order.
    std::vector<std::string> arenaTypes;
    /// Slot name ("HEAD", "SHIRT", "PANT") and theme name, in slot order.
    std::vector<std::pair<std::string, std::string>> themes;
    int mobsSpawned = 0;
    int mobsKilled = 0;
    int cratesOpened = 0;
};

struct RunRecord {
    int index = 0;
    /// The stored player level when the run started, and after it ended.
    int playerLevel = 1;
    int playerLevelAfter = 1;
    /// Experience within the level after the run.
    int xpAfter = 0;
    RunFacts facts;
    /// Coins gained during the run.
    int coins = 0;
    /// Coins paid during the run (card upgrades in the lab), and the upgrades bought.
    int coinsSpent = 0;
    int upgrades = 0;
    /// What the autopilot confirmed in the lab, slot by slot (not written: the report's themes are what the run
    /// wore, read from the game).
    std::vector<std::pair<std::string, std::string>> confirmed;
    /// Life lost, summed over the run.
    double damageTaken = 0.0;
    RunResult result = RunResult::Timeout;
    /// Game time and frames from the run's first frame (in the lab) to the frame its end was seen.
    double simSeconds = 0.0;
    int frames = 0;
};

/// Microseconds of wall time per frame.
struct FrameCost {
    double mean = 0.0;
    double p99 = 0.0;
    double max = 0.0;
};

struct Report {
    uint64_t seed = 0;
    std::vector<RunRecord> runs;
    double wallSeconds = 0.0;
    FrameCost frameCost;
    /// Why the runs stopped before they were all played (a run that broke); absent when they were.
    std::optional<std::string> error;
};

/// The report as JSON, fields in the order shown above.
nlohmann::ordered_json ToJson(const Report& report);

/// Writes the report to `file`: a temporary file next to it first, then renamed over it, so an older report is
/// never left half written. Fails with a line naming `file`.
engine::Status WriteReport(const Report& report, const std::filesystem::path& file);

}  // namespace app::autopilot
