// `hero-arena --settings FILE` as a player meets it: a file that cannot be used stops the run before anything
// opens, with one line naming the file (and the key) and exit code 2.
#include "tests/app/BinaryRun.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

struct SettingsOption : ::testing::Test {
    const std::filesystem::path folder = test::OwnTempFolder(
        std::string("hero-settings-option-") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    SettingsOption() { std::filesystem::create_directories(folder); }
    ~SettingsOption() override { std::filesystem::remove_all(folder); }

    std::string Write(const std::string& name, const std::string& text) const {
        std::ofstream(folder / name) << text;
        return (folder / name).string();
    }
};

TEST_F(SettingsOption, AMissingFileExitsTwoNamingTheFile) {
    // Exactly as a player would type it: the settings are read before a window opens, so none does.
    const test::Outcome run = test::RunHeroArena("--settings missing.toml", test::kNoDisplay);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.output, "hero-arena: missing.toml: cannot read the settings file (No such file or directory)\n");
}

TEST_F(SettingsOption, ABadValueExitsTwoNamingTheKey) {
    const std::string file = Write("bad.toml", "[flow]\nnormalAttackRepeat = -3\n");
    const test::Outcome run = test::RunHeroArena("--headless --frames 1 --settings " + file);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.output, "hero-arena: " + file + ":2: flow.normalAttackRepeat: -3 is out of range 0..20\n");
}

TEST_F(SettingsOption, AGoodFileRunsTheGame) {
    const std::string file = Write("good.toml", "[flow]\nnormalAttackRepeat = 4\n");
    const test::Outcome run = test::RunHeroArena("--headless --frames 30 --log-level warning --settings " + file);
    EXPECT_EQ(run.exitCode, 0) << run.output;
}

}  // namespace
