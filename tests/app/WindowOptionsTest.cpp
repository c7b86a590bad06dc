// The window's options as a player or a script meets them: --window, --scene, --screenshot, --at-frame and --stats
// parsed and checked, and what the binary does with them where there is no display.
#include "app/CommandLine.h"
#include "tests/app/BinaryRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <vector>

namespace {

using test::RunHeroArena;

// Puts the program's name in front because argv[0] holds it by convention, so callers list only
// the options; Parse({}) thus passes an argument count of 1. The vector is taken by value, and its
// array of pointers lives only for this call.
app::ParseResult Parse(std::vector<const char*> arguments) {
    arguments.insert(arguments.begin(), "hero-arena");
    return app::ParseCommandLine(int(arguments.size()), arguments.data());
}

TEST(WindowOptions, ParseIntoTheirFields) {
    app::ParseResult parsed = Parse(
        {"--window", "720x1280", "--scene", "Showcase", "--screenshot", "/tmp/s.png", "--at-frame", "12", "--stats"});
    // An exit code is set only when the arguments are refused, so its absence means the run may go
    // on. The fields are read only after that.
    ASSERT_FALSE(parsed.exitCode) << parsed.output;
    const app::Options& o = parsed.options;
    EXPECT_EQ(o.window, (app::WindowSize{720, 1280}));
    EXPECT_EQ(o.scene, "Showcase");
    EXPECT_EQ(o.screenshotFile, std::filesystem::path("/tmp/s.png"));
    EXPECT_EQ(o.screenshotFrame, 12);
    EXPECT_TRUE(o.stats);
    EXPECT_FALSE(o.headless);

    app::ParseResult defaults = Parse({});
    // Window and scene stay empty when not given, which keeps "not asked for" apart from any
    // value. The screenshot frame has its default of 60 even though no screenshot is wanted.
    EXPECT_FALSE(defaults.options.window);
    EXPECT_FALSE(defaults.options.scene);
    EXPECT_EQ(defaults.options.screenshotFrame, 60);
}

TEST(WindowOptions, BadValuesAndCombinationsGiveOneLineNamingTheOptionAndExitCodeTwo) {
    // `named` is the option the message must mention, which need not be the one that was typed: a
    // lone --at-frame 5 has to name --screenshot, the option it depends on.
    struct Case {
        std::vector<const char*> arguments;
        const char* named;
    };
    const Case cases[] = {
        {{"--window", "540"}, "--window"},
        {{"--window", "0x960"}, "--window"},
        {{"--window", "540x-1"}, "--window"},
        {{"--window", "99999x2"}, "--window"},
        {{"--at-frame", "5"}, "--screenshot"},
        {{"--screenshot", "a.png", "--at-frame", "0"}, "--at-frame"},
        {{"--headless", "--screenshot", "a.png"}, "--screenshot"},
        {{"--headless", "--window", "300x300"}, "--window"},
    };
    for (const Case& c : cases) {
        app::ParseResult parsed = Parse(c.arguments);
        // Asserted before the dereference below, as reading an empty optional is undefined. A
        // failure here ends the whole test, so the cases after it are not tried.
        ASSERT_TRUE(parsed.exitCode) << c.arguments[0];
        EXPECT_EQ(*parsed.exitCode, 2) << c.arguments[0];
        EXPECT_NE(parsed.output.find(c.named), std::string::npos) << parsed.output;
        // Exactly one newline: the message is a finished line, with no usage text after it.
        EXPECT_EQ(std::count(parsed.output.begin(), parsed.output.end(), '\n'), 1) << parsed.output;
    }
    // 16384 is still accepted as a width and 99999 above is not, so the limit lies between them; 1
    // is enough for a height. A missing side or a space inside a number gives an empty result.
    EXPECT_EQ(app::ParseWindowSize("16384x1"), (app::WindowSize{16384, 1}));
    EXPECT_FALSE(app::ParseWindowSize("x960"));
    EXPECT_FALSE(app::ParseWindowSize("540x"));
    EXPECT_FALSE(app::ParseWindowSize("5 40x960"));
}

TEST(WindowOptions, AScreenshotWithoutADisplayFailsWithExitCodeTwoAndAPlainRunGoesOnHeadless) {
    // += extends the last part of the path without a separator, so this is a file beside the
    // folder's name and not one inside it.
    const std::filesystem::path shot = test::OwnTempFolder("hero-arena-no-display") += ".png";
    // A picture left by an earlier run would fail the check that the refused run wrote nothing.
    std::filesystem::remove(shot);
    test::Outcome refused = RunHeroArena("--screenshot " + shot.string() + " --log-level warning", test::kNoDisplay);
    EXPECT_EQ(refused.exitCode, 2) << refused.output;
    EXPECT_NE(refused.output.find("--screenshot needs a display"), std::string::npos) << refused.output;
    EXPECT_FALSE(std::filesystem::exists(shot));

    // The same environment without a screenshot: nothing depends on a window now, so the run
    // carries on and only warns. The warning still has to show at this log level.
    test::Outcome plain = RunHeroArena("--frames 30 --log-level warning", test::kNoDisplay);
    EXPECT_EQ(plain.exitCode, 0) << plain.output;
    EXPECT_NE(plain.output.find("running headless"), std::string::npos) << plain.output;
}

TEST(WindowOptions, SceneNamesAreCheckedAndTheShowcaseRunsHeadless) {
    // The whole list is matched, order included, so adding or renaming a scene means changing this
    // text too.
    test::Outcome unknown = RunHeroArena("--headless --scene Nowhere");
    EXPECT_EQ(unknown.exitCode, 2) << unknown.output;
    EXPECT_NE(unknown.output.find("no scene called 'Nowhere' (the scenes are Boot, Game, Showcase, analytics-demo)"),
              std::string::npos)
        << unknown.output;

    // The name is in lower case here and capitalised in the list above: case does not matter.
    test::Outcome showcase = RunHeroArena("--headless --scene showcase --frames 240 --log-level warning");
    EXPECT_EQ(showcase.exitCode, 0) << showcase.output;
    EXPECT_EQ(showcase.output, "") << "nothing to warn about";
}

TEST(WindowOptions, StatsPrintTheFrameTimesAtExit) {
    test::Outcome run = RunHeroArena("--headless --scene Showcase --frames 30 --stats --log-level warning");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    // The parts are searched from this position on, so text printed earlier cannot satisfy them.
    // The 30 in the last part is the --frames value.
    const size_t line = run.output.find("stats (whole run): ");
    ASSERT_NE(line, std::string::npos) << run.output;
    for (const char* part : {" fps, frame time mean ", " ms, p99 ", " ms, worst ", " ms (30 frames)"})
        EXPECT_NE(run.output.find(part, line), std::string::npos) << part << " in " << run.output;
}

}  // namespace
