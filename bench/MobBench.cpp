// BM_FrameStress/N: one frame of a crowd of N of the game's level-1 melee mobs chasing the hero round one large
// arena (the game's circle arena at scale 11, floor radius 33), with the game's physics, navigation, animators and
// melee carriers. The crowd starts on a square grid one unit apart and chases for two seconds before timing starts;
// the hero walks a circle of radius 10, the game camera follows it from the game's arena offset, and every mob
// keeps its three widgets (life bar, edge arrow, target mark) on the run's overlay, laid out by the UI system at
// the start of each frame as in the game. Goal: 1600 under 4 ms, and about linear in N.
#include "content/arena/ArenaTemplates.h"
#include "content/combat/CarrierTemplates.h"
#include "content/mobs/MobTemplates.h"
#include "content/ui/Widgets.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UISystem.h"
#include "game/arena/Arena.h"
#include "game/camera/CameraManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelManager.h"
#include "game/mobs/MobManager.h"
#include "game/progress/DataPlayerManager.h"
#include "game/ui/UIManager.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

namespace {

using namespace engine;

constexpr float kFrame = 1.0f / 60.0f;  // the headless game's frame
constexpr float kScale = 11.0f;

void BM_FrameStress(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    Log::EnableConsole(false);
    Screen::SetSize(540, 960);  // the game's portrait window
    const std::unique_ptr<KeyValueStore> store = KeyValueStore::OpenInMemory();
    Prefs::Use(store.get());
    {
        Engine engine;
        PhysicsWorld world;
        engine.SetPhysics(&world);
        AnimationSystem animation;
        engine.SetAnimation(&animation);
        UISystem ui(nullptr);  // no pointer: only the overlay's layout pass at the start of each frame
        engine.SetInput(&ui);
        Random::InitState(17);
        Template managers("Managers", [](GameObject& root) {
            root.AddComponent<DataPlayerManager>();
            GameManager& game = root.AddComponent<GameManager>();
            game.isDebugMode = true;  // no lab, no run: the benchmark builds what it needs
            game.isStartGame = false;
            game.mobsContainer = GameObject::Create("Mobs", &root.transform()).transform();
            game.zonesAttackContainer = GameObject::Create("ZonesAttackContainer", &root.transform()).transform();
            game.meleeFixTemplate = content::MeleeFixTemplate(content::CombatSettings());
            root.AddComponent<LevelManager>().arenaType = ArenaType::circle;
            UIManager& widgets = root.AddComponent<UIManager>();
            widgets.canvasInGame = CreateCanvas("CanvasInGame").GetComponent<Canvas>();
            widgets.lifeBarMob = content::ui::LifeBarMobTemplate();
            widgets.arrowTarget = content::ui::ArrowTargetTemplate();
            widgets.autoTarget = content::ui::AutoTargetTemplate();
        });
        GameManager& game = *Instantiate(managers).GetComponent<GameManager>();
        engine.Step(1, kFrame);

        Arena& arena = *Instantiate(content::ArenaTemplate()).GetComponent<Arena>();
        arena.transform().SetLocalScale(Vector3(kScale, 1.0f, kScale));
        arena.InitArena(ArenaType::circle, false, true);
        const Vector3 base = arena.GetBaseArena().position();
        const Vector3 centre(base.x, arena.transform().position().y, base.z);

        Template heroTemplate("Hero", [](GameObject& root) {
            root.tag = "Player";
            auto& shape = root.AddComponent<CapsuleCollider>();
            shape.radius = 0.4f;
            shape.height = 1.8f;
            shape.center = Vector3(0.0f, 0.9f, 0.0f);
            root.AddComponent<Rigidbody>().isKinematic = true;
        });
        GameObject& hero = Instantiate(heroTemplate, centre, math::Identity());
        game.player = hero;
        GameObject& view = GameObject::Create("GameCamera");
        Camera& camera = view.AddComponent<Camera>();
        CameraManager& cameras = view.AddComponent<CameraManager>();
        cameras.GameCamera = camera;
        cameras.canMoveCamera = false;  // placed by the benchmark, at the offset the game's camera keeps
        view.transform().SetRotation(math::Euler(cameras.rotationOffsetArena));

        const Template melee = content::MobTemplates(content::MobsSettings()).front().mob;
        const int side = static_cast<int>(std::ceil(std::sqrt(float(count))));
        for (int i = 0; i < count; ++i) {
            const Vector3 at = centre + Vector3(float(i % side) - 0.5f * float(side - 1), 0.0f,
                                                float(i / side) - 0.5f * float(side - 1));
            Instantiate(melee, at, math::Identity(), game.mobsContainer.get());
        }
        engine.Step(1, kFrame);
        for (MobManager* manager : game.mobsContainer->gameObject().GetComponentsInChildren<MobManager>())
            manager->ActivateNavMeshAgent();

        auto frame = [&] {
            const float a = 0.6f * Time::time;  // radians: a lap in about ten seconds
            hero.transform().SetPosition(centre + Vector3(10.0f * std::cos(a), 0.0f, 10.0f * std::sin(a)));
            view.transform().SetPosition(hero.transform().position() + cameras.positionOffsetArena);
            engine.Step(1, kFrame);
        };
        for (int f = 0; f < 120; ++f) frame();
        for (auto _ : state) frame();
        state.counters["mobs"] = double(game.mobsContainer->childCount());
        state.SetItemsProcessed(state.iterations() * count);  // mob frames per second
        engine.scene().DestroyAll();
    }
    Prefs::Use(nullptr);
    Screen::Reset();
    Log::EnableConsole(true);
}
BENCHMARK(BM_FrameStress)->Arg(100)->Arg(400)->Arg(1600)->Unit(benchmark::kMillisecond);

}  // namespace
