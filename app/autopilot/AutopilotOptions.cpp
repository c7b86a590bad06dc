#include "app/autopilot/AutopilotOptions.h"

#include <CLI/CLI.hpp>

#include <string>

namespace app::autopilot {

std::optional<int> ParseRunCount(std::string_view text) {
    // Five digits hold kMaxRuns; more can only be out of range, and would overflow the sum below.
    if (text.empty() || text.size() > 5 || text.find_first_not_of("0123456789") != std::string_view::npos)
        return std::nullopt;
    int value = 0;
    for (char digit : text) value = value * 10 + (digit - '0');
    if (value < 1 || value > kMaxRuns) return std::nullopt;
    return value;
}

void AddAutopilotOptions(CLI::App& cli, AutopilotOptions& options) {
    CLI::Option* autopilot = cli.add_flag("--autopilot", options.on,
                                          "A bot plays the game through the joystick, taps and keys (also in a window)");
    const std::string range = "must be a whole number from 1 to " + std::to_string(kMaxRuns);
    cli.add_option("--runs", options.runs, "Runs the autopilot plays one after another (default 1)")
        ->check(CLI::Validator(
            [range](std::string& text) { return ParseRunCount(text) ? std::string() : range; }, "N"))
        ->needs(autopilot)
        ->type_name("N");
    cli.add_option("--report", options.reportFile,
                   "Write the autopilot's runs as JSON to FILE (rewritten after every run)")
        ->needs(autopilot)
        ->type_name("FILE");
    for (const char* other : {"--replay", "--screenshot", "--frames"}) autopilot->excludes(cli.get_option(other));
}

}  // namespace app::autopilot
