// The two ends of a run in the game as the binary runs it, played through the input layer alone, from the lab on.
// Won: the first game of a fresh installation (one arena), the hero run from detector to detector, fighting by
// itself, to the end platform; the win panel shows with its card reward counted and the experience given, and its
// button opens the lab again, whose next run has more arenas. Lost on purpose: the hero, whose attacks are switched off
// in the settings, is run into the first arena and stands there; when the mobs have brought its life to 0 the fail
// panel shows, no saved progress has changed, and the panel's button opens the lab again for the next run.
#include "game/arena/Arena.h"
#include "game/flow/Constants.h"
#include "game/flow/LevelManager.h"
#include "game/player/PlayerManager.h"
#include "game/ui/UIManager.h"
#include "tests/scenario/HeadlessGame.h"

#include <gtest/gtest.h>

#include <algorithm>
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

using Find = scenario::HeadlessGame;

bool MobsOut() {
    const LevelManager* level = Find::Find<LevelManager>();
    return level && level->currentArena && !level->currentArena->mobs.empty();
}

int CardRewards() {
    int total = 0;
    for (const auto& [key, value] : Progress())
        if (key.ends_with("_CARD") || key.ends_with("_CARD_COUNTER")) total += std::max(value, 0);
    return total;
}

TEST(WonRun, TheFirstGameEndsOnTheWinPanelWithItsRewardsAndItsButtonStartsALongerRun) {
    scenario::ScriptedGame play(4);
    scenario::HeadlessGame& game = play.game;
    game.Boot();
    ASSERT_TRUE(play.PassTheLab()) << "the lab never started a run";
    game.harness.Step(10);
    const LevelManager* first = Find::Find<LevelManager>();
    ASSERT_TRUE(first);
    ASSERT_EQ(first->arenas().size(), 1u) << "the first game ever has one arena";
    const engine::Ref<const LevelManager> level(*first);

    auto won = [] {
        const UIManager* ui = Find::Find<UIManager>();
        return ui && ui->WinUI && ui->WinUI->activeInHierarchy();
    };
    for (int leg = 0; leg < 40 && !won(); ++leg) {
        const UIManager* ui = Find::Find<UIManager>();
        if (ui && ui->crateUI && ui->crateUI->activeInHierarchy()) {
            play.TapOn(ui->crateUI->transform().ChildAt({2})->gameObject());  // the crate's continue button
        } else if (MobsOut()) {
            for (int frame = 0; frame < 60 * 30 && MobsOut(); ++frame) game.harness.Step(1);  // the hero fights
        } else if (const ZoneDetector* goal = Find::ActiveDetector()) {
            const engine::Ref<const ZoneDetector> target(*goal);
            const Vector3 at = goal->transform().position();
            play.Steer([at] { return at; }, [&] { return !target || MobsOut() || won(); }, 60 * 20);
        } else {
            game.harness.Step(30);  // the end platform carries the hero
        }
    }
    ASSERT_TRUE(won()) << "no win panel";
    EXPECT_EQ(engine::Prefs::GetInt(Constants::KEY_PLAYER_XP, 0), 100);
    EXPECT_EQ(CardRewards(), 2) << "DRAGONBALL's unlock on first launch and the win's card";

    const UIManager* ui = Find::Find<UIManager>();
    play.TapOn(ui->WinUI->transform().ChildAt({3})->gameObject());
    game.harness.Step(10);
    EXPECT_EQ(Find::Hero(), nullptr) << "the reloaded scene opens in the lab";
    ASSERT_TRUE(play.PassTheLab()) << "the lab never started the second run";
    game.harness.Step(10);
    const LevelManager* next = Find::Find<LevelManager>();
    ASSERT_TRUE(next);
    EXPECT_FALSE(level) << "the scene was not loaded again";
    EXPECT_EQ(next->arenas().size(), 3u) << "after the first game: the level's number plus two";
}

TEST(LostRun, OpensTheFailPanelChangesNoSavedProgressAndItsButtonStartsTheNextRun) {
    scenario::ScriptedGame play(9, Harmless());
    scenario::HeadlessGame& game = play.game;
    game.Boot();
    ASSERT_TRUE(play.PassTheLab()) << "the lab never started a run";
    game.harness.Step(10);

    // Into the first arena, detector after detector, until its mobs are out.
    for (int leg = 0; leg < 6 && !MobsOut(); ++leg) {
        const ZoneDetector* goal = Find::ActiveDetector();
        ASSERT_NE(goal, nullptr);
        const Vector3 at = goal->transform().position();
        play.Steer([at] { return at; }, MobsOut, 60 * 20);
    }
    ASSERT_TRUE(MobsOut()) << "the hero never got into the first arena";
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
    const engine::Ref<const LevelManager> lost(*Find::Find<LevelManager>());
    play.TapOn(ui->FailUI->transform().ChildAt({1})->gameObject());
    game.harness.Step(10);
    EXPECT_EQ(Find::Hero(), nullptr) << "the reloaded scene opens in the lab";
    ASSERT_TRUE(play.PassTheLab()) << "the lab never started the next run";
    game.harness.Step(10);
    const LevelManager* next = Find::Find<LevelManager>();
    ASSERT_NE(next, nullptr);
    EXPECT_FALSE(lost) << "the scene was not loaded again";
    const PlayerManager* hero = Find::Find<PlayerManager>();
    ASSERT_NE(hero, nullptr);
    EXPECT_GT(hero->GetLife(), 0.0f);
    const UIManager* again = Find::Find<UIManager>();
    EXPECT_FALSE(again && again->FailUI && again->FailUI->activeInHierarchy());
    EXPECT_EQ(Progress(), before);
}

}  // namespace
