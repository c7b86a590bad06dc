#include "app/CommandLine.h"

#include "engine/core/Application.h"
#include "utility/core/EasingTools/EasingTable.h"

#include <CLI/CLI.hpp>

#include <fmt/format.h>

#include <sstream>

namespace app {

std::optional<WindowSize> ParseWindowSize(const std::string& text) {
    const size_t x = text.find_first_of("xX");
    if (x == std::string::npos || x == 0 || x + 1 >= text.size()) return std::nullopt;
    auto number = [](const std::string& digits) -> std::optional<int> {
        if (digits.empty() || digits.size() > 5 || digits.find_first_not_of("0123456789") != std::string::npos)
            return std::nullopt;
        const int value = std::stoi(digits);
        if (value < 1 || value > 16384) return std::nullopt;
        return value;
    };
    const std::optional<int> width = number(text.substr(0, x));
    const std::optional<int> height = number(text.substr(x + 1));
    if (!width || !height) return std::nullopt;
    return WindowSize{*width, *height};
}

ParseResult ParseCommandLine(int argc, const char* const* argv) {
    ParseResult result;
    Options& o = result.options;

    CLI::App cli{"Hero Arena: dress a hero in the lab, then fight through a chain of arenas.", "hero-arena"};
    cli.set_version_flag("--version", fmt::format("hero-arena {}", engine::Application::version()),
                         "Print the version and exit");
    CLI::Option* headless = cli.add_flag("--headless", o.headless, "Run without a window, with a fixed frame time");
    std::string windowText;
    CLI::Option* window =
        cli.add_option("--window", windowText, "Size of the window in pixels (default 540x960, portrait)")
            ->check(CLI::Validator(
                [](std::string& text) {
                    return ParseWindowSize(text) ? std::string() : "must be WIDTHxHEIGHT, from 1x1 to 16384x16384";
                },
                "WxH"))
            ->type_name("WxH");
    cli.add_option("--scene", o.scene, "Start in the scene called NAME (default: Boot, which opens Game)")
        ->type_name("NAME");
    CLI::Option* screenshot =
        cli.add_option("--screenshot", o.screenshotFile,
                       "Run with the fixed frame time, write frame --at-frame as a PNG file, then exit 0")
            ->type_name("FILE.png");
    cli.add_option("--at-frame", o.screenshotFrame, "Frame written by --screenshot (default 60; the first is 1)")
        ->check(CLI::Range(1, 1 << 30))
        ->needs(screenshot)
        ->type_name("N");
    cli.add_flag("--stats", o.stats, "Print the frame rate and the mean, p99 and worst frame time once a second and at exit");
    headless->excludes(window)->excludes(screenshot);
    cli.add_option("--frames", o.frames, "Run N frames of the current scene, then exit 0")
        ->check(CLI::Range(0, 1 << 30))
        ->type_name("N");
    cli.add_option("--seed", o.seed, "Seed of the random generators (default: 0 headless and for screenshots, the clock otherwise)")
        ->type_name("N");
    cli.add_option("--frame-time", o.frameTime, "Fixed frame time of headless runs and screenshots, in seconds (default 1/60)")
        ->check(CLI::Range(0.001f, 1.0f / 3.0f))
        ->type_name("SECONDS");
    cli.add_option("--data-dir", o.dataDir,
                   "Folder for saves and logs (default: $XDG_DATA_HOME/hero-arena, else ~/.local/share/hero-arena)")
        ->type_name("DIR");
    std::string level = "info";
    cli.add_option("--log-level", level, "Lowest level logged: info, warning, error or off")
        ->check(CLI::IsMember({"info", "warning", "error", "off"}))
        ->type_name("LEVEL");
    cli.add_option("--record", o.recordFile, "Record this run's input to FILE")->type_name("FILE");
    cli.add_option("--replay", o.replayFile, "Replay the input (and seed) recorded in FILE")->type_name("FILE");
    cli.add_option("--settings", o.settingsFile, "Read the tuning values from FILE (default: the shipped ones)")
        ->type_name("FILE");
    autopilot::AddAutopilotOptions(cli, o.autopilot);
    bool easingTable = false;
    cli.add_flag("--easing-table", easingTable,
                 "Print every easing function at x = 0, 0.01, ..., 1 as CSV (function,x,value), then exit");

    try {
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        result.exitCode = 0;
        result.output = cli.help();
        return result;
    } catch (const CLI::CallForVersion& e) {
        result.exitCode = 0;
        result.output = std::string(e.what()) + "\n";
        return result;
    } catch (const CLI::ParseError& e) {
        result.exitCode = 2;
        result.outputIsError = true;
        result.output = fmt::format("hero-arena: {} (see --help)\n", e.what());
        return result;
    }
    if (easingTable) {
        // A designers' tool: the curves as numbers, to compare them side by side.
        std::ostringstream table;
        PlovanLibrary::Core::EasingTools::WriteEasingTable(table);
        result.exitCode = 0;
        result.output = table.str();
        return result;
    }
    engine::ParseLogLevel(level, o.logLevel);
    if (!windowText.empty()) o.window = ParseWindowSize(windowText);
    if (o.recordFile && o.replayFile) {
        result.exitCode = 2;
        result.outputIsError = true;
        result.output = "hero-arena: --record and --replay cannot be used together (see --help)\n";
    }
    return result;
}

}  // namespace app
