// The hero's costs: creating it from its template (body, thirty outfit pieces, ten weapons, strike effects) and
// dressing it, as a game start does once; and redressing one slot, as the lab does at every swipe.
#include "content/camera/EffectTemplates.h"
#include "content/player/HeroTemplate.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/Prefs.h"
#include "game/lab/ClothManager.h"
#include "game/player/PlayerConfigurator.h"
#include "game/player/PlayerManager.h"
#include "game/progress/DataPlayerManager.h"

#include <benchmark/benchmark.h>

namespace {

using namespace engine;

// Everything a hero needs around it, built by hand without a frame loop. Members are destroyed in
// reverse order, so the engine and its objects go before the store that Prefs was pointed at. The
// store lives in memory, which keeps disk access out of the timings.
struct HeroScene {
    std::unique_ptr<KeyValueStore> store = KeyValueStore::OpenInMemory();
    Engine engine;
    Template hero = content::HeroTemplate();

    HeroScene() {
        Log::EnableConsole(false);
        Prefs::Use(store.get());
        GameObject::Create("DataPlayerManager").AddComponent<DataPlayerManager>();
        auto& player = GameObject::Create("PlayerManager").AddComponent<PlayerManager>();
        content::FillEffectTemplates(GameObject::Create("VFXManager").AddComponent<VFXManager>());
        // No frame has run yet, so the managers' starts are run here, before the outfit choices
        // are made.
        engine.scene().RunPendingStarts();
        player.SetHeadAnim(Constants::AnimeType::NARUTO);
        player.SetBodyAnim(Constants::AnimeType::BLEACH);
        player.SetPantsAnim(Constants::AnimeType::KAKASHI);
    }
};

void BM_HeroCreateAndDress(benchmark::State& state) {
    HeroScene scene;
    for (auto _ : state) {
        GameObject& hero = Instantiate(scene.hero);
        auto& configurator = *hero.GetComponent<PlayerConfigurator>();
        configurator.InitCharacterCloths();
        configurator.InitCharacterCombat();
        configurator.InitCharacterRunAnimation();
        // Destroying only queues the hero; the flush removes it within the same iteration. Heroes
        // therefore don't pile up from pass to pass, and the measured time includes the teardown.
        scene.engine.scene().Destroy(hero, 0.0f);
        scene.engine.scene().FlushDestroyed();
    }
}
BENCHMARK(BM_HeroCreateAndDress);

void BM_HeroDressOneSlot(benchmark::State& state) {
    HeroScene scene;
    // One hero is made outside the timed loop, so only the slot change is measured.
    auto& cloths = *Instantiate(scene.hero).GetComponent<ClothManager>();
    int theme = 1;
    for (auto _ : state) {
        cloths.EnableClothByClothAndAnimeType(Constants::ClothType::SHIRT, Constants::AnimeType(theme),
                                              Constants::ClothType::SHIRT);
        // Cycles through 1 to 10: 9 gives 10, and 10 gives 0 + 1 = 1. Consecutive passes thus ask
        // for different themes.
        theme = theme % 10 + 1;
    }
}
BENCHMARK(BM_HeroDressOneSlot);

}  // namespace
