// The autopilot on the game's own level, start zone to end platform, with a stand-in hero that runs the way the
// hero does (the stick's right and up are the world's +x and +z, walked on the hero's navigation surface). It
// plays through the joystick, the panels' buttons and, starting in the lab, the outfit strip, and the report
// shows the level it walked and the outfit it chose; each result panel's button brings the next run.
#include "app/autopilot/Autopilot.h"
#include "app/autopilot/SceneView.h"

#include "content/game/BuildUI.h"
#include "content/game/GameScene.h"
#include "engine/animation/AnimationSystem.h"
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
#include <set>
#include <string>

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
    AnimationSystem animation;  // the splash into a run plays as a clip
    std::unique_ptr<KeyValueStore> store = KeyValueStore::OpenInMemory();
    std::unique_ptr<Autopilot> autopilot;
    InputSystem input;
    UISystem ui{&input};
    std::FILE* lines = std::tmpfile();

    bool startInLab = false;  // else straight into a run with the debug outfit
    int builds = 0;
    std::vector<std::pair<std::string, int>> saved;  // put in each fresh store

    LevelWalk() {
        harness.engine.SetPhysics(&physics);
        harness.engine.SetAnimation(&animation);
        harness.engine.SetInput(&ui);
        Input::Use(&input);
        Prefs::Use(store.get());
        harness.engine.scenes().Register("Game", [this](Scene& scene) {
            ++builds;
            content::GameSettings settings;
            settings.flow.isDebugMode = !startInLab;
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

    /// `runs` runs on a fresh store: at `playerLevel` after a first game, or (nullopt) as the first game ever;
    /// the cards of `unlocked` unlocked, besides the first launch's.
    const Report& Play(std::optional<int> playerLevel, float timeoutSeconds, int runs = 1, uint64_t seed = 0,
                       std::initializer_list<const char*> unlocked = {}) {
        store = KeyValueStore::OpenInMemory();
        Prefs::Use(store.get());
        if (playerLevel) {
            Prefs::SetInt("PLAYER_LEVEL", *playerLevel);
            Prefs::SetInt("firstLevel", 1);
        }
        for (const char* theme : unlocked) Prefs::SetInt(std::string(theme) + "_CARD", 1);
        for (const auto& [key, value] : saved) Prefs::SetInt(key, value);
        ClearLevelEvents();
        AutopilotSettings settings;
        settings.timeoutSeconds = timeoutSeconds;
        settings.runs = runs;
        settings.frameTime = harness.frameTime;
        settings.seed = seed;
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
    EXPECT_EQ(builds, 2) << "the first build, then the win panel's button";
}

TEST_F(LevelWalk, GoesThroughTheLabBeforeEveryRunAndWearsTheUnlockedPiecesItConfirmed) {
    startInLab = true;
    Random::InitState(3);
    PlovanLibrary::Core::ClockRandom::SetSeed(3);
    const Report& report = Play(std::nullopt, 180.0f, 3, 17627, {"NARUTO", "BLEACH", "KAKASHI"});
    ASSERT_EQ(report.runs.size(), 3u) << (report.error ? *report.error : "");
    std::set<std::string> worn;
    for (const RunRecord& run : report.runs) {
        EXPECT_EQ(run.result, RunResult::Win) << "run " << run.index;
        ASSERT_EQ(run.confirmed.size(), 3u) << "run " << run.index << ": a piece per slot";
        EXPECT_EQ(run.facts.themes, run.confirmed) << "run " << run.index << " wears what it confirmed";
        for (const auto& [slot, theme] : run.confirmed) {
            EXPECT_TRUE(theme == "DRAGONBALL" || theme == "NARUTO" || theme == "BLEACH" || theme == "KAKASHI")
                << theme << " is locked";
            worn.insert(theme);
        }
    }
    EXPECT_GE(worn.size(), 2u) << "the seed varies the choices";
    EXPECT_EQ(builds, 3) << "each next run came from a result panel's button";
}

TEST_F(LevelWalk, SpendsItsCoinsOnTheHeroCardsUpgradeBeforeChoosing) {
    startInLab = true;
    saved = {{"PLAYER_COINS", 700}, {"DRAGONBALL_CARD", 1}, {"DRAGONBALL_CARD_COUNTER", 2}};  // one upgrade due
    Random::InitState(5);
    PlovanLibrary::Core::ClockRandom::SetSeed(5);
    const Report& report = Play(std::nullopt, 180.0f, 1, 5);
    ASSERT_EQ(report.runs.size(), 1u) << (report.error ? *report.error : "");
    const RunRecord& run = report.runs[0];
    EXPECT_EQ(run.upgrades, 1) << "the second would need a full counter again";
    EXPECT_EQ(run.coinsSpent, 300);
    EXPECT_EQ(Prefs::GetInt("DRAGONBALL_CARD", 0), 2);
    EXPECT_EQ(run.result, RunResult::Win);
    EXPECT_EQ(run.confirmed.size(), 3u) << "and then dressed the hero";
}

}  // namespace
