#include "app/CommandLine.h"

#include "engine/core/Application.h"

#include <CLI/CLI.hpp>

#include <fmt/format.h>

namespace app {

ParseResult ParseCommandLine(int argc, const char* const* argv) {
    ParseResult result;
    Options& o = result.options;

    CLI::App cli{"Hero Arena: dress a hero in the lab, then fight through a chain of arenas.", "hero-arena"};
    cli.set_version_flag("--version", fmt::format("hero-arena {}", engine::Application::version()),
                         "Print the version and exit");
    cli.add_flag("--headless", o.headless, "Run without a window, with a fixed frame time");
    cli.add_option("--frames", o.frames, "Run N frames of the current scene, then exit 0")
        ->check(CLI::Range(0, 1 << 30))
        ->type_name("N");
    cli.add_option("--seed", o.seed, "Seed of the random generators (default: 0 headless, the clock otherwise)")
        ->type_name("N");
    cli.add_option("--frame-time", o.frameTime, "Fixed frame time of headless runs, in seconds (default 1/60)")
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
    engine::ParseLogLevel(level, o.logLevel);
    if (o.recordFile && o.replayFile) {
        result.exitCode = 2;
        result.outputIsError = true;
        result.output = "hero-arena: --record and --replay cannot be used together (see --help)\n";
    }
    return result;
}

}  // namespace app
