// The command line as a player or a script meets it: the real binary, its output and its exit codes.
#include "app/CommandLine.h"
#include "tests/app/BinaryRun.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using test::Outcome;
using test::RunHeroArena;
using test::TempFolder;

// Each run is a process of its own. The version text is compared whole, newline included, so a new
// version number has to be changed here too, while the help text only has to mention the listed
// options and can be reworded freely.
TEST(CommandLine, VersionAndHelpExitZero) {
    Outcome version = RunHeroArena("--version");
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.output, "hero-arena 0.1.0\n");
    Outcome help = RunHeroArena("--help");
    EXPECT_EQ(help.exitCode, 0);
    for (const char* option : {"--data-dir", "--seed", "--headless", "--frames", "--log-level", "--record", "--replay"})
        EXPECT_NE(help.output.find(option), std::string::npos) << option;
}

TEST(CommandLine, EasingTablePrintsEveryFunctionAsCsvAndExitsZero) {
    Outcome table = RunHeroArena("--easing-table");
    EXPECT_EQ(table.exitCode, 0);
    EXPECT_TRUE(table.output.starts_with("function,x,value\nEaseLinear,0,0\n")) << table.output.substr(0, 80);
    // One header line plus 31 functions of 101 rows each, 3132 lines in all. Adding or removing an
    // easing function changes the 31.
    EXPECT_EQ(std::count(table.output.begin(), table.output.end(), '\n'), 1 + 31 * 101);
    EXPECT_NE(table.output.find("\nEaseInOutBounce,1,1\n"), std::string::npos);
}

// No --data-dir is given, so the run saves into the temporary folder that RunHeroArena sets up and
// removes. The output matters only as the message of a failure.
TEST(CommandLine, HeadlessRunOfSixHundredFramesExitsZero) {
    Outcome run = RunHeroArena("--headless --frames 600 --log-level warning");
    EXPECT_EQ(run.exitCode, 0) << run.output;
}

TEST(CommandLine, BadOptionsGiveOneLineNamingTheOptionAndExitCodeTwo) {
    struct Case {
        const char* arguments;
        const char* named;
    };
    // The last case ends right after --frames, so the value is missing rather than malformed; the
    // others give a value that cannot be used, or an option that does not exist.
    const Case cases[] = {
        {"--bogus", "--bogus"},
        {"--frames abc", "--frames"},
        {"--frames -3", "--frames"},
        {"--seed banana", "--seed"},
        {"--log-level loud", "--log-level"},
        {"--frame-time 0", "--frame-time"},
        {"--headless --frames", "--frames"},
    };
    for (const Case& c : cases) {
        Outcome run = RunHeroArena(c.arguments);
        EXPECT_EQ(run.exitCode, 2) << c.arguments;
        EXPECT_NE(run.output.find(c.named), std::string::npos) << c.arguments << ": " << run.output;
        // RunHeroArena joins stdout and stderr, so a log line or a usage text printed beside the
        // error would raise the count above 1 and fail here.
        EXPECT_EQ(std::count(run.output.begin(), run.output.end(), '\n'), 1) << c.arguments << ": " << run.output;
    }
}

// Parses inside the test process, with no shell between, so values such as " 5" and "" arrive
// exactly as written. The vector is taken by value: putting the program's name in front leaves the
// caller's list unchanged.
app::ParseResult Parse(std::vector<const char*> arguments) {
    arguments.insert(arguments.begin(), "hero-arena");
    return app::ParseCommandLine(int(arguments.size()), arguments.data());
}

