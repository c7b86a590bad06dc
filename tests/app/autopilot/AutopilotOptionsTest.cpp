// The autopilot's options as a script meets them: --autopilot, --runs and --report parsed into their fields, and
// bad values and combinations refused with one line naming the option and exit code 2.
#include "app/OptionText.h"
#include "app/autopilot/AutopilotOptions.h"
#include "tests/app/CommandLineCases.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <vector>

namespace {

using test::Parse;

TEST(AutopilotOptions, ParseIntoTheirFields) {
    app::ParseResult parsed =
        Parse({"--headless", "--autopilot", "--runs", "2", "--seed", "1", "--report", "/tmp/r.json"});
    ASSERT_FALSE(parsed.exitCode) << parsed.output;
    // A reference into `parsed`, which has to outlive it.
    const app::autopilot::AutopilotOptions& pilot = parsed.options.autopilot;
    EXPECT_TRUE(pilot.on);
    EXPECT_EQ(pilot.runs, 2);
    EXPECT_EQ(pilot.reportFile, std::filesystem::path("/tmp/r.json"));
    // The seed is stored with the general options, not among the autopilot's own.
    EXPECT_EQ(parsed.options.seed, 1u);

    // Neither --headless nor a count is required: one run is the default, and the report stays
    // empty unless a file is named.
    app::ParseResult windowed = Parse({"--autopilot"});  // a person can watch it play
    ASSERT_FALSE(windowed.exitCode) << windowed.output;
    EXPECT_TRUE(windowed.options.autopilot.on);
    EXPECT_EQ(windowed.options.autopilot.runs, 1);
    EXPECT_FALSE(windowed.options.autopilot.reportFile);
    EXPECT_FALSE(Parse({}).options.autopilot.on);
}

// An empty optional means refused. Leading zeros are plain decimal, so "007" is 7, while signs,
// spaces, hex and exponents are refused even where the number would fit. 10000 is the last count
// accepted, and 99999999999, too large for a 32-bit int, must be refused and not wrapped into
// range.
TEST(AutopilotOptions, RunCountsArePlainDecimalsFromOneToTheLimit) {
    struct Case {
        const char* text;
        std::optional<int> expected;
    };
    // clang-format off
    const Case cases[] = {
        {"1", 1},          {"10000", 10000}, {"007", 7},         {"0", std::nullopt},  {"10001", std::nullopt},
        {"-1", std::nullopt}, {"+3", std::nullopt}, {"0x10", std::nullopt}, {"1e3", std::nullopt},
        {" 3", std::nullopt}, {"3 ", std::nullopt}, {"", std::nullopt},    {"99999999999", std::nullopt},
    };
    // clang-format on
    for (const Case& c : cases) EXPECT_EQ(app::autopilot::ParseRunCount(c.text), c.expected) << "'" << c.text << "'";

    // Seeds take the whole 64-bit range and not one more.
    EXPECT_EQ(app::ParseDecimal<uint64_t>("18446744073709551615", 0, UINT64_MAX), UINT64_MAX);
    // One more than UINT64_MAX would wrap to 0 in 64-bit arithmetic, so the overflow has to be
    // noticed while the digits are read.
    EXPECT_EQ(app::ParseDecimal<uint64_t>("18446744073709551616", 0, UINT64_MAX), std::nullopt);
    // Zero is a real value here, distinct from the empty result of a refusal.
    EXPECT_EQ(app::ParseDecimal<uint64_t>("0", 0, UINT64_MAX), 0u);
    // The largest seed again, now through the whole command line: passing it through a signed or
    // narrower type on the way would change it.
    const app::ParseResult seeded = Parse({"--headless", "--seed", "18446744073709551615"});
    ASSERT_FALSE(seeded.exitCode) << seeded.output;
    EXPECT_EQ(seeded.options.seed, UINT64_MAX);
}

TEST(AutopilotOptions, BadValuesAndCombinationsGiveOneLineNamingTheOptionAndExitCodeTwo) {
    // `named` is the option the refusal must mention. Where two options clash it is the one that
    // does not go with --autopilot, such as --replay or --frames.
    struct Case {
        std::vector<const char*> arguments;
        const char* named;
    };
    // The first two cases leave out --autopilot, which --runs and --report depend on. The others
    // have it and fail on a bad value, a value missing at the end of the line, or a clash. 20000
    // is a well-formed number, refused only for being above the limit of 10000.
    const Case cases[] = {
        {{"--headless", "--runs", "3"}, "--runs"},
        {{"--headless", "--report", "r.json"}, "--report"},
        {{"--headless", "--autopilot", "--runs", "0"}, "--runs"},
        {{"--headless", "--autopilot", "--runs", "-2"}, "--runs"},
        {{"--headless", "--autopilot", "--runs", "0x10"}, "--runs"},
        {{"--headless", "--autopilot", "--runs", "2.5"}, "--runs"},
        {{"--headless", "--autopilot", "--runs", "20000"}, "--runs"},
        {{"--headless", "--autopilot", "--runs"}, "--runs"},
        {{"--headless", "--autopilot", "--report"}, "--report"},
        {{"--headless", "--autopilot", "--replay", "run.input"}, "--replay"},
        {{"--headless", "--autopilot", "--frames", "10"}, "--frames"},
        {{"--headless", "--autopilot", "--seed", "-1"}, "--seed"},
        {{"--headless", "--autopilot", "--seed", "0x10"}, "--seed"},
        {{"--headless", "--autopilot", "--seed", "18446744073709551616"}, "--seed"},
    };
    // Each case is parsed afresh, so no refusal can affect the next.
    for (const Case& c : cases) test::ExpectRefused(c.arguments, c.named);
}

}  // namespace
