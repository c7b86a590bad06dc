// The command line as a player or a script meets it: the real binary, its output and its exit codes.
#include "app/CommandLine.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>
#include <sys/wait.h>

namespace {

struct Outcome {
    int exitCode;
    std::string output;  // stdout and stderr together
};

Outcome RunBinary(const std::string& arguments) {
    std::string command = std::string(HERO_ARENA_BINARY) + " " + arguments + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return {-1, "popen failed"};
    std::string output;
    std::array<char, 4096> buffer{};
    while (size_t n = fread(buffer.data(), 1, buffer.size(), pipe)) output.append(buffer.data(), n);
    int status = pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

TEST(CommandLine, VersionAndHelpExitZero) {
    Outcome version = RunBinary("--version");
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.output, "hero-arena 0.1.0\n");
    Outcome help = RunBinary("--help");
    EXPECT_EQ(help.exitCode, 0);
    for (const char* option : {"--data-dir", "--seed", "--headless", "--frames", "--log-level", "--record", "--replay"})
        EXPECT_NE(help.output.find(option), std::string::npos) << option;
}

TEST(CommandLine, HeadlessRunOfSixHundredFramesExitsZero) {
    Outcome run = RunBinary("--headless --frames 600 --log-level warning");
    EXPECT_EQ(run.exitCode, 0) << run.output;
}

TEST(CommandLine, BadOptionsGiveOneLineNamingTheOptionAndExitCodeTwo) {
    struct Case {
        const char* arguments;
        const char* named;
    };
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
        Outcome run = RunBinary(c.arguments);
        EXPECT_EQ(run.exitCode, 2) << c.arguments;
        EXPECT_NE(run.output.find(c.named), std::string::npos) << c.arguments << ": " << run.output;
        EXPECT_EQ(std::count(run.output.begin(), run.output.end(), '\n'), 1) << c.arguments << ": " << run.output;
    }
}

TEST(CommandLine, ParsesEveryOptionIntoItsField) {
    const char* argv[] = {"hero-arena", "--headless", "--frames", "12",       "--seed",      "99",
                          "--data-dir", "/tmp/x",     "--log-level", "error", "--frame-time", "0.05"};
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

}  // namespace
