#include "app/autopilot/AutopilotOptions.h"

#include <CLI/CLI.hpp>

#include <string>

namespace app::autopilot {

std::optional<uint64_t> ParsePlainDecimal(std::string_view text, uint64_t min, uint64_t max) {
    if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
    uint64_t value = 0;
    for (char digit : text) {
        const uint64_t d = uint64_t(digit - '0');
        if (value > (UINT64_MAX - d) / 10) return std::nullopt;  // the next digit would overflow
        value = value * 10 + d;
    }
    if (value < min || value > max) return std::nullopt;
    return value;
}

std::optional<int> ParseRunCount(std::string_view text) {
    const std::optional<uint64_t> runs = ParsePlainDecimal(text, 1, kMaxRuns);
    return runs ? std::optional<int>(int(*runs)) : std::nullopt;
}

void CheckPlainDecimal(CLI::Option& option, uint64_t min, uint64_t max) {
    const std::string range = "must be a whole number from " + std::to_string(min) + " to " + std::to_string(max);
    option.check(CLI::Validator(
        [min, max, range](std::string& text) { return ParsePlainDecimal(text, min, max) ? std::string() : range; },
        "N"));
}

void AddAutopilotOptions(CLI::App& cli, AutopilotOptions& options) {
    CLI::Option* autopilot = cli.add_flag(
        "--autopilot", options.on, "A bot plays the game through the joystick, taps and keys (also in a window)");
    CLI::Option* runs =
        cli.add_option("--runs", options.runs, "Runs the autopilot plays one after another (default 1)");
    CheckPlainDecimal(*runs, 1, kMaxRuns);
    runs->needs(autopilot)->type_name("N");
    cli.add_option("--report", options.reportFile,
                   "Write the autopilot's runs as JSON to FILE (rewritten after every run)")
        ->needs(autopilot)
        ->type_name("FILE");
    for (const char* other : {"--replay", "--screenshot", "--frames"}) autopilot->excludes(cli.get_option(other));
    // The report repeats the seed, and a run is found again by it: a -1 that wraps round or a 0x10 read as 16
    // would name another run than the one asked for.
    CheckPlainDecimal(*cli.get_option("--seed"), 0, UINT64_MAX);
}

}  // namespace app::autopilot
