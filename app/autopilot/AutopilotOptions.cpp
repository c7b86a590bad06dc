/*
 * Binds the command-line flags to fields of the caller's struct; CLI11 keeps references and fills
 * them while parsing, so the struct must outlive the parse.
 */
#include "app/autopilot/AutopilotOptions.h"

#include "app/OptionText.h"

#include <CLI/CLI.hpp>

#include <string>

namespace app::autopilot {

std::optional<int> ParseRunCount(std::string_view text) { return ParseDecimal(text, 1, kMaxRuns); }

void AddAutopilotOptions(CLI::App& cli, AutopilotOptions& options) {
    CLI::Option* autopilot = cli.add_flag(
        "--autopilot", options.on, "A bot plays the game through the joystick, taps and keys (also in a window)");
    CLI::Option* runs =
        cli.add_option("--runs", options.runs, "Runs the autopilot plays one after another (default 1)");
    // The check sees the raw text before CLI11 converts it to an int, so ParseRunCount alone sets
    // the accepted form and range.
    runs->check(Accepts(ParseRunCount, "must be a whole number from 1 to " + std::to_string(kMaxRuns)))
        ->needs(autopilot)
        ->type_name("N");
    cli.add_option("--report", options.reportFile,
                   "Write the autopilot's runs as JSON to FILE (rewritten after every run)")
        ->needs(autopilot)
        ->type_name("FILE");
    // get_option throws for an undeclared name, so these three must already be on `cli`.
    for (const char* other : {"--replay", "--screenshot", "--frames"}) autopilot->excludes(cli.get_option(other));
}

}  // namespace app::autopilot
