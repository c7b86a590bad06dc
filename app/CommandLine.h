#pragma once
// The command line of hero-arena: options, their checks, and the one-line errors of bad ones.

#include "engine/core/Log.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace app {

struct Options {
    bool headless = false;
    std::optional<int> frames;                    // run this many frames, then exit 0
    std::optional<uint64_t> seed;                 // engine random seed
    float frameTime = 1.0f / 60.0f;               // headless fixed frame time, seconds
    std::optional<std::filesystem::path> dataDir;
    engine::LogLevel logLevel = engine::LogLevel::Info;
    std::optional<std::filesystem::path> recordFile;
    std::optional<std::filesystem::path> replayFile;
};

struct ParseResult {
    Options options;
    /// Set when the program should stop right away with this code (after --help, --version or a bad option).
    std::optional<int> exitCode;
    /// What to print before stopping: the help or version text on stdout, or the one-line error on stderr.
    std::string output;
    bool outputIsError = false;
};

/// Parses argv. Unknown options and bad values give exit code 2 and one line naming the option.
ParseResult ParseCommandLine(int argc, const char* const* argv);

}  // namespace app
