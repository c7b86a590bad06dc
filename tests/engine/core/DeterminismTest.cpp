// Two runs from the same seed end in the same state: random draws, routines, spawns and delayed destruction
// all follow the fixed frame time and the engine's generator, never the wall clock.
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "tests/support/Harness.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

using namespace engine;

class Wanderer : public Component {
public:
    void Update() override {
        Vector2 step = Random::insideUnitCircle() * Time::deltaTime;
        transform().Translate(Vector3(step.x, 0, step.y), Space::World);
    }
};

class Spawner : public Component {
public:
    Template wanderer;
    void Start() override { StartRoutine(SpawnLoop()); }

private:
    Routine SpawnLoop() {
        for (;;) {
            co_await Wait(Random::Range(0.05f, 0.3f));
            GameObject& made = Instantiate(wanderer, Vector3(Random::Range(-5.0f, 5.0f), 0, 0), math::Identity());
            Destroy(made, Random::Range(0.1f, 1.5f));
        }
    }
};

uint64_t HashState(const Scene& scene) {
    uint64_t hash = 1469598103934665603ULL;  // FNV-1a over every object's name and world position
    auto mix = [&](const void* data, size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < size; ++i) hash = (hash ^ bytes[i]) * 1099511628211ULL;
    };
    for (const auto& object : scene.objects()) {
        mix(object->name.data(), object->name.size());
        Vector3 p = object->transform().position();
        mix(&p, sizeof(p));
    }
    return hash;
}

uint64_t RunScripted(uint64_t seed) {
    test::Harness harness;
    Random::InitState(seed);
    Spawner& spawner = GameObject::Create("Spawner").AddComponent<Spawner>();
    spawner.wanderer = Template("Wanderer", [](GameObject& root) { root.AddComponent<Wanderer>(); });
    harness.Step(600);
    EXPECT_GT(harness.scene().objectCount(), 1u);
    return HashState(harness.scene());
}

TEST(Determinism, TwoRunsFromTheSameSeedEndInTheSameState) {
    EXPECT_EQ(RunScripted(42), RunScripted(42));
    EXPECT_NE(RunScripted(42), RunScripted(7));
}

}  // namespace
