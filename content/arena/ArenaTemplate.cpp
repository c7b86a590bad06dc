// The arena template: both variants complete, the circle and the hexagon.
#include "content/arena/ArenaTemplates.h"
#include "content/arena/PieceParts.h"

#include "engine/core/GameObject.h"
#include "engine/core/Mesh.h"
#include "engine/navigation/NavigationSurface.h"
#include "engine/render/MeshRenderer.h"
#include "game/arena/Arena.h"
#include "game/arena/ArenaLayers.h"
#include "game/arena/Base.h"
#include "game/arena/BoxSpawner.h"
#include "game/arena/Bridge.h"
#include "game/arena/Gate.h"
#include "game/arena/ZoneDetector.h"

#include <algorithm>
#include <cmath>
#include <string>

using engine::GameObject;
using engine::Vector3;

namespace content {
namespace {

constexpr float kDegrees = 3.14159265358979f / 180.0f;

Vector3 Direction(float yaw) { return Vector3(std::sin(yaw * kDegrees), 0.0f, std::cos(yaw * kDegrees)); }

// The floor's outline: distance from the centre to the rim along a yaw.
struct Outline {
    float radius;
    bool hexagon;

    float At(float yaw) const {
        if (!hexagon) return radius;
        // Corners every 60 degrees from yaw 0 (the prism's first corner lies on +z).
        const float fromCorner = std::fmod(std::fmod(yaw, 60.0f) + 60.0f, 60.0f);
        return radius * std::cos(30.0f * kDegrees) / std::cos((fromCorner - 30.0f) * kDegrees);
    }
    Vector3 Point(float yaw) const { return Direction(yaw) * At(yaw); }
};

// The walls between the openings: straight pieces from rim point to rim point, cut at the hexagon's corners so
// they follow its edges, and no longer than `maxPiece` degrees so they follow the circle.
void BuildWalls(engine::Transform& floor, const Outline& outline, const std::vector<float>& openings, float halfGap,
                float floorTop, const ArenaDef& def) {
    std::vector<float> sorted = openings;
    std::sort(sorted.begin(), sorted.end());
    int piece = 0;
    for (size_t i = 0; i < sorted.size(); ++i) {
        const float from = sorted[i] + halfGap;
        const float to = (i + 1 < sorted.size() ? sorted[i + 1] : sorted.front() + 360.0f) - halfGap;
        if (to <= from) continue;
        std::vector<float> cuts{from};
        if (outline.hexagon)
            for (float corner = std::ceil(from / 60.0f) * 60.0f; corner < to; corner += 60.0f) cuts.push_back(corner);
        cuts.push_back(to);
        for (size_t c = 0; c + 1 < cuts.size(); ++c) {
            const int parts = std::max(1, static_cast<int>(std::ceil((cuts[c + 1] - cuts[c]) / def.wallPieceDegrees)));
            for (int p = 0; p < parts; ++p) {
                const float a0 = cuts[c] + (cuts[c + 1] - cuts[c]) * float(p) / float(parts);
                const float a1 = cuts[c] + (cuts[c + 1] - cuts[c]) * float(p + 1) / float(parts);
                const Vector3 p0 = outline.Point(a0);
                const Vector3 p1 = outline.Point(a1);
                const Vector3 along = p1 - p0;
                const float length = glm::length(along) + def.wallThickness;
                const float yaw = std::atan2(along.x, along.z) / kDegrees - 90.0f;
                GameObject& wall = Piece(floor, "Wall_" + std::to_string(piece++),
                                         (p0 + p1) * 0.5f + Vector3(0.0f, floorTop + def.wallHeight * 0.5f, 0.0f), yaw);
                wall.tag = "Wall";
                wall.layer = arena::kLevelLayer;
                SolidBox(wall, Vector3(length, def.wallHeight, def.wallThickness), Looks().wall);
                GameObject& cap = Piece(wall.transform(), "Cap", Vector3(0.0f, def.wallHeight * 0.5f, 0.0f), 0.0f);
                Draw(cap, engine::MakeBox(Vector3(length, 0.08f, def.wallThickness * 1.3f)), Looks().wallCap);
            }
        }
    }
}

struct Variant {
    engine::Ref<Gate> entry;
    engine::Ref<GameObject> root;
    engine::Ref<GameObject> base;
    engine::Ref<ZoneDetector> spawnDetector;
    engine::Ref<GameObject> spawnZone;
    engine::Ref<engine::NavigationSurface> navMesh;
    engine::Ref<engine::Transform> boxContainer;
    std::vector<engine::Ref<Bridge>> bridges;
    std::vector<engine::Ref<Gate>> gates;
};

Variant BuildVariant(GameObject& arena, bool hexagon, const ArenaDef& def) {
    Variant v;
    const float r = def.floorRadius;
    const Outline outline{r, hexagon};
    const Vector3 centre(0.0f, 0.0f, r);
    GameObject& root = Piece(arena.transform(), hexagon ? "HexagonArena" : "CircleArena", Vector3(0.0f), 0.0f);
    v.root = root;

    // The floor's top is at y = 0; its children (walls, gates) are placed from the floor's centre.
    GameObject& base =
        Piece(root.transform(), "BaseArena", centre - Vector3(0.0f, def.floorThickness * 0.5f, 0.0f), 0.0f);
    const float top = def.floorThickness * 0.5f;
    SolidMesh(base, engine::MakePrism(r, def.floorThickness, hexagon ? 6 : def.circleSegments),
              hexagon ? Looks().hexagonFloor : Looks().circleFloor);
    base.AddComponent<Base>();
    // A paler inlay inside the rim and a small one at the centre, drawn only, give the floor a ring to read by.
    for (float fraction : {0.72f, 0.2f}) {
        // The small one a little higher, so it never fights the large one for the same depth.
        const float lift = fraction < 0.5f ? 0.03f : 0.015f;
        GameObject& inlay = Piece(base.transform(), "Inlay", Vector3(0.0f, top + lift, 0.0f), 0.0f);
        Draw(inlay, engine::MakeDisc(r * fraction, hexagon ? 6 : def.circleSegments),
             fraction < 0.5f ? (hexagon ? Looks().circleInlay : Looks().hexagonInlay)
                             : (hexagon ? Looks().hexagonInlay : Looks().circleInlay));
    }
    auto& navMesh = base.AddComponent<engine::NavigationSurface>();
    navMesh.agentType = engine::NavigationAgentType::Mob;
    navMesh.collectObjects = engine::CollectObjects::Children;
    navMesh.settings.cellSize = def.navigationCellSize;
    navMesh.SetEnabled(false);  // baked when the arena is set up
    v.base = base;
    v.navMesh = navMesh;

    const std::vector<float>& rightYaws = hexagon ? def.hexagonExitYaws : def.circleExitYaws;
    std::vector<float> openings{180.0f};
    for (float yaw : rightYaws) openings.insert(openings.end(), {yaw, 360.0f - yaw});
    const float halfGap = std::asin(std::min(1.0f, def.gate.size.x * 0.5f / (r * 0.9f))) / kDegrees;
    BuildWalls(base.transform(), outline, openings, halfGap, top, def);

    const Vector3 floorTop(0.0f, top, 0.0f);
    v.entry = BuildGate(base.transform(), "EntryGate", outline.Point(180.0f) + floorTop, 180.0f, def.gate);

    // Candidates in the order right, left, pairwise: every variant has both sides.
    int k = 0;
    for (float yaw : rightYaws) {
        for (float side : {1.0f, -1.0f}) {
            const float at = yaw * side;
            const std::string suffix = std::to_string(k++);
            v.gates.emplace_back(
                BuildGate(base.transform(), "Gate_" + suffix, outline.Point(at) + floorTop, at, def.gate));
            v.bridges.emplace_back(BuildBridge(root.transform(), "Bridge_" + suffix, centre + outline.Point(at), at,
                                               side > 0.0f, def.bridge));
        }
    }

    // A band across the floor just inside the entry: the hero cannot come in without crossing it.
    const float bandZ = r * def.spawnDetectorFraction;
    v.spawnDetector =
        BuildZoneDetector(root.transform(), "MobsSpawnDetector", Vector3(0.0f, def.spawnDetectorHeight * 0.5f, bandZ),
                          Vector3(2.0f * r, def.spawnDetectorHeight, def.spawnDetectorDepth));

    // Mobs appear over this disc; its drawn bounds give the area, so it is kept but not shown.
    GameObject& spawnZone = Piece(root.transform(), "MobsSpawnZone", centre + Vector3(0.0f, 0.01f, 0.0f), 0.0f);
    auto& zoneDisc = spawnZone.AddComponent<engine::MeshRenderer>();
    zoneDisc.mesh = engine::MakeDisc(r * def.spawnZoneFraction, 24);
    zoneDisc.SetSharedMaterial(Looks().zone);
    zoneDisc.SetEnabled(false);
    v.spawnZone = spawnZone;

    // Box spawners beyond the centre, away from the entry.
    GameObject& boxContainer = Piece(root.transform(), "BoxContainer", centre, 0.0f);
    const engine::Template boxGroup = BoxGroupTemplate(def.boxes);
    for (size_t k = 0; k < def.boxSpawnerFractions.size(); ++k) {
        const Vector3 at(0.0f, 0.0f, r * def.boxSpawnerFractions[k]);
        GameObject& spot = Piece(boxContainer.transform(), "BoxSpawner" + std::to_string(k), at, 0.0f);
        spot.AddComponent<BoxSpawner>().templateBoxes = boxGroup;
    }
    v.boxContainer = boxContainer.transform();
    return v;
}

}  // namespace

engine::Template ArenaTemplate(const ArenaDef& def) {
    return engine::Template("Arena", [def](GameObject& root) {
        const Variant circle = BuildVariant(root, false, def);
        const Variant hexagon = BuildVariant(root, true, def);
        Arena& arena = root.AddComponent<Arena>();
        arena.circleEntry = circle.entry;
        arena.circleArena = circle.root;
        arena.circleBaseArena = circle.base;
        arena.circleMobsSpawnDetector = circle.spawnDetector;
        arena.circleMobsSpawnZone = circle.spawnZone;
        arena.circleNavMeshMobs = circle.navMesh;
        arena.boxCircleContainer = circle.boxContainer;
        arena.circleBridges = circle.bridges;
        arena.circleGates = circle.gates;
        arena.hexagonEntry = hexagon.entry;
        arena.hexagonArena = hexagon.root;
        arena.hexagonBaseArena = hexagon.base;
        arena.hexagonMobsSpawnDetector = hexagon.spawnDetector;
        arena.hexagonMobsSpawnZone = hexagon.spawnZone;
        arena.hexagonNavMeshMobs = hexagon.navMesh;
        arena.boxHexagonContainer = hexagon.boxContainer;
        arena.hexagonBridges = hexagon.bridges;
        arena.hexagonGates = hexagon.gates;
    });
}

}  // namespace content
