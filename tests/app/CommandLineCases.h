#pragma once
// The command line as main() receives it, and the check every refused option passes: exit code 2 and one line on
// stderr naming the option.

#include "app/CommandLine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace test {

/// Parses `arguments` after the program's name.
inline app::ParseResult Parse(std::vector<const char*> arguments) {
    arguments.insert(arguments.begin(), "hero-arena");
    return app::ParseCommandLine(int(arguments.size()), arguments.data());
}

/// Expects `arguments` refused with exit code 2 and one line on stderr that contains `named`.
inline void ExpectRefused(const std::vector<const char*>& arguments, const char* named) {
    const app::ParseResult parsed = Parse(arguments);
    std::string line;
    for (const char* argument : arguments) line += std::string(argument) + " ";
    ASSERT_TRUE(parsed.exitCode) << line;
    EXPECT_EQ(*parsed.exitCode, 2) << line;
    EXPECT_TRUE(parsed.outputIsError) << line;
    EXPECT_NE(parsed.output.find(named), std::string::npos) << line << ": " << parsed.output;
    EXPECT_EQ(std::count(parsed.output.begin(), parsed.output.end(), '\n'), 1) << line << ": " << parsed.output;
}

}  // namespace test
