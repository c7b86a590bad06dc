/*
 * Turns a finished report into indented JSON and puts it on disk in one step. WriteReport
 * serialises through ToJson, which names each run's result through RunResultName and rounds times,
 * damage and frame costs to tenths. Nothing is shared between calls, and file errors come back as
 * a failed Status.
 */
#include "app/autopilot/Report.h"

#include <fmt/format.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <fstream>
#include <system_error>

namespace app::autopilot {
namespace {

// Figures read to one tenth of their unit; more digits only look precise.
double Tenths(double value) { return std::round(value * 10.0) / 10.0; }

}  // namespace

std::string_view RunResultName(RunResult result) {
    switch (result) {
        case RunResult::Win: return "win";
        case RunResult::Lose: return "lose";
        case RunResult::Timeout: return "timeout";
    }
    // Reached only by a value outside the enumerators; without a default case, compilers can warn
    // when a new one is left out.
    return "timeout";
}

nlohmann::ordered_json ToJson(const Report& report) {
    // Starts as an explicit array so that a report without runs gives [] and not null; themes
    // below likewise gives {}.
    nlohmann::ordered_json runs = nlohmann::ordered_json::array();
    for (const RunRecord& run : report.runs) {
        nlohmann::ordered_json themes = nlohmann::ordered_json::object();
        for (const auto& [slot, theme] : run.facts.themes) themes[slot] = theme;
        // The library makes an object of this list because every element is a pair whose first
        // part is a string.
        runs.push_back({
            {"index", run.index},
            {"player_level", run.playerLevel},
            {"arenas", run.facts.arenas},
            {"arena_types", run.facts.arenaTypes},
            {"themes", themes},
            {"mobs_spawned", run.facts.mobsSpawned},
            {"mobs_killed", run.facts.mobsKilled},
            {"coins", run.coins},
            {"coins_spent", run.coinsSpent},
            {"upgrades", run.upgrades},
            {"crates_opened", run.facts.cratesOpened},
            {"damage_taken", Tenths(run.damageTaken)},
            {"result", RunResultName(run.result)},
            {"sim_seconds", Tenths(run.simSeconds)},
            {"frames", run.frames},
            {"xp_after", run.xpAfter},
            {"player_level_after", run.playerLevelAfter},
        });
    }
    // clang-format off
    nlohmann::ordered_json json = {
        {"seed", report.seed},
        {"runs", runs},
        {"wall_seconds", Tenths(report.wallSeconds)},
        {"frame_cost_us",
         {{"mean", Tenths(report.frameCost.mean)}, {"p99", Tenths(report.frameCost.p99)},
          {"max", Tenths(report.frameCost.max)}}},
    };
    // clang-format on
    if (report.error) json["error"] = *report.error;
    return json;
}

engine::Status WriteReport(const Report& report, const std::filesystem::path& file) {
    auto failure = [&file](const std::string& why) {
        return engine::Status::Failure(fmt::format("cannot write the report {}: {}", file.string(), why));
    };
    if (file.empty()) return failure("no file name");
    std::error_code error;
    // A file that does not exist yet gives false here, so the error code is left unread.
    if (std::filesystem::is_directory(file, error)) return failure("it is a folder");

    std::filesystem::path temporary = file;
    // Appends to the whole name: report.json becomes report.json.partial.
    temporary += ".partial";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) return failure(std::strerror(errno));
        out << ToJson(report).dump(2) << '\n';
        // Pushes buffered text out now, so that a full disk shows in the check below.
        out.flush();
        if (!out) {
            // Read before close and remove, which may change errno.
            const std::string why = std::strerror(errno);
            out.close();
            std::filesystem::remove(temporary, error);
            return failure(why);
        }
    }
    // The stream is closed by now, as its block has ended; some platforms refuse to rename an open
    // file.
    std::filesystem::rename(temporary, file, error);
    if (error) {
        // Copied first, because remove overwrites error.
        const std::string why = error.message();
        std::filesystem::remove(temporary, error);
        return failure(why);
    }
    return engine::Status::Ok();
}

}  // namespace app::autopilot
