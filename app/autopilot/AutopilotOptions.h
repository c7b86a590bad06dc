#pragma once
// The autopilot's options on the hero-arena command line: --autopilot, --runs N, --report FILE.
//
//   AutopilotOptions pilot;
//   AddAutopilotOptions(cli, pilot);  // after --seed, --frames, --screenshot and --replay are declared

#include "app/autopilot/StartingProgress.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

namespace CLI {
class App;
class Option;
}  // namespace CLI

namespace app::autopilot {

/// Most runs one command plays.
inline constexpr int kMaxRuns = 10000;

struct AutopilotOptions {
    /// A bot plays through the input layer, headless or in a window.
    bool on = false;
    /// Runs played one after another. [Limit: 1 .. kMaxRuns]
    int runs = 1;
    /// The JSON report, rewritten after every run.
    std::optional<std::filesystem::path> reportFile;
    /// --player-level, --card-levels, --hold-level: where the runs start in the progression.
    StartingProgress start;
};

/// A run count: a plain decimal from 1 to kMaxRuns.
std::optional<int> ParseRunCount(std::string_view text);

/// Declares --autopilot, --runs and --report on `cli`, filling `options`. --runs and --report need --autopilot;
/// --autopilot cannot go with --replay (the bot is the input), --screenshot or --frames (its runs end the program).
/// Also makes --seed take plain decimals only.
void AddAutopilotOptions(CLI::App& cli, AutopilotOptions& options);

}  // namespace app::autopilot
