// One physics step with N kinematic trigger volumes moving among N static colliders: the sync, Bullet's step,
// the contact diff and the dispatch. The arena grows with N so that each volume has the same neighbourhood;
// the cost per volume should then stay flat (the broadphase finds pairs; nothing compares all against all).
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace {

using namespace engine;

class EnterCounter : public Component {
public:
    int enters = 0;
    void OnTriggerEnter(Collider&) override { ++enters; }
};

struct Sweep {
    Transform* transform;
    Vector3 centre;
    float phase;
};

void BM_PhysicsStep(benchmark::State& state) {
    Log::EnableConsole(false);
    Engine engine;
    Random::InitState(7);
    PhysicsWorld world;
    const int n = static_cast<int>(state.range(0));
    const int side = static_cast<int>(std::lround(std::sqrt(double(n))));
    constexpr float kSpacing = 4.0f;

    // Static boxes on a grid, one per cell; each volume circles around the middle of a cell and so brushes
    // the four boxes at its corners and the volumes next to it.
    for (int i = 0; i < side; ++i) {
        for (int j = 0; j < side; ++j) {
            GameObject& wall = GameObject::Create("Wall");
            wall.tag = "Wall";
            wall.transform().SetPosition(Vector3(float(i) * kSpacing, 0.0f, float(j) * kSpacing));
            wall.AddComponent<BoxCollider>();
        }
    }
    std::vector<Sweep> sweeps;
    for (int k = 0; k < n; ++k) {
        GameObject& volume = GameObject::Create("Volume");
        const Vector3 centre(float(k % side) * kSpacing + 2.0f, 0.0f, float(k / side) * kSpacing + 2.0f);
        volume.transform().SetPosition(centre);
        auto& sphere = volume.AddComponent<SphereCollider>();
        sphere.radius = 0.6f;
        sphere.isTrigger = true;
        volume.AddComponent<Rigidbody>().isKinematic = true;
        volume.AddComponent<EnterCounter>();
        sweeps.push_back({&volume.transform(), centre, Random::Range(0.0f, 6.2831853f)});
    }

    constexpr float kStep = 0.02f;
    constexpr float kTurnRate = 2.0f;  // radians per second: 4 world units per second along the circle
    int step = 0;
    auto move = [&] {
        const float t = float(step++) * kStep;
        for (const Sweep& s : sweeps) {
            const float angle = s.phase + kTurnRate * t;
            s.transform->SetPosition(s.centre + 2.0f * Vector3(std::cos(angle), 0.0f, std::sin(angle)));
        }
    };
    for (int warm = 0; warm < 10; ++warm) {  // every body built, every pair found once
        move();
        world.Simulate(kStep);
        world.DispatchContacts();
    }

    size_t touching = 0;
    for (auto _ : state) {
        move();
        world.Simulate(kStep);
        world.DispatchContacts();
        touching += world.touchingPairCount();
    }
    // items_per_second counts volumes stepped; 1e9 divided by it is the nanoseconds per volume and step.
    state.SetItemsProcessed(state.iterations() * n);
    state.counters["touching_pairs"] = double(touching) / double(std::max<int64_t>(state.iterations(), 1));
}
BENCHMARK(BM_PhysicsStep)->Arg(64)->Arg(256)->Arg(1024)->Unit(benchmark::kMicrosecond);

}  // namespace
