#pragma once
// The command line of hero-arena: options, their checks, and the one-line errors of bad ones.

#include "app/autopilot/AutopilotOptions.h"
#include "engine/core/Log.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace app {

/// A window size in window units, as `--window WxH` gives it.
struct WindowSize {
    int width = 540;
    int height = 960;
    bool operator==(const WindowSize&) const = default;
};

struct Options {
    bool headless = false;
    std::optional<WindowSize> window;                     // window size (default: portrait 540x960)
    std::optional<std::string> scene;                     // scene to start in (default: build index 0)
    std::optional<std::filesystem::path> screenshotFile;  // write frame `screenshotFrame` here as PNG, then exit
    int screenshotFrame = 60;
    bool stats = false;              // print frame-time statistics once a second and at exit
    std::optional<int> frames;       // run this many frames, then exit 0
    std::optional<uint64_t> seed;    // engine random seed
    float frameTime = 1.0f / 60.0f;  // headless fixed frame time, seconds
    std::optional<std::filesystem::path> dataDir;
    engine::LogLevel logLevel = engine::LogLevel::Info;
    std::optional<std::filesystem::path> recordFile;
    std::optional<std::filesystem::path> replayFile;
    std::optional<std::filesystem::path> settingsFile;  // tuning values (default: the shipped settings.toml)
    std::optional<std::filesystem::path> audioOutFile;  // the run's mixed sound, as a WAV file, in place of the device
    autopilot::AutopilotOptions autopilot;
};

struct ParseResult {
    Options options;
    /// Set when the program should stop right away with this code (after --help, --version or a bad option).
    std::optional<int> exitCode;
    /// What to print before stopping: the help or version text on stdout, or the one-line error on stderr.
    std::string output;
    bool outputIsError = false;
};

/// Reads "540x960" (width x height, each 1 to 16384); nullopt for anything else.
std::optional<WindowSize> ParseWindowSize(const std::string& text);

/// Parses argv. Unknown options and bad values give exit code 2 and one line naming the option.
ParseResult ParseCommandLine(int argc, const char* const* argv);

}  // namespace app
