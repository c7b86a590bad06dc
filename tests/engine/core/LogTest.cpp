// Log: composite formats with {0} {1} {2}, levels, and what a malformed format does.
#include "engine/core/Log.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;

// Compares captured lines with exact text while the console is switched off. The console switch
// and the level are static state of Log, so a test that changes them sets them back before it
// ends; EXPECT rather than ASSERT lets a failing test still reach those lines.
TEST(Log, FillsNumberedPlaceholdersInOrderAndCapturesExactLines) {
    Log::EnableConsole(false);
    LogCapture capture;
    Log::Info("Hit Player with {0}, Life before hit {1}, Life after hit {2}", 5, 100.0f, 95.5f);
    Log::Warning("{1} before {0}", "second", "first");
    Log::Error("plain text with {braces} left alone when there are no arguments");
    // The brace is never closed, so the format comes out as it stands and the argument 1 appears
    // nowhere.
    Log::Info("bad {format", 1);
    EXPECT_EQ(capture.lines(), (std::vector<LogLine>{
                                   {LogLevel::Info, "Hit Player with 5, Life before hit 100, Life after hit 95.5"},
                                   {LogLevel::Warning, "first before second"},
                                   {LogLevel::Error, "plain text with {braces} left alone when there are no arguments"},
                                   {LogLevel::Info, "bad {format"},
                               }));
    Log::EnableConsole(true);
}

TEST(Log, LinesBelowTheLevelAreDropped) {
    Log::EnableConsole(false);
    LogCapture capture;
    Log::SetLevel(LogLevel::Warning);
    Log::Info("dropped");
    Log::Warning("kept");
    Log::SetLevel(LogLevel::Info);
    EXPECT_EQ(capture.messages(), (std::vector<std::string>{"kept"}));
    Log::EnableConsole(true);
}

TEST(Log, LevelNamesParseBothWays) {
    for (LogLevel level : {LogLevel::Info, LogLevel::Warning, LogLevel::Error, LogLevel::Off}) {
        // Off differs from the first three levels, so for those a parse that reported success
        // without writing its result would fail the comparison.
        LogLevel parsed = LogLevel::Off;
        EXPECT_TRUE(ParseLogLevel(LogLevelName(level), parsed));
        EXPECT_EQ(parsed, level);
    }
    LogLevel untouched = LogLevel::Error;
    EXPECT_FALSE(ParseLogLevel("verbose", untouched));
    EXPECT_EQ(untouched, LogLevel::Error);
}

}  // namespace
