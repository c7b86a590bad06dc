// The autopilot on the game's own level, start zone to end platform, with a stand-in hero that runs the way the
// hero does (the stick's right and up are the world's +x and +z, walked on the hero's navigation surface). It
// plays through the joystick alone, and the report shows the level it walked. The scene "Game" has no stick on
// screen yet, so the test puts one on the run's canvas, where the game will have it.
#include "app/autopilot/Autopilot.h"
#include "app/autopilot/SceneView.h"

#include "content/game/BuildUI.h"
#include "content/game/GameScene.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/navigation/NavigationAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/VirtualJoystick.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelManager.h"
#include "tests/support/Harness.h"
#include "utility/core/ClockRandom.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <optional>

namespace {

using namespace engine;
using namespace app::autopilot;

// Runs under the stick: (h, v) is the world direction (x, z), at a fixed speed, on the navigation surface.
struct StickRunner : Component {
    float speed = 5.0f;
    void Update() override {
        const Ref<GameManager> game = GameManager::Instance();
        VirtualJoystick* stick = game ? game->variableJoystick.get() : nullptr;
        NavigationAgent* agent = gameObject().GetComponent<NavigationAgent>();
        if (!stick || !agent || !agent->enabled()) return;
        const Vector2 d = stick->Direction();
        if (glm::length(d) < 0.1f) return;
        agent->Move(Vector3(d.x, 0.0f, d.y) * speed * Time::deltaTime);
    }
};

Template StandInHero() {
    return Template("Hero", [](GameObject& root) {
        root.tag = "Player";
        auto& shape = root.AddComponent<CapsuleCollider>();
        shape.radius = 0.4f;
        shape.height = 1.8f;
        shape.center = Vector3(0.0f, 0.9f, 0.0f);
        root.AddComponent<Rigidbody>().isKinematic = true;
        root.AddComponent<NavigationAgent>();
        root.AddComponent<StickRunner>();
    });
}

struct LevelWalk : ::testing::Test {
    test::Harness harness{1.0f / 60.0f};
    PhysicsWorld physics;
    std::unique_ptr<KeyValueStore> store = KeyValueStore::OpenInMemory();
    std::unique_ptr<Autopilot> autopilot;
    InputSystem input;
    UISystem ui{&input};
    std::FILE* lines = std::tmpfile();

    LevelWalk() {
        harness.engine.SetPhysics(&physics);
        harness.engine.SetInput(&ui);
        Input::Use(&input);
        Prefs::Use(store.get());
        harness.engine.scenes().Register("Game", [](Scene& scene) {
            content::GameSettings settings;
            settings.flow.isDebugMode = true;  // straight into a run with the debug outfit
            settings.flow.isStartGame = true;
            content::BuildGameScene(scene, settings);
            GameManager& game = *GameManager::Instance();
            game.playerTemplate = StandInHero();
            game.mobTemplatesMelee.clear();  // a walk across the arenas, without fighting
            game.mobTemplatesRange.clear();
            game.mobTemplatesZone.clear();
            // The stick the game scene does not show yet, on the run's canvas, where a thumb finds it.
            if (!game.variableJoystick) {
                GameObject* canvas = GameObject::Find(content::kCanvasGame);
                ASSERT_TRUE(canvas);
                game.variableJoystick = CreateVirtualJoystick(canvas->transform()).GetComponent<VirtualJoystick>();
            }
        });
    }
    ~LevelWalk() override {
        Prefs::Use(nullptr);
        std::fclose(lines);
        ClearLevelEvents();
    }
    // Class-level events outlive the scene; a run's subscribers must not reach the next.
    static void ClearLevelEvents() {
        LevelManager::OnSpawnMobsEvent.Clear();
        LevelManager::OnKillAllMobsEvent.Clear();
        LevelManager::OnKillMobEvent.Clear();
        LevelManager::OnOpenExitGateEvent.Clear();
        LevelManager::OnOpenEntryGateEvent.Clear();
    }

