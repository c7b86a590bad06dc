// Whole bakes of the game's level for the hero: 7 round arenas 20 to 30 units across, each inside a wall of
// box pieces open where its bridges leave, joined by flat 20-unit bridges with a gate at each end. The level
// should bake well under 30 ms. BM_LevelBake/<workers>/<cell> compares worker threads (0: as many as the
// surface picks) and voxel sizes in hundredths of a unit (25 is the default for a hero of radius 0.5).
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

constexpr int kArenas = 7;
constexpr float kBridgeLength = 20.0f;
constexpr float kBridgeWidth = 3.0f;
constexpr int kWallPieces = 36;

float ArenaRadius(int i) { return 10.0f + 5.0f * float(i % 3) / 2.0f; }  // 10, 12.5, 15, 10, ...

Vector3 Heading(float degrees) {
    return Vector3(std::sin(degrees * math::kDegToRad), 0.0f, std::cos(degrees * math::kDegToRad));
}

// A ring of wall pieces just outside the floor's edge, leaving out the pieces that face `openings` (degrees).
void ArenaWall(Transform& parent, const Vector3& center, float radius, const std::vector<float>& openings) {
    GameObject& wall = GameObject::Create("Wall", &parent);
    wall.tag = "Wall";
    const float step = 360.0f / float(kWallPieces);
    const float pieceLength = 2.0f * (radius + 0.25f) * std::tan(0.5f * step * math::kDegToRad) + 0.1f;
    for (int p = 0; p < kWallPieces; ++p) {
        const float yaw = step * float(p);
        bool open = false;
        for (float opening : openings) open = open || std::abs(std::remainder(yaw - opening, 360.0f)) < step;
        if (open) continue;
        GameObject& piece = GameObject::Create("Piece", &wall.transform());
        piece.transform().SetPosition(center + Heading(yaw) * (radius + 0.25f) + Vector3(0.0f, 1.5f, 0.0f));
        piece.transform().SetRotation(math::Euler(0.0f, yaw, 0.0f));
        piece.AddComponent<BoxCollider>().size = Vector3(pieceLength, 3.0f, 0.5f);
    }
}

void Gate(Transform& parent, const Vector3& floorPoint, float yawDegrees) {
    GameObject& gate = GameObject::Create("Gate", &parent);
    gate.tag = "Gate";
    gate.transform().SetPosition(floorPoint + Vector3(0.0f, 1.5f, 0.0f));
    gate.transform().SetRotation(math::Euler(0.0f, yawDegrees, 0.0f));
    gate.AddComponent<BoxCollider>().size = Vector3(kBridgeWidth + 1.0f, 3.0f, 0.5f);
}

NavigationSurface& BuildLevel() {
    GameObject& level = GameObject::Create("Level");
    Transform& parent = level.transform();
    Vector3 center(0.0f);
    float heading = 40.0f;
    float arrival = 0.0f;  // direction of the bridge that came in, from this arena's centre
    for (int i = 0; i < kArenas; ++i) {
        const float radius = ArenaRadius(i);
        GameObject& floor = GameObject::Create("Floor", &parent);
        floor.transform().SetPosition(center - Vector3(0.0f, 0.5f, 0.0f));  // top face at center.y
        floor.AddComponent<MeshCollider>().mesh = MakePrism(radius, 1.0f, 32);
        std::vector<float> openings;
        if (i > 0) openings.push_back(arrival);
        if (i + 1 < kArenas) openings.push_back(heading);
        ArenaWall(parent, center, radius, openings);
        if (i + 1 == kArenas) break;

        const Vector3 direction = Heading(heading);
        const Vector3 start = center + direction * radius;
        const Vector3 end = start + direction * kBridgeLength;
        GameObject& bridge = GameObject::Create("Bridge", &parent);
        bridge.transform().SetRotation(math::Euler(0.0f, heading, 0.0f));
        bridge.transform().SetPosition((start + end) * 0.5f - Vector3(0.0f, 0.25f, 0.0f));
        bridge.AddComponent<BoxCollider>().size = Vector3(kBridgeWidth, 0.5f, kBridgeLength + 2.0f);
        Gate(parent, start + direction * 1.5f, heading);
        Gate(parent, end - direction * 1.5f, heading);

        center = end + direction * ArenaRadius(i + 1);
        arrival = heading + 180.0f;
        heading = -heading;
    }
    NavigationSurface& surface = level.AddComponent<NavigationSurface>();
    surface.agentType = NavigationAgentType::Hero;
    surface.collectObjects = CollectObjects::All;
    return surface;
}

void BM_LevelBake(benchmark::State& state) {
    Log::EnableConsole(false);
    Engine engine;
    NavigationSurface& surface = BuildLevel();
    surface.settings.bakeWorkers = static_cast<int>(state.range(0));
    surface.settings.cellSize = float(state.range(1)) / 100.0f;
    for (auto _ : state) surface.Build();
    state.counters["tiles"] = surface.lastBake().tiles;
    state.counters["sources"] = surface.lastBake().sources;
    state.counters["obstacles"] = surface.lastBake().obstacles;
}
BENCHMARK(BM_LevelBake)
    ->ArgNames({"workers", "cell"})
    ->Args({1, 25})
    ->Args({2, 25})
    ->Args({4, 25})
    ->Args({0, 25})
    ->Args({1, 35})
    ->Args({0, 35})
    ->Unit(benchmark::kMillisecond);

}  // namespace