// Numbers are plain decimals within their option's range: no sign, no hexadecimal, nothing that wraps around or
// saturates, and no frame time that is not a number (it would stall the simulation).
TEST(CommandLine, NumbersOtherThanPlainDecimalsInRangeAreRefusedNamingTheOption) {
    // Some values sit just past a limit: 18446744073709551616 is 2^64, one more than 64 bits hold,
    // and 1073741825 is 2^30 + 1. 010000000000 is ten billion in decimal and too large, but read
    // as octal it would be 8^10 = 2^30, just inside the limit. 0x1p-5 is 0.03125, a frame time
    // within range, so only its form can get it refused.
    struct Case {
        const char* option;
        const char* value;
    };
    // clang-format off
    const Case refused[] = {
        {"--seed", "-1"},         {"--seed", "18446744073709551616"}, {"--seed", "99999999999999999999999"},
        {"--seed", "0x10"},       {"--seed", "+5"},                   {"--seed", " 5"},
        {"--seed", "5 "},         {"--seed", "1e3"},                  {"--seed", ""},
        {"--frames", "0x10"},     {"--frames", "+5"},                 {"--frames", "1073741825"},
        {"--frames", "010000000000"},
        {"--at-frame", "0x10"},
        {"--frame-time", "nan"},  {"--frame-time", "NaN"},            {"--frame-time", "-nan"},
        {"--frame-time", "inf"},  {"--frame-time", "0x1p-5"},         {"--frame-time", "+0.02"},
        {"--frame-time", "0.0001"}, {"--frame-time", "0.5"},          {"--frame-time", "0.02s"},
    };
    // clang-format on
    for (const Case& c : refused) {
        std::vector<const char*> arguments = {c.option, c.value};
        // The screenshot option goes in front, giving "--screenshot a.png --at-frame 0x10", so
        // that the refusal is about the number and not about --at-frame standing alone.
        if (std::string(c.option) == "--at-frame") arguments.insert(arguments.begin(), {"--screenshot", "a.png"});
        app::ParseResult parsed = Parse(arguments);
        // Must stop the test here, because the next line reads the optional exit code, which is
        // empty when the value was accepted.
        ASSERT_TRUE(parsed.exitCode) << c.option << " '" << c.value << "' was accepted";
        EXPECT_EQ(*parsed.exitCode, 2);
        EXPECT_NE(parsed.output.find(c.option), std::string::npos) << parsed.output;
        EXPECT_EQ(std::count(parsed.output.begin(), parsed.output.end(), '\n'), 1) << parsed.output;
    }

    // The limits themselves are accepted: 2^64 - 1 for the seed, 2^30 for the frames and 0.001 for
    // the frame time; the second call takes the lower ends of the first two and the frame time's
    // upper end, 0.25.
    app::ParseResult edges =
        Parse({"--seed", "18446744073709551615", "--frames", "1073741824", "--frame-time", "0.001"});
    ASSERT_FALSE(edges.exitCode) << edges.output;
    EXPECT_EQ(edges.options.seed, 18446744073709551615u);
    EXPECT_EQ(edges.options.frames, 1 << 30);
    EXPECT_FLOAT_EQ(edges.options.frameTime, 0.001f);
    app::ParseResult zeros = Parse({"--seed", "0", "--frames", "0", "--frame-time", "0.25"});
    ASSERT_FALSE(zeros.exitCode) << zeros.output;
    EXPECT_EQ(zeros.options.seed, 0u);
    EXPECT_EQ(zeros.options.frames, 0);
}

TEST(CommandLine, ARecordedRunReplaysAndABadReplayFileIsRefusedWithExitCodeTwo) {
    const TempFolder folder("hero-arena-cli");
    const std::filesystem::path recording = folder / "run.input";
    Outcome record = RunHeroArena("--headless --frames 30 --seed 5 --log-level warning --record " + recording.string());
    ASSERT_EQ(record.exitCode, 0) << record.output;
    // The replay gets no seed and no frame count on its command line, only the recording made by
    // the process before it.
    Outcome replay = RunHeroArena("--headless --log-level warning --replay " + recording.string());
    EXPECT_EQ(replay.exitCode, 0) << replay.output;

    struct Case {
        const char* content;
        const char* expected;
    };
    // The first file has the layout of a recording but another version number, and the message
    // must say so. The second fails on its first line, which the message must give as file name
    // and line number.
    const Case cases[] = {
        {"hero-arena-input 2\nseed 1\nframe-time 0.02\nend 1\n", "format version 2"},
        {"not a recording\n", "run.bad:1"},
    };
    // Both cases overwrite this one file, and its name is part of the second expected message, so
    // renaming it means changing "run.bad:1" as well.
    const std::filesystem::path bad = folder / "run.bad";
    for (const Case& c : cases) {
        test::WriteBytes(bad, c.content);
        Outcome refused = RunHeroArena("--headless --log-level warning --replay " + bad.string());
        EXPECT_EQ(refused.exitCode, 2) << c.content;
        EXPECT_NE(refused.output.find(c.expected), std::string::npos) << refused.output;
    }
    Outcome missing = RunHeroArena("--headless --replay " + (folder / "absent.input").string());
    EXPECT_EQ(missing.exitCode, 2);
    // A device is refused at once, not read until memory runs out.
    Outcome device = RunHeroArena("--headless --replay /dev/zero");
    EXPECT_EQ(device.exitCode, 2);
    // Compared whole, so this also proves that nothing else was printed before the refusal.
    EXPECT_EQ(device.output,
              "hero-arena: /dev/zero: is not a regular file (a device, a pipe or a socket), not an input "
              "recording\n");
}

