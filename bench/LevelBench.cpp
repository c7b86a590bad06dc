// Level assembly as a run starts it: BM_BuildLevel runs LevelManager::BuildLevel for a 7-arena circle level of
// the sizes of player level 7 (the start zone, seven arenas each baking its mobs' surface, the end arena baking
// the hero's surface over the whole level). Goal: under 30 ms. BM_BuildLevelHeroSurface is the hero's bake alone.
#include "content/game/GameScene.h"
#include "content/settings/GameSettings.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/Prefs.h"
#include "game/flow/GameManager.h"
#include "game/arena/EndArena.h"
#include "game/flow/LevelManager.h"

#include <benchmark/benchmark.h>

namespace {

// The scene "Game" ready for a run, with a 7-arena level's shape set; the level itself is not built yet.
LevelManager& PrepareLevel(engine::Engine& engine, uint64_t seed) {
    content::GameSettings settings;
    settings.flow.isDebugMode = true;
    settings.flow.isStartGame = false;  // the benchmark starts the level itself
    engine.scene().DestroyNonPersistent();
    content::BuildGameScene(engine.scene(), settings);
    engine.Step(1);
    engine::Random::InitState(seed);
    LevelManager& level = *LevelManager::Instance();
    level.nbrArena = 7;
    level.arenaType = ArenaType::circle;
    level.arenaMinMaxScale = {7.0f, 8.0f};
    level.arenaMobsMinMax = {7.0f, 8.0f};
    return level;
}

void BM_BuildLevel(benchmark::State& state) {
    engine::Log::EnableConsole(false);
    auto store = engine::KeyValueStore::OpenInMemory();
    engine::Prefs::Use(store.get());
    engine::Engine engine;
    uint64_t seed = 1;
    for (auto _ : state) {
        state.PauseTiming();
        LevelManager& level = PrepareLevel(engine, seed++);
        state.ResumeTiming();

        level.BuildLevel();
    }
    engine.scene().DestroyAll();
    engine::Prefs::Use(nullptr);
    engine::Log::EnableConsole(true);
}
BENCHMARK(BM_BuildLevel)->Unit(benchmark::kMillisecond)->Iterations(10);

// The part of BM_BuildLevel that is the hero's surface over the whole level (baked again on the built level).
void BM_BuildLevelHeroSurface(benchmark::State& state) {
    engine::Log::EnableConsole(false);
    auto store = engine::KeyValueStore::OpenInMemory();
    engine::Prefs::Use(store.get());
    engine::Engine engine;
    LevelManager& level = PrepareLevel(engine, 1);
    level.BuildLevel();
    for (auto _ : state) level.endArena()->BuildNavMeshNavigationPath();
    engine.scene().DestroyAll();
    engine::Prefs::Use(nullptr);
    engine::Log::EnableConsole(true);
}
BENCHMARK(BM_BuildLevelHeroSurface)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
