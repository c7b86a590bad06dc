// The command line as a player or a script meets it: the real binary, its output and its exit codes.
#include "app/CommandLine.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <cstdio>
#include <string>
#include <sys/wait.h>

namespace {

struct Outcome {
    int exitCode;
    std::string output;  // stdout and stderr together
};

// Runs hero-arena with its default data folder inside the temporary folder, never the user's own.
Outcome RunBinary(const std::string& arguments) {
    const std::filesystem::path xdg = std::filesystem::temp_directory_path() / "hero-arena-cli-xdg";
    std::string command = "XDG_DATA_HOME=" + xdg.string() + " " + std::string(HERO_ARENA_BINARY) + " " + arguments + " 2>&1";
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

TEST(CommandLine, EasingTablePrintsEveryFunctionAsCsvAndExitsZero) {
    Outcome table = RunBinary("--easing-table");
    EXPECT_EQ(table.exitCode, 0);
    EXPECT_TRUE(table.output.starts_with("function,x,value\nEaseLinear,0,0\n")) << table.output.substr(0, 80);
    EXPECT_EQ(std::count(table.output.begin(), table.output.end(), '\n'), 1 + 31 * 101);
    EXPECT_NE(table.output.find("\nEaseInOutBounce,1,1\n"), std::string::npos);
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

TEST(CommandLine, ARecordedRunReplaysAndABadReplayFileIsRefusedWithExitCodeTwo) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "hero-arena-cli-test";
    std::filesystem::create_directories(folder);
    const std::filesystem::path recording = folder / "run.input";
    Outcome record = RunBinary("--headless --frames 30 --seed 5 --log-level warning --record " + recording.string());
    ASSERT_EQ(record.exitCode, 0) << record.output;
    Outcome replay = RunBinary("--headless --log-level warning --replay " + recording.string());
    EXPECT_EQ(replay.exitCode, 0) << replay.output;

    struct Case {
        const char* content;
        const char* expected;
    };
    const Case cases[] = {
        {"hero-arena-input 2\nseed 1\nframe-time 0.02\nend 1\n", "format version 2"},
        {"not a recording\n", "run.bad:1"},
    };
    const std::filesystem::path bad = folder / "run.bad";
    for (const Case& c : cases) {
        FILE* file = std::fopen(bad.c_str(), "w");
        std::fputs(c.content, file);
        std::fclose(file);
        Outcome refused = RunBinary("--headless --log-level warning --replay " + bad.string());
        EXPECT_EQ(refused.exitCode, 2) << c.content;
        EXPECT_NE(refused.output.find(c.expected), std::string::npos) << refused.output;
    }
    Outcome missing = RunBinary("--headless --replay " + (folder / "absent.input").string());
    EXPECT_EQ(missing.exitCode, 2);
    std::filesystem::remove_all(folder);
}

TEST(CommandLine, TheDataFolderHoldsTheSaveAndTheLogAndADamagedSaveIsMovedAside) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "hero-arena-data-test";
    std::filesystem::remove_all(folder);
    Outcome first = RunBinary("--headless --frames 5 --data-dir " + (folder / "nested").string());
    ASSERT_EQ(first.exitCode, 0) << first.output;
    EXPECT_TRUE(std::filesystem::exists(folder / "nested" / "prefs.sqlite"));
    EXPECT_TRUE(std::filesystem::exists(folder / "nested" / "hero-arena.log"));

    FILE* file = std::fopen((folder / "nested" / "prefs.sqlite").c_str(), "w");
    std::fputs("this is not a database, but somebody's progress might be in it", file);
    std::fclose(file);
    Outcome damaged = RunBinary("--headless --frames 5 --data-dir " + (folder / "nested").string());
    EXPECT_EQ(damaged.exitCode, 0) << damaged.output;
    EXPECT_NE(damaged.output.find("is damaged"), std::string::npos) << damaged.output;
    int asideCount = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder / "nested"))
        asideCount += entry.path().filename().string().starts_with("prefs.sqlite.damaged-");
    EXPECT_EQ(asideCount, 1);

    Outcome empty = RunBinary("--headless --frames 5 --data-dir ''");
    EXPECT_EQ(empty.exitCode, 2) << empty.output;
    EXPECT_NE(empty.output.find("--data-dir"), std::string::npos) << empty.output;
    std::filesystem::remove_all(folder);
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
