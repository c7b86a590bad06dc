// Navigation bakes on a level of the game's size: 7 round floors of radius 10 to 30 joined by 20-unit bridges
// that turn left and right and slope up and down, a gate at each end of every bridge, baked for the hero.
// BM_NavSurfaceBuild bakes it whole; BM_NavSurfaceGateUpdate opens or closes one gate, then updates. The update
// should cost a tenth of the build or less, and under 2 ms.
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/navigation/NavigationSurface.h"
#include "engine/physics/Collider.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using namespace engine;

constexpr int kFloors = 7;
constexpr float kBridgeLength = 20.0f;
constexpr float kBridgeWidth = 3.0f;
constexpr float kBridgeTilt = 8.0f;  // degrees, alternating up and down

struct Level {
    GameObject* root = nullptr;
    NavigationSurface* surface = nullptr;
    std::vector<GameObject*> gates;
};

GameObject& Gate(Transform& parent, const Vector3& floorPoint, float yawDegrees, int index) {
    GameObject& gate = GameObject::Create("Gate_" + std::to_string(index), &parent);
    gate.tag = "Gate";
    gate.transform().SetPosition(floorPoint + Vector3(0.0f, 1.5f, 0.0f));
    gate.transform().SetRotation(math::Euler(0.0f, yawDegrees, 0.0f));
    gate.AddComponent<BoxCollider>().size = Vector3(kBridgeWidth + 1.0f, 3.0f, 0.5f);
    return gate;
}

Level BuildLevel() {
    Level level;
    level.root = &GameObject::Create("Level");
    Transform& parent = level.root->transform();
    Vector3 center(0.0f);
    float heading = 35.0f;
    for (int i = 0; i < kFloors; ++i) {
        const float radius = 10.0f + 20.0f * float(i) / float(kFloors - 1);
        GameObject& floor = GameObject::Create("Floor_" + std::to_string(i), &parent);
        floor.transform().SetPosition(center - Vector3(0.0f, 0.5f, 0.0f));  // top face at center.y
        floor.AddComponent<MeshCollider>().mesh = MakePrism(radius, 1.0f, 32);
        if (i + 1 == kFloors) break;

        // The bridge leaves this floor's edge along `heading` and climbs or drops to the next floor.
        const float nextRadius = 10.0f + 20.0f * float(i + 1) / float(kFloors - 1);
        const Vector3 direction(std::sin(heading * math::kDegToRad), 0.0f, std::cos(heading * math::kDegToRad));
        const float rise = kBridgeLength * std::tan((i % 2 == 0 ? kBridgeTilt : -kBridgeTilt) * math::kDegToRad);
        const Vector3 start = center + direction * radius;
        const Vector3 end = start + direction * kBridgeLength + Vector3(0.0f, rise, 0.0f);
        GameObject& bridge = GameObject::Create("Bridge_" + std::to_string(i), &parent);
        const float pitch = -std::atan2(rise, kBridgeLength) * math::kRadToDeg;
        bridge.transform().SetRotation(math::Euler(pitch, heading, 0.0f));
        bridge.transform().SetPosition((start + end) * 0.5f - bridge.transform().up() * 0.25f);
        const float slopeLength = std::sqrt(kBridgeLength * kBridgeLength + rise * rise);
        bridge.AddComponent<BoxCollider>().size = Vector3(kBridgeWidth, 0.5f, slopeLength + 2.0f);

        const float t = 1.5f / kBridgeLength;  // gates stand 1.5 units onto the bridge from either end
        level.gates.push_back(&Gate(parent, start + (end - start) * t, heading, 2 * i));
        level.gates.push_back(&Gate(parent, end + (start - end) * t, heading, 2 * i + 1));

        center = end + direction * nextRadius;
        heading = -heading;
    }
    level.surface = &level.root->AddComponent<NavigationSurface>();
    level.surface->agentType = NavigationAgentType::Hero;
    level.surface->collectObjects = CollectObjects::All;
    return level;
}

void ReportBake(benchmark::State& state, const NavigationSurface& surface) {
    state.counters["tiles"] = surface.lastBake().tiles;
    state.counters["tilesBuilt"] = surface.lastBake().tilesBuilt;
    state.counters["obstacles"] = surface.lastBake().obstacles;
}

void BM_NavSurfaceBuild(benchmark::State& state) {
    Log::EnableConsole(false);
    Engine engine;
    Level level = BuildLevel();
    for (auto _ : state) level.surface->Build();
    ReportBake(state, *level.surface);
}
BENCHMARK(BM_NavSurfaceBuild)->Unit(benchmark::kMillisecond);

void BM_NavSurfaceGateUpdate(benchmark::State& state) {
    Log::EnableConsole(false);
    Engine engine;
    Level level = BuildLevel();
    level.surface->Build();
    GameObject& gate = *level.gates[level.gates.size() / 2];
    for (auto _ : state) {
        gate.SetActive(!gate.activeSelf());  // OpenGate / CloseGate
        level.surface->Update();
    }
    ReportBake(state, *level.surface);
}
BENCHMARK(BM_NavSurfaceGateUpdate)->Unit(benchmark::kMillisecond);

}  // namespace
