/*
 * Turns the argument list into an Options value, or into an exit code and a text to print.
 * ParseCommandLine describes the options to CLI11, which fills some fields directly and leaves
 * numbers and the window size in local strings. The same small parsers then serve twice: inside
 * the checks, where a refusal becomes the one-line error, and after the parse, to convert the
 * accepted text. Callers must look at exitCode first, since a stopped parse may leave the options
 * half filled.
 */
#include "app/CommandLine.h"

#include "app/OptionText.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "utility/core/EasingTools/EasingTable.h"

#include <CLI/CLI.hpp>

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <sstream>
#include <string_view>

namespace app {

namespace {

// Seconds as digits with one decimal point, within [min, max]: no "nan" or "inf" (a frame time that is not a
// number stalls the simulation), no exponent, hexadecimal or sign.
std::optional<float> ParseSeconds(std::string_view text, float min, float max) {
    // The characters are filtered first because from_chars would also take "-1", "1e-2" or "nan".
    // An empty text and a lone "." pass this filter; from_chars then finds no number in them and
    // they are refused below.
    const bool plain = text.find_first_not_of("0123456789.") == std::string_view::npos &&
                       std::count(text.begin(), text.end(), '.') <= 1;
    if (!plain) return std::nullopt;
    float value = 0.0f;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    if (value < min || value > max) return std::nullopt;
    return value;
}

// 1073741824, about half the largest 32-bit int, so a loop that counts frames up to this budget
// stays far from overflow.
constexpr int kMaxFrames = 1 << 30;
constexpr float kMinFrameTime = 0.001f;
constexpr float kMaxFrameTime = engine::Engine::kMaxFrameTime;  // the longest frame the engine counts

// The lower bound differs by option: 0 for --frames, where a budget of 0 ends the loop before its
// first frame, and 1 for --at-frame, because the loops count their first frame as 1.
std::optional<int> ParseFrameCount(std::string_view text, int min) { return ParseDecimal(text, min, kMaxFrames); }
// The check of --frames and --at-frame.
CLI::Validator FrameCount(int min) {
    // The lambda holds min by value because CLI11 runs the check during the parse, after this
    // function has returned.
    return Accepts([min](const std::string& text) { return ParseFrameCount(text, min); },
                   fmt::format("must be a whole number from {} to {}", min, kMaxFrames));
}
// The full 64-bit range is allowed; 18446744073709551616, one past the end, gives nullopt instead
// of wrapping to 0.
std::optional<uint64_t> ParseSeed(std::string_view text) {
    return ParseDecimal<uint64_t>(text, 0, std::numeric_limits<uint64_t>::max());
}
std::optional<float> ParseFrameTime(std::string_view text) { return ParseSeconds(text, kMinFrameTime, kMaxFrameTime); }

}  // namespace

std::optional<WindowSize> ParseWindowSize(const std::string& text) {
    // For "540x960" x is 3, which leaves "540" and "960". Only the first x splits, so "1x2x3"
    // fails on its height "2x3" and "x960" on its empty width.
    const size_t x = text.find_first_of("xX");
    if (x == std::string::npos) return std::nullopt;
    const std::optional<int> width = ParseDecimal(std::string_view(text).substr(0, x), 1, 16384);
    const std::optional<int> height = ParseDecimal(std::string_view(text).substr(x + 1), 1, 16384);
    if (!width || !height) return std::nullopt;
    return WindowSize{*width, *height};
}

ParseResult ParseCommandLine(int argc, const char* const* argv) {
    ParseResult result;
    // CLI11 keeps references to these fields and to the local strings below, so all of them must
    // live until cli.parse has returned.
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
    // Any name is accepted here; Run looks it up among the registered scenes and refuses an
    // unknown one.
    cli.add_option("--scene", o.scene, "Start in the scene called NAME (default: Boot, which opens Game)")
        ->type_name("NAME");
    CLI::Option* screenshot =
        cli.add_option("--screenshot", o.screenshotFile,
                       "Run with the fixed frame time, write frame --at-frame as a PNG file, then exit 0")
            ->type_name("FILE.png");
    std::string atFrameText;
    // Without --screenshot this option is a parse error, as no other mode reads the frame number.
    cli.add_option("--at-frame", atFrameText, "Frame written by --screenshot (default 60; the first is 1)")
        ->check(FrameCount(1))
        ->needs(screenshot)
        ->type_name("N");
    cli.add_flag("--stats", o.stats,
                 "Print the frame rate and the mean, p99 and worst frame time once a second and at exit");
    headless->excludes(window)->excludes(screenshot);
    // Numbers are read as text and converted here: see app/OptionText.h.
    std::string framesText;
    CLI::Option* frames = cli.add_option("--frames", framesText, "Run N frames of the current scene, then exit 0")
                              ->check(FrameCount(0))
                              ->type_name("N");
    std::string seedText;
    CLI::Option* seed =
        cli.add_option("--seed", seedText,
                       "Seed of the random generators (default: 0 headless and for screenshots, the clock otherwise)")
            ->check(Accepts(ParseSeed, "must be a whole number from 0 to 18446744073709551615"))
            ->type_name("N");
    std::string frameTimeText;
    CLI::Option* frameTime =
        cli.add_option("--frame-time", frameTimeText,
                       "Fixed frame time of headless runs and screenshots, in seconds (default 1/60)")
            ->check(Accepts(ParseFrameTime, "must be seconds from 0.001 to 1/3, written as a decimal (0.02)"))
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
    cli.add_option(
           "--audio-out", o.audioOutFile,
           "Write the run's sound to FILE.wav (mixed at the simulated time, headless too) instead of playing it")
        ->type_name("FILE.wav");
    autopilot::AddAutopilotOptions(cli, o.autopilot);
    // A game the autopilot plays from a seed is the same every time, so its frames make repeatable screenshots.
    if (CLI::Option* pilot = cli.get_option_no_throw("--autopilot")) {
        // CLI11 records an exclusion on both options, but remove_excludes clears only the side it
        // is called on, so it takes both calls to let the two be used together.
        pilot->remove_excludes(screenshot);
        screenshot->remove_excludes(pilot);
    }
    autopilot::AddStartingProgressOptions(cli, o.autopilot.start, "--autopilot");
    bool easingTable = false;
    cli.add_flag("--easing-table", easingTable,
                 "Print every easing function at x = 0, 0.01, ..., 1 as CSV (function,x,value), then exit");

    // CLI11 reports help and version by throwing, and both exception types derive from ParseError.
    // Their handlers must come first, or --help would end as an error with exit code 2.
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
    // Handled after the parse, so a bad option beside --easing-table still gives its error and no
    // table.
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
    // The dereference relies on the check having accepted this text with the same minimum, 1; if
    // the two bounds drift apart, the optional could be empty here. An empty string means the
    // option was not given, since the check refuses empty text.
    if (!atFrameText.empty()) o.screenshotFrame = *ParseFrameCount(atFrameText, 1);
    if (frames->count() > 0) o.frames = ParseFrameCount(framesText, 0);
    if (seed->count() > 0) o.seed = ParseSeed(seedText);
    if (frameTime->count() > 0) o.frameTime = *ParseFrameTime(frameTimeText);
    // Each option parses well alone, so the clash is found only here. The options are already
    // filled in by now; exitCode is what stops the run.
    if (o.recordFile && o.replayFile) {
        result.exitCode = 2;
        result.outputIsError = true;
        result.output = "hero-arena: --record and --replay cannot be used together (see --help)\n";
    }
    return result;
}

}  // namespace app
