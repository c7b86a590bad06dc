// Start-up: the lab or a run or the debug simulation, the stored vibration choice, the end of a run, and the
// boot scene's hand-over to the game scene.
#include "tests/game/flow/LevelFixture.h"

#include "content/Scenes.h"
#include "engine/core/Application.h"
#include "engine/core/SceneManager.h"
#include "engine/haptics/Haptics.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "game/camera/CameraManager.h"
#include "game/flow/LightManager.h"
#include "game/flow/SceneLoader.h"
#include "game/progress/DataPlayerManager.h"

#include <optional>

namespace {

using gametest::LevelFixture;

// Checks what the game does in the first frame after its scene is built, and what a finished level
// is worth. Most tests call Scene, which builds the scene from the two flow switches and returns
// the manager before a frame has run, so fields can still be changed. They then step the harness
// and read the outcome from scene objects, engine statics and stored preferences. Tests with
// several cases destroy the scene's objects after each pass, so the next build doesn't find those
// of the last.
struct StartUp : LevelFixture {
    // The haptics switch is static and outlives the fixture. The last vibration case leaves it
    // off, which would carry over into later tests.
    ~StartUp() override { engine::Haptics::SetEnabled(true); }

    // The manager is dereferenced before any Step, so building the scene must already have set the
    // instance. The hero template has to be in place before the first frame, because a run creates
    // the hero there.
    GameManager& Scene(bool isDebugMode, bool isStartGame) {
        content::GameSettings settings;
        settings.flow.isDebugMode = isDebugMode;
        settings.flow.isStartGame = isStartGame;
        content::BuildGameScene(harness.scene(), settings);
        GameManager& game = *GameManager::Instance();
        game.playerTemplate = HeroTemplate();
        return game;
    }
    bool LevelBuilt() { return engine::GameObject::Find("StartZone") != nullptr; }
};

TEST_F(StartUp, WithoutDebugModeTheLabOpensWhateverTheOtherSwitchesSay) {
    for (bool isStartGame : {false, true}) {
        GameManager& game = Scene(false, isStartGame);
        // Set before the step, so that finding 0.4 in the render settings shows the lab's own
        // value was applied.
        game.LightManager->IntensityInLab = 0.4f;
        harness.Step(1);
        EXPECT_TRUE(game.lab->activeSelf());
        EXPECT_FALSE(game.game->activeSelf());
        EXPECT_FLOAT_EQ(engine::RenderSettings::ambientIntensity, 0.4f);
        EXPECT_TRUE(CameraManager::Instance()->LabCamera->enabled());
        EXPECT_FALSE(CameraManager::Instance()->GameCamera->enabled());
        EXPECT_FALSE(LevelBuilt());
        EXPECT_FALSE(game.player);
        harness.scene().DestroyNonPersistent();
    }
}

TEST_F(StartUp, DebugModeWithStartGameDestroysTheLabBuildsTheLevelAndHandsTheHeroToTheCamera) {
    // Starts from a different rate, so the 60 below can only come from building the scene.
    engine::Application::targetFrameRate = 30;
    GameManager& game = Scene(true, true);
    EXPECT_EQ(engine::Application::targetFrameRate, 60);  // set when the manager is created
    // A handle rather than a plain pointer: it reads as false once the object is destroyed, which
    // is what the check after the step relies on.
    engine::Ref<engine::GameObject> lab = game.lab;
    harness.Step(1);
    EXPECT_TRUE(LevelBuilt());
    EXPECT_FALSE(lab);
    EXPECT_TRUE(game.game->activeSelf());
    ASSERT_TRUE(game.player);
    EXPECT_EQ(game.player->name, "Player");
    EXPECT_EQ(game.player->transform().parent(), game.dynamicContainer.get());
    EXPECT_TRUE(CameraManager::Instance()->GameCamera->enabled());
    EXPECT_FALSE(CameraManager::Instance()->LabCamera->enabled());
    // The camera snapped onto the hero with the transfer offset.
    const engine::Vector3 camera = CameraManager::Instance()->GameCamera->transform().position();
    // No hero position is added, so the comparison also relies on the hero starting at the origin.
    const engine::Vector3 expected = CameraManager::Instance()->positionOffsetTransfer;
    EXPECT_NEAR(camera.x, expected.x, 1e-3f);
    EXPECT_NEAR(camera.y, expected.y, 1e-3f);
    EXPECT_NEAR(camera.z, expected.z, 1e-3f);
}

TEST_F(StartUp, DebugModeWithoutStartGameOnlyTakesTheSimulatedPlayer) {
    for (bool withSimulatedPlayer : {true, false}) {
        // Created ahead of the scene so that it exists when the first frame runs. In the second
        // pass it is null, and the manager's player must then be null too.
        engine::GameObject* simulated = withSimulatedPlayer ? &harness.scene().CreateObject("PLAYER_SIMU") : nullptr;
        GameManager& game = Scene(true, false);
        harness.Step(1);
        EXPECT_FALSE(LevelBuilt());
        EXPECT_TRUE(game.lab->activeSelf());  // neither mode was switched
        EXPECT_TRUE(game.game->activeSelf());
        EXPECT_EQ(game.player.get(), simulated);
        harness.scene().DestroyNonPersistent();
    }
}

TEST_F(StartUp, TheStoredVibrationChoiceSwitchesHapticsOnlyForZeroAndOne) {
    struct Case {
        std::optional<int> stored;
        bool before;
        bool after;
    };
    // A stored 0 turns haptics on and 1 turns them off; a missing key acts like 0. With 2 the flag
    // keeps its earlier state, hence one case from each side.
    for (const Case& k : {Case{std::nullopt, false, true}, Case{0, false, true}, Case{1, true, false},
                          Case{2, true, true}, Case{2, false, false}}) {
        SCOPED_TRACE(k.stored.value_or(-1));
        // Removed first, so that a case without a value really runs without the key, whatever the
        // order of the cases.
        engine::Prefs::DeleteKey("Vib");
        if (k.stored) engine::Prefs::SetInt("Vib", *k.stored);
        engine::Haptics::SetEnabled(k.before);
        Scene(true, false);
        harness.Step(1);
        EXPECT_EQ(engine::Haptics::enabled(), k.after);
        harness.scene().DestroyNonPersistent();
    }
}

TEST_F(StartUp, FinishingALevelGivesExactlyOneHundredExperience) {
    GameManager& game = Scene(true, false);
    harness.Step(1);
    game.OnGameEnd();
    EXPECT_EQ(DataPlayerManager::Instance()->GetPlayerXP(), 100);
    game.OnGameEnd();
    // Read from the preferences, so this also shows that the new level was stored.
    EXPECT_EQ(engine::Prefs::GetInt(Constants::KEY_PLAYER_LEVEL, 0), 2);  // 200 experience reach level 2
}

TEST_F(StartUp, TheBootSceneLoadsTheGameSceneAndItsLoaderStays) {
    // Registration has to come first: the load by index 0 picks from the registered scenes.
    content::RegisterScenes(harness.engine.scenes());
    harness.engine.scenes().LoadNow(harness.scene(), 0);
    harness.Step(1);
    EXPECT_EQ(engine::SceneManager::activeSceneName(), "Game");
    engine::GameObject* loader = engine::GameObject::Find("SceneLoader");
    ASSERT_NE(loader, nullptr);
    EXPECT_TRUE(loader->persistent());
    EXPECT_TRUE(GameManager::Instance());
}

}  // namespace
