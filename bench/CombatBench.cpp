// The cost of the heaviest strike the outfits give: twelve zones laid at once (a BLEACH head), each a kinematic
// trigger over a crowd of mobs, for the two seconds they live. Arg 0 runs the same frames without striking, so the
// ratio of the two is what one strike adds to a frame.
#include "content/combat/CarrierTemplates.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/Prefs.h"
#include "game/combat/HeroAttackKinds.h"
#include "game/flow/DebugManager.h"
#include "game/flow/GameManager.h"
#include "game/mobs/MobData.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace engine;

void BM_ZoneLineStrike(benchmark::State& state) {
    Log::EnableConsole(false);
    Engine engine;
    const std::unique_ptr<KeyValueStore> store = KeyValueStore::OpenInMemory();
    Prefs::Use(store.get());  // GameManager reads the vibration choice when it starts
    PhysicsWorld world;
    engine.SetPhysics(&world);
    Template managers("GameManager", [](GameObject& root) {
        root.AddComponent<DebugManager>();
        GameManager& game = root.AddComponent<GameManager>();
        game.isDebugMode = true;
        game.isStartGame = false;
    });
    GameManager& game = *Instantiate(managers).GetComponent<GameManager>();
    engine.Step(1, 0.02f);  // started first: in debug mode its Start looks for a stand-in hero and takes none
    const content::CombatSettings settings;
    game.zoneFixTemplate = content::ZoneFixTemplate(settings);
    game.zonesAttackContainer = GameObject::Create("ZonesAttackContainer").transform();
    GameObject& hero = GameObject::Create("Hero");
    game.player = hero;
    ZoneFix& line = hero.AddComponent<ZoneFix>();
    line.distanceRepeat = 2.0f;
    line.nbrZones = 12;
    line.damageZoneScale = 4.0f;
    line.timeOut = 2.0f;
    line.damage = 1.0f;
    // Twenty mobs along the line, each a kinematic capsule.
    for (int i = 0; i < 20; ++i) {
        GameObject& mob = GameObject::Create("Mob");
        mob.tag = "Mob";
        mob.transform().SetPosition(Vector3(float(i % 2) - 0.5f, 0.0f, 1.0f + float(i) * 1.2f));
        mob.AddComponent<CapsuleCollider>();
        mob.AddComponent<Rigidbody>().isKinematic = true;
        mob.AddComponent<MobData>().life = 1e9f;
    }
    const bool strike = state.range(0) != 0;
    constexpr int kFrames = 110;  // the zones' two seconds and their clean-up, at 1/50 s per frame
    engine.Step(1, 0.02f);
    line.StartAttack();
    engine.Step(2, 0.02f);
    state.counters["zones"] = double(game.zonesAttackContainer->childCount());  // what one strike lays
    engine.Step(kFrames, 0.02f);
    for (auto _ : state) {
        if (strike) line.StartAttack();
        engine.Step(kFrames, 0.02f);
    }
    state.SetItemsProcessed(state.iterations() * kFrames);  // frames per second
    Prefs::Use(nullptr);
}
BENCHMARK(BM_ZoneLineStrike)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
