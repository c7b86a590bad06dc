// A run lost on purpose in the game as the binary runs it, through the input layer alone: the hero, whose attacks
// are switched off in the settings, is run into the first arena and stands there. When the mobs have brought its
// life to 0 the fail panel shows, no saved progress has changed, and the panel's button starts the next run.
#include "game/arena/Arena.h"
#include "game/flow/Constants.h"
#include "game/flow/LevelManager.h"
#include "game/player/PlayerManager.h"
#include "game/ui/UIManager.h"
#include "tests/scenario/HeadlessGame.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using engine::Vector3;

content::GameSettings Harmless() {
    content::GameSettings settings;
    settings.flow.activateAutoTarget = false;
    settings.flow.playerCanAttack = false;
    return settings;
}

// Every stored value of progress, by key.
std::map<std::string, int> Progress() {
    std::map<std::string, int> values;
    for (const std::string& key : {Constants::KEY_PLAYER_LEVEL, Constants::KEY_PLAYER_XP, Constants::KEY_PLAYER_COINS})
        values[key] = engine::Prefs::GetInt(key, -1);
    for (const char* key : {"firstLevel", "level_progress"}) values[key] = engine::Prefs::GetInt(key, -1);
    for (int theme = 1; theme <= 10; ++theme) {
        const std::string name = Constants::ToString(Constants::AnimeType(theme));
        values[name + "_CARD"] = engine::Prefs::GetInt(name + "_CARD", -1);
        values[name + "_CARD_COUNTER"] = engine::Prefs::GetInt(name + "_CARD_COUNTER", -1);
    }
    return values;
}

TEST(LostRun, OpensTheFailPanelChangesNoSavedProgressAndItsButtonStartsTheNextRun) {
    scenario::ScriptedGame play(9, Harmless());
    scenario::HeadlessGame& game = play.game;
    game.Boot();
    game.harness.Step(10);
    using Find = scenario::HeadlessGame;

    // Into the first arena, detector after detector, until its mobs are out.
    auto mobsOut = [] {
        const LevelManager* level = Find::Find<LevelManager>();
        return level && level->currentArena && !level->currentArena->mobs.empty();
    };
    for (int leg = 0; leg < 6 && !mobsOut(); ++leg) {
        const ZoneDetector* goal = Find::ActiveDetector();
        ASSERT_NE(goal, nullptr);
        const Vector3 at = goal->transform().position();
        play.Steer([at] { return at; }, mobsOut, 60 * 20);
    }
    ASSERT_TRUE(mobsOut()) << "the hero never got into the first arena";
    const std::map<std::string, int> before = Progress();

    const PlayerManager* player = Find::Find<PlayerManager>();
    ASSERT_NE(player, nullptr);
    for (int frame = 0; frame < 60 * 120 && player->GetLife() > 0.0f; ++frame) game.harness.Step(1);
    ASSERT_LE(player->GetLife(), 0.0f) << "the mobs never brought the hero down";
    game.harness.Step(5);

    const UIManager* ui = Find::Find<UIManager>();
    ASSERT_TRUE(ui && ui->FailUI);
    EXPECT_TRUE(ui->FailUI->activeInHierarchy()) << "no fail panel";
    EXPECT_FALSE(ui->WinUI && ui->WinUI->activeInHierarchy());
    EXPECT_EQ(Progress(), before);

    // The panel's button: the scene "Game" again, and a new run with the hero at full life.
    const LevelManager* lost = Find::Find<LevelManager>();
    play.TapOn(ui->FailUI->transform().ChildAt({1})->gameObject());
    game.harness.Step(10);
    const LevelManager* next = Find::Find<LevelManager>();
    ASSERT_NE(next, nullptr);
    EXPECT_NE(next, lost) << "the scene was not loaded again";
    const PlayerManager* hero = Find::Find<PlayerManager>();
    ASSERT_NE(hero, nullptr);
    EXPECT_GT(hero->GetLife(), 0.0f);
    const UIManager* again = Find::Find<UIManager>();
    EXPECT_FALSE(again && again->FailUI && again->FailUI->activeInHierarchy());
    EXPECT_EQ(Progress(), before);
}

}  // namespace