    /// `runs` runs on a fresh store: at `playerLevel` after a first game, or (nullopt) as the first game ever.
    const Report& Play(std::optional<int> playerLevel, float timeoutSeconds, int runs = 1) {
        store = KeyValueStore::OpenInMemory();
        Prefs::Use(store.get());
        if (playerLevel) {
            Prefs::SetInt("PLAYER_LEVEL", *playerLevel);
            Prefs::SetInt("firstLevel", 1);
        }
        ClearLevelEvents();
        AutopilotSettings settings;
        settings.timeoutSeconds = timeoutSeconds;
        settings.runs = runs;
        settings.frameTime = harness.frameTime;
        settings.out = lines;
        autopilot = std::make_unique<Autopilot>(settings, std::make_unique<SceneView>());
        input.SetSource(&autopilot->hands());
        harness.engine.scenes().LoadNow(harness.scene(), 0);
        while (autopilot->BeforeFrame()) {
            harness.Step(1);
            autopilot->AfterFrame(0.0);
        }
        // The finger comes up in a frame of its own, before the next test's hands touch the interface.
        harness.Step(1);
        return autopilot->report();
    }
};

struct WalkCase {
    int playerLevel;
    uint64_t seed;
};

// One level per test, so each gets the test time limit of its own (the sanitizer build walks them slowly).
struct LevelWalkAtLevel : LevelWalk, ::testing::WithParamInterface<WalkCase> {};

TEST_P(LevelWalkAtLevel, WalksFromTheStartZoneThroughEveryArenaToTheEndPlatform) {
    const WalkCase& c = GetParam();
    Random::InitState(c.seed);
    PlovanLibrary::Core::ClockRandom::SetSeed(c.seed);
    const Report& report = Play(c.playerLevel, 180.0f);
    ASSERT_EQ(report.runs.size(), 1u);
    const RunRecord& run = report.runs[0];
    EXPECT_EQ(run.result, RunResult::Win) << "after " << run.simSeconds << " s";
    EXPECT_GT(run.facts.arenas, 1);
    EXPECT_EQ(run.facts.arenaTypes.size(), size_t(run.facts.arenas));
    EXPECT_EQ(run.xpAfter, 100) << "the level finished gives its experience";
    EXPECT_EQ(run.facts.cratesOpened, 2) << "the start zone's and the one on the crate arena's bridge";
}

// Circles and hexagons, from three arenas to seven.
INSTANTIATE_TEST_SUITE_P(CirclesAndHexagons, LevelWalkAtLevel,
                         ::testing::Values(WalkCase{1, 1}, WalkCase{3, 2}, WalkCase{4, 1}, WalkCase{8, 1}),
                         [](const ::testing::TestParamInfo<WalkCase>& info) {
                             return "Level" + std::to_string(info.param.playerLevel);
                         });

TEST_F(LevelWalk, PlaysTwoRunsOnAFreshStoreTheFirstWithOneArenaTheSecondWithMore) {
    Random::InitState(1);
    PlovanLibrary::Core::ClockRandom::SetSeed(1);
    const Report& report = Play(std::nullopt, 180.0f, 2);
    ASSERT_EQ(report.runs.size(), 2u);
    EXPECT_EQ(report.runs[0].facts.arenas, 1) << "the first game ever";
    EXPECT_GT(report.runs[1].facts.arenas, 1);
    for (const RunRecord& run : report.runs) EXPECT_EQ(run.result, RunResult::Win) << "run " << run.index;
    EXPECT_EQ(Prefs::GetInt("firstLevel", 0), 1);
    const std::vector<std::pair<std::string, std::string>> themes = {
        {"HEAD", "DRAGONBALL"}, {"SHIRT", "DRAGONBALL"}, {"PANT", "DRAGONBALL"}};
    EXPECT_EQ(report.runs[0].facts.themes, themes) << "the debug start-up's outfit";
}

}  // namespace
