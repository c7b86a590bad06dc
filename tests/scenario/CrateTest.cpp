// The start zone's crate in the game as the binary runs it, played through the input layer alone: the stick runs
// the hero into the crate, which holds the hero while its reward panel shows (the stick moves nothing), and the
// panel's way out lets the hero go and the stick runs it again: a claim (whose reward is granted and which leaves
// the panel by itself a moment later), the continue button, or the key C.
#include "engine/storage/Prefs.h"
#include "game/arena/Crate.h"
#include "game/arena/StartArena.h"
#include "game/flow/Constants.h"
#include "game/flow/LevelManager.h"
#include "game/player/PlayerMovement.h"
#include "game/ui/UIManager.h"
#include "tests/scenario/HeadlessGame.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using engine::Vector2;
using engine::Vector3;

enum class WayOut { Claim, ContinueButton, KeyC };

struct CrateCase {
    const char* name;
    WayOut wayOut;
};

class StartZoneCrate : public ::testing::TestWithParam<CrateCase> {
protected:
    scenario::ScriptedGame play{5};
    engine::ScriptedInputSource& script = play.script;
    scenario::HeadlessGame& game = play.game;

    static engine::GameObject& Hero() { return *scenario::HeadlessGame::Hero(); }
    static UIManager* Interface() { return scenario::HeadlessGame::Find<UIManager>(); }
    static bool Frozen() { return Hero().GetComponent<PlayerMovement>()->controlsAreFreezed; }
    static bool PanelOpen() {
        const UIManager* ui = Interface();
        return ui && ui->crateUI && ui->crateUI->activeInHierarchy();
    }
    static int NextFrame() { return scenario::ScriptedGame::NextFrame(); }
    void Steer(const std::function<Vector3()>& goal, const std::function<bool()>& done, int frames) {
        play.Steer(goal, done, frames);
    }
    void TapOn(const engine::GameObject& widget) { play.TapOn(widget); }
    int SavedRewards() {
        int total = engine::Prefs::GetInt(Constants::KEY_PLAYER_COINS, 0);
        for (int theme = 1; theme <= 10; ++theme)
            total += engine::Prefs::GetInt(Constants::ToString(Constants::AnimeType(theme)) + "_CARD_COUNTER", 0);
        return total;
    }
};

TEST_P(StartZoneCrate, HoldsTheHeroWhileItsPanelShowsAndLetsItGoByThePanelsWayOut) {
    game.Boot();
    ASSERT_TRUE(play.PassTheLab()) << "the lab never started a run";
    game.harness.Step(10);
    const LevelManager* level = scenario::HeadlessGame::Find<LevelManager>();
    ASSERT_TRUE(level && level->startArena());
    const engine::Ref<Crate> crate = level->startArena()->crate();
    ASSERT_TRUE(crate);
    const Vector3 at = crate->transform().position();
    Steer([at] { return at; }, [&] { return crate->isOpen; }, 60 * 10);
    ASSERT_TRUE(crate->isOpen) << "the hero never reached the crate";

    // Held: the panel shows, and the stick moves nothing, however long it is held.
    game.harness.Step(120);
    ASSERT_TRUE(PanelOpen());
    EXPECT_TRUE(Frozen());
    const Vector3 held = Hero().transform().position();
    Steer([at] { return at + Vector3(0.0f, 0.0f, -20.0f); }, [] { return false; }, 60);
    EXPECT_LT(glm::length(Hero().transform().position() - held), 1e-3f) << "the hero ran out of the crate's hold";
    EXPECT_TRUE(Frozen());

    const int rewardsBefore = SavedRewards();
    switch (GetParam().wayOut) {
        case WayOut::Claim:
            ASSERT_FALSE(Interface()->ClaimCrate.empty());
            TapOn(*Interface()->ClaimCrate.front());
            EXPECT_GT(SavedRewards(), rewardsBefore) << "the claim granted nothing";
            EXPECT_TRUE(Frozen()) << "the claim's reward shows for a moment first";
            game.harness.Step(int(UIManager::kCrateShowTime * 60.0f) + 10);
            break;
        case WayOut::ContinueButton: TapOn(Interface()->crateUI->transform().ChildAt({2})->gameObject()); break;
        case WayOut::KeyC:
            script.KeyPressAt(NextFrame(), engine::Key::C);
            game.harness.Step(3);
            break;
    }
    EXPECT_FALSE(PanelOpen());
    EXPECT_FALSE(Frozen()) << "the hero is still held after the panel's way out";
    const Vector3 free = Hero().transform().position();
    Steer([at] { return at + Vector3(0.0f, 0.0f, -20.0f); }, [] { return false; }, 60);
    EXPECT_GT(glm::length(Hero().transform().position() - free), 0.5f) << "the stick does not run the hero again";
}

INSTANTIATE_TEST_SUITE_P(WaysOut, StartZoneCrate,
                         ::testing::Values(CrateCase{"Claim", WayOut::Claim},
                                           CrateCase{"ContinueButton", WayOut::ContinueButton},
                                           CrateCase{"KeyC", WayOut::KeyC}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
