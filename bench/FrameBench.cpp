// One simulated frame of the game as the headless binary runs it (1/60 s, physics, animation, the interface,
// the null renderer's absence of drawing). BM_FrameArenaFight: a fight in the first arena of a player-level-5
// level (six mobs of the shipped templates against the hero and its outfit's attacks, their carriers, the coins
// the dead burst); a fight that ends (every mob dead, or the hero) is set up again outside the timing.
#include "content/Scenes.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/UISystem.h"
#include "game/arena/ZoneDetector.h"
#include "game/flow/Constants.h"
#include "game/flow/GameManager.h"
#include "game/player/PlayerManager.h"
#include "utility/core/ClockRandom.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace engine;

constexpr float kFrameTime = 1.0f / 60.0f;

// The engine and services of a headless run, with no input at all: the hero stands where it is put.
struct HeadlessGame {
    Engine engine;
    PhysicsWorld physics;
    AnimationSystem animation;
    InputSystem input;
    UISystem ui{&input};
    std::unique_ptr<KeyValueStore> store = KeyValueStore::OpenInMemory();

    HeadlessGame() {
        Log::EnableConsole(false);
        engine.SetPhysics(&physics);
        engine.SetAnimation(&animation);
        engine.SetInput(&ui);
        Input::Use(&input);
        Prefs::Use(store.get());
        content::RegisterScenes(engine.scenes());
    }
    ~HeadlessGame() {
        engine.scene().DestroyAll();
        Input::Use(nullptr);
        Prefs::Use(nullptr);
        Log::EnableConsole(true);
    }

    static int LivingMobs() {
        int mobs = 0;
        for (const auto& object : Scene::Current().objects())
            mobs += object->activeInHierarchy() && object->tag == "Mob";
        return mobs;
    }
    static const ZoneDetector* ActiveDetector() {
        for (const auto& object : Scene::Current().objects()) {
            const auto* detector = object->activeInHierarchy() ? object->GetComponent<ZoneDetector>() : nullptr;
            if (detector && detector->mainCollider() && detector->mainCollider()->enabled()) return detector;
        }
        return nullptr;
    }

    /// A new run at `playerLevel`, the hero carried detector by detector into the first arena until its mobs are
    /// out. False when no mob came out within ten simulated seconds.
    bool StartFight(int playerLevel, uint64_t seed) {
        Prefs::SetInt(Constants::KEY_PLAYER_LEVEL, playerLevel);
        Prefs::SetInt("firstLevel", 1);
        Random::InitState(seed);
        PlovanLibrary::Core::ClockRandom::SetSeed(seed);
        SceneManager::LoadScene(content::kGameScene);
        engine.Step(3, kFrameTime);
        // The scene opens in the lab: its fight button would start the run.
        if (const Ref<GameManager> game = GameManager::Instance(); game && !game->player) {
            game->StartGame();
            engine.Step(3, kFrameTime);
        }
        for (int frame = 0; frame < 600; ++frame) {
            if (LivingMobs() > 0) return true;
            const Ref<GameManager> game = GameManager::Instance();
            const ZoneDetector* goal = ActiveDetector();
            if (game && game->player && goal)
                game->player->transform().SetPosition(goal->transform().position() - Vector3(0.0f, 0.9f, 0.0f));
            engine.Step(1, kFrameTime);
        }
        return false;
    }
    static bool FightGoesOn() {
        const Ref<PlayerManager> player = PlayerManager::Instance();
        return LivingMobs() > 0 && player && player->GetLife() > 0.0f;
    }
};

void BM_FrameArenaFight(benchmark::State& state) {
    HeadlessGame game;
    uint64_t seed = 1;
    if (!game.StartFight(5, seed)) {
        state.SkipWithError("no mob came out in the first arena");
        return;
    }
    int fights = 1;
    for (auto _ : state) {
        if (!HeadlessGame::FightGoesOn()) {
            state.PauseTiming();
            game.StartFight(5, ++seed);
            ++fights;
            state.ResumeTiming();
        }
        game.engine.Step(1, kFrameTime);
    }
    state.counters["fights"] = fights;
    state.counters["mobs"] = HeadlessGame::LivingMobs();
}
BENCHMARK(BM_FrameArenaFight)->Unit(benchmark::kMicrosecond);

}  // namespace