// Options are checked before the run starts: without a display, a bad file option gives its own line only, not a
// line about running headless before it.
TEST(CommandLine, WithoutADisplayABadFileOptionIsTheOnlyLine) {
    const TempFolder folder("hero-arena-cli");
    const std::string missing = (folder / "missing" / "run.input").string();
    // A regular file where --data-dir needs a folder. The other two cases use a path whose parent
    // folder does not exist, so it can be neither read nor created.
    test::WriteBytes(folder / "plain", "a file, not a folder");
    struct Case {
        std::string arguments;
        std::string named;
    };
    const Case cases[] = {
        {"--replay " + missing, missing},
        {"--record " + missing, missing},
        {"--data-dir " + (folder / "plain").string(), "--data-dir"},
    };
    for (const Case& c : cases) {
        // --headless is left out on purpose: with the display variables removed, a run that got as
        // far as opening its window would have something to say about it, and the line count below
        // would catch that.
        Outcome run = RunHeroArena(c.arguments + " --frames 5", test::kNoDisplay);
        EXPECT_EQ(run.exitCode, 2) << c.arguments << ": " << run.output;
        EXPECT_NE(run.output.find(c.named), std::string::npos) << run.output;
        EXPECT_EQ(std::count(run.output.begin(), run.output.end(), '\n'), 1) << c.arguments << ": " << run.output;
    }
}

// The three runs build on each other: the first creates the folder and its save, the test then
// overwrites that save, and the second run has to cope with it and still exit 0.
TEST(CommandLine, TheDataFolderHoldsTheSaveAndTheLogAndADamagedSaveIsMovedAside) {
    const TempFolder folder("hero-arena-data");
    Outcome first = RunHeroArena("--headless --frames 5 --data-dir " + (folder / "nested").string());
    ASSERT_EQ(first.exitCode, 0) << first.output;
    EXPECT_TRUE(std::filesystem::exists(folder / "nested" / "prefs.sqlite"));
    EXPECT_TRUE(std::filesystem::exists(folder / "nested" / "hero-arena.log"));

    test::WriteBytes(folder / "nested" / "prefs.sqlite",
                     "this is not a database, but somebody's progress might be in it");
    Outcome damaged = RunHeroArena("--headless --frames 5 --data-dir " + (folder / "nested").string());
    EXPECT_EQ(damaged.exitCode, 0) << damaged.output;
    EXPECT_NE(damaged.output.find("is damaged"), std::string::npos) << damaged.output;
    // Counts the files whose name starts with the prefix, each match adding 1. Exactly one is
    // expected, so the first run, which had no damaged save, must not have left one either.
    int asideCount = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder / "nested"))
        asideCount += entry.path().filename().string().starts_with("prefs.sqlite.damaged-");
    EXPECT_EQ(asideCount, 1);

    // The quotes are for the shell, which passes on an empty argument; without them the option
    // would come last with no value at all, which is a different mistake.
    Outcome empty = RunHeroArena("--headless --frames 5 --data-dir ''");
    EXPECT_EQ(empty.exitCode, 2) << empty.output;
    EXPECT_NE(empty.output.find("--data-dir"), std::string::npos) << empty.output;
}

TEST(CommandLine, ParsesEveryOptionIntoItsField) {
    const char* argv[] = {"hero-arena", "--headless", "--frames",    "12",    "--seed",       "99",
                          "--data-dir", "/tmp/x",     "--log-level", "error", "--frame-time", "0.05"};
    // The count comes from the array, so an option added above is passed along without further
    // change.
    app::ParseResult parsed = app::ParseCommandLine(static_cast<int>(std::size(argv)), argv);
    ASSERT_FALSE(parsed.exitCode) << parsed.output;
    const app::Options& o = parsed.options;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.frames, 12);
    EXPECT_EQ(o.seed, 99u);
    EXPECT_EQ(o.dataDir, std::filesystem::path("/tmp/x"));
    EXPECT_EQ(o.logLevel, engine::LogLevel::Error);
    EXPECT_FLOAT_EQ(o.frameTime, 0.05f);
}

// Only parses: no game is started and no fight.png is written. It shows that these options are
// accepted together without --headless.
TEST(CommandLine, TheAutopilotsGameCanBeScreenshotFromASeed) {
    const char* argv[] = {"hero-arena", "--autopilot", "--seed", "1", "--screenshot", "fight.png", "--at-frame", "900"};
    app::ParseResult parsed = app::ParseCommandLine(static_cast<int>(std::size(argv)), argv);
    ASSERT_FALSE(parsed.exitCode) << parsed.output;
    EXPECT_TRUE(parsed.options.autopilot.on);
    EXPECT_EQ(parsed.options.screenshotFile, std::filesystem::path("fight.png"));
    EXPECT_EQ(parsed.options.screenshotFrame, 900);
}

}  // namespace
