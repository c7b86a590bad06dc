// Where the autopilot's runs start in the progression: --player-level, --card-levels and --hold-level parsed and
// refused as a script meets them, the store they set up, and the binary holding the level from a fresh store and
// refusing to overwrite a save.
#include "app/autopilot/StartingProgress.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/Prefs.h"
#include "tests/app/BinaryRun.h"
#include "tests/app/CommandLineCases.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <vector>

namespace {

using test::Parse;
using AnimeType = Constants::AnimeType;
using app::autopilot::CardLevels;

// The autopilot's starting progress is followed here from the command line to the store and then
// through the real binary. Parse and ParseCardLevels turn text into a StartingProgress,
// ApplyStartingProgress writes it to whichever store Prefs currently uses, and the last test runs
// the program twice on one data folder. LevelOf looks a theme up in the parsed list and answers -1
// when it is missing, which keeps a card at level 0 apart from a card that is not listed.
int LevelOf(const CardLevels& levels, AnimeType theme) {
    auto card = std::find_if(levels.begin(), levels.end(), [theme](const auto& c) { return c.first == theme; });
    return card == levels.end() ? -1 : card->second;
}

TEST(StartingProgress, OptionsParseIntoTheirFields) {
    // One name is lower-case and one upper-case on purpose: both have to reach their theme.
    const app::ParseResult parsed = Parse(
        {"--headless", "--autopilot", "--player-level", "8", "--card-levels", "naruto=3,DRAGONBALL=1", "--hold-level"});
    ASSERT_FALSE(parsed.exitCode) << parsed.output;
    const app::autopilot::StartingProgress& start = parsed.options.autopilot.start;
    EXPECT_EQ(start.playerLevel, 8);
    EXPECT_TRUE(start.holdLevel);
    // Two themes are named, yet the list holds all ten: those left out are filled in at level 0,
    // as BLEACH shows below.
    EXPECT_EQ(start.cardLevels.size(), 10u);  // every theme but EMPTY
    EXPECT_EQ(LevelOf(start.cardLevels, AnimeType::NARUTO), 3);
    EXPECT_EQ(LevelOf(start.cardLevels, AnimeType::DRAGONBALL), 1);
    EXPECT_EQ(LevelOf(start.cardLevels, AnimeType::BLEACH), 0);

    // Without --card-levels the list is checked to hold nothing but zeros.
    const app::ParseResult plain = Parse({"--headless", "--autopilot", "--player-level", "1"});
    ASSERT_FALSE(plain.exitCode) << plain.output;
    EXPECT_FALSE(plain.options.autopilot.start.holdLevel);
    for (const auto& [theme, level] : plain.options.autopilot.start.cardLevels)
        EXPECT_EQ(level, 0) << Constants::ToString(theme);
    // Without the option the level stays unset, which ApplyStartingProgress takes as leaving the
    // store alone.
    EXPECT_FALSE(Parse({"--headless", "--autopilot"}).options.autopilot.start.playerLevel);
}

TEST(StartingProgress, CardLevelsAreOneLevelForAllOrAListOfThemes) {
    struct Case {
        const char* text;
        int naruto;            // the NARUTO card's level; -1: refused
        const char* mentions;  // in the problem of a refusal
    };
    // clang-format off
    const Case cases[] = {
        {"0", 0, ""},                 {"100", 100, ""},            {"007", 7, ""},
        {"NARUTO=4", 4, ""},          {"bleach=2", 0, ""},         {"Naruto=1,ONE_PIECE=2", 1, ""},
        {"101", -1, "0 to 100"},      {"-1", -1, "-1"},            {"", -1, "neither"},
        {"2,NARUTO=3", -1, "'2'"},    {"NARUTO=4,", -1, "''"},     {"NARUTO=", -1, "NARUTO"},
        {"NARUTO=x", -1, "'x'"},      {"GOKU=1", -1, "NARUTO"},    {"EMPTY=1", -1, "EMPTY"},
        {"NARUTO=1,naruto=2", -1, "twice"},
    };
    // clang-format on
    for (const Case& c : cases) {
        // Made anew for each case, so a message from one refusal cannot satisfy the next.
        std::string problem;
        const CardLevels levels = app::autopilot::ParseCardLevels(c.text, problem);
        if (c.naruto < 0) {
            // An empty list is the sign of a refusal. An accepted text gives NARUTO a level even
            // when it does not name it: "bleach=2" yields 0 for NARUTO, not -1.
            EXPECT_TRUE(levels.empty()) << "'" << c.text << "'";
            EXPECT_NE(problem.find(c.mentions), std::string::npos) << "'" << c.text << "': " << problem;
        } else {
            EXPECT_EQ(LevelOf(levels, AnimeType::NARUTO), c.naruto) << "'" << c.text << "': " << problem;
        }
    }
}

TEST(StartingProgress, BadValuesAndCombinationsGiveOneLineNamingTheOptionAndExitCodeTwo) {
    struct Case {
        std::vector<const char*> arguments;
        const char* named;
    };
    // The second column is what the message has to name, which is not always the option that was
    // typed: --card-levels or --hold-level alone is answered with the missing --player-level, and
    // an unknown theme with the theme itself. The levels 0 and 1001 lie just outside the range,
    // and "+3" is refused for its sign.
    const Case cases[] = {
        {{"--headless", "--player-level", "3"}, "--autopilot"},
        {{"--headless", "--autopilot", "--player-level", "0"}, "--player-level"},
        {{"--headless", "--autopilot", "--player-level", "1001"}, "--player-level"},
        {{"--headless", "--autopilot", "--player-level", "+3"}, "--player-level"},
        {{"--headless", "--autopilot", "--player-level"}, "--player-level"},
        {{"--headless", "--autopilot", "--card-levels", "2"}, "--player-level"},
        {{"--headless", "--autopilot", "--hold-level"}, "--player-level"},
        {{"--headless", "--autopilot", "--player-level", "2", "--card-levels", "GOKU=1"}, "GOKU"},
        {{"--headless", "--autopilot", "--player-level", "2", "--card-levels", "500"}, "--card-levels"},
    };
    for (const Case& c : cases) test::ExpectRefused(c.arguments, c.named);
}

TEST(StartingProgress, TheStoreStartsAtTheLevelWithoutExperienceAsAReturningPlayer) {
    std::unique_ptr<engine::KeyValueStore> store = engine::KeyValueStore::OpenInMemory();
    engine::Prefs::Use(store.get());
    engine::Prefs::SetInt(Constants::KEY_PLAYER_XP, 150);  // what a run at that level left
    std::string problem;
    // The fields are the player level, the card levels and the hold flag, in that order.
    app::autopilot::StartingProgress start{7, app::autopilot::ParseCardLevels("KAKASHI=2", problem), true};
    app::autopilot::ApplyStartingProgress(start);
    EXPECT_EQ(engine::Prefs::GetInt(Constants::KEY_PLAYER_LEVEL), 7);
    // The fallback of -1 tells a stored 0 from a key that was never written; the card checks below
    // use it the same way.
    EXPECT_EQ(engine::Prefs::GetInt(Constants::KEY_PLAYER_XP, -1), 0);
    EXPECT_TRUE(engine::Prefs::HasKey("firstLevel"));  // not the one-arena first game
    EXPECT_EQ(engine::Prefs::GetInt("KAKASHI_CARD", -1), 2);
    EXPECT_EQ(engine::Prefs::GetInt("NARUTO_CARD", -1), 0);

    // A second, empty store, so that a key found in it could only come from the call under test.
    std::unique_ptr<engine::KeyValueStore> untouched = engine::KeyValueStore::OpenInMemory();
    engine::Prefs::Use(untouched.get());
    app::autopilot::ApplyStartingProgress({});  // no --player-level: the store is the player's own
    EXPECT_FALSE(engine::Prefs::HasKey(Constants::KEY_PLAYER_LEVEL));
    EXPECT_FALSE(engine::Prefs::HasKey("firstLevel"));
    // Prefs was given a bare pointer, so it has to let go before the stores are destroyed at the
    // end of the test.
    engine::Prefs::Use(nullptr);
}

TEST(StartingProgressBinary, EveryRunIsPlayedAtTheHeldLevelAndASaveIsNeverOverwritten) {
    const std::filesystem::path folder = test::OwnTempFolder("hero-arena-player-level");
    // Clears what an interrupted earlier run may have left: a save in the data folder would have
    // the first start refused.
    std::filesystem::remove_all(folder);
    const std::string data = " --data-dir " + (folder / "data").string();
    // Three runs in one process on one store: the level has to be 2 in each of them, whatever
    // experience the runs before it brought.
    const test::Outcome run = test::RunHeroArena(
        "--headless --autopilot --log-level warning --player-level 2 "
        "--hold-level --runs 3 --seed 3" +
        data + " --report " + (folder / "r.json").string());
    // Stops here on failure, since without a report the parser below would throw and hide the
    // program's own output.
    ASSERT_EQ(run.exitCode, 0) << run.output;
    std::ifstream file(folder / "r.json");
    const nlohmann::json report = nlohmann::json::parse(file);
    ASSERT_EQ(report["runs"].size(), 3u);
    for (const nlohmann::json& r : report["runs"]) {
        EXPECT_EQ(r["player_level"], 2) << r;
        EXPECT_EQ(r["arenas"], 4) << r;  // level + 2, not the single arena of an installation's first game
    }

    // The folder holds a save now: another start at a chosen level is refused and the save stays as it was.
    const std::filesystem::path prefs = folder / "data" / "prefs.sqlite";
    // Taken after the first process has ended, so a later change could only come from the second
    // start.
    const auto written = std::filesystem::last_write_time(prefs);
    // The same data folder with another level, 9 in place of 2. Exit code 2 is also what the
    // refused command lines above give.
    const test::Outcome again =
        test::RunHeroArena("--headless --autopilot --log-level warning --player-level 9 --runs 1" + data);
    EXPECT_EQ(again.exitCode, 2) << again.output;
    EXPECT_NE(again.output.find("--player-level"), std::string::npos) << again.output;
    // The message has to name the save file as well as the option, so the user can see which file
    // stands in the way.
    EXPECT_NE(again.output.find(prefs.string()), std::string::npos) << again.output;
    EXPECT_EQ(std::filesystem::last_write_time(prefs), written);
    std::filesystem::remove_all(folder);
}

}  // namespace
