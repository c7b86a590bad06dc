#pragma once
// The pieces a level is built from, as templates: the arena with its circle and hexagon variants, the bridge,
// the gate, the zone detector with its spinning arrow, the start zone, the end arena, the crate, the box group
// and the coin. Sizes are in
// the piece's own units before the level scales it (an arena's scale is drawn per run, 2 to 10 by player level,
// and everything hanging from it inherits that scale), so the defaults are small.
//
//   LevelManager& level = ...;
//   level.arenaTemplate = content::ArenaTemplate();
//   level.startZoneTemplate = content::StartZoneTemplate();
//
// Layout of an arena, in its own space: the entry is at the origin, the floor's centre at (0, 0, floorRadius) and
// the floor's top at y = 0. Directions around the centre are yaws in degrees (0 = +z, 90 = +x, the right side).
// Walls (tag "Wall") ring the floor with gaps for the entry and every candidate exit; a gate (tag "Gate")
// stands in each gap. Walls and gates sit under the floor object, so the mobs' surface baked from the floor
// treats them as obstacles.

#include "engine/core/Material.h"
#include "engine/core/Math.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"

#include <string>
#include <vector>

class Bridge;
class Gate;
class ZoneDetector;

namespace content {

/// The shared looks of the level's pieces.
struct ArenaLooks {
    engine::MaterialPtr circleFloor;
    engine::MaterialPtr hexagonFloor;
    engine::MaterialPtr wall;
    engine::MaterialPtr gateDefault;
    engine::MaterialPtr gateActive;
    engine::MaterialPtr bridge;
    engine::MaterialPtr startFloor;
    engine::MaterialPtr endFloor;
    engine::MaterialPtr platform;
    engine::MaterialPtr arrow;
    engine::MaterialPtr chest;
    engine::MaterialPtr lid;
    engine::MaterialPtr zone;
    engine::MaterialPtr box;
    engine::MaterialPtr coin;
    // Trims drawn only (no colliders), so they change nothing the walk or the fight feels.
    engine::MaterialPtr circleInlay;
    engine::MaterialPtr hexagonInlay;
    engine::MaterialPtr wallCap;
    engine::MaterialPtr gateBars;
    engine::MaterialPtr bridgeRail;
    engine::MaterialPtr chestBand;
    engine::MaterialPtr chestGlow;
    engine::MaterialPtr boxFrame;
    engine::MaterialPtr coinFace;
    engine::MaterialPtr platformRing;
};
/// Made once and shared by every piece.
const ArenaLooks& Looks();

struct GateDef {
    /// Across the opening, its height and its thickness, world units.
    engine::Vector3 size{1.8f, 1.4f, 0.25f};
};

struct BridgeDef {
    /// From the hinge to the exit point, and across, world units.
    float length = 3.0f;
    float width = 1.3f;
    float thickness = 0.3f;
    /// How far the walkable mesh reaches past each end into the floors it joins, so the walk over is seamless.
    float overlap = 0.5f;
    /// The exit detector, in front of the bridge's gate inside the arena: across, high, deep, world units.
    engine::Vector3 detectorSize{1.8f, 2.0f, 1.0f};
    /// Gap between the gate and the detector, world units.
    float detectorGap = 0.3f;
};

struct CoinDef {
    /// World units within which a coin flies to the hero.
    float distanceMax = 6.0f;
    /// Extra gravity on a coin, as a multiple of the world's.
    float gravityFactor = 1.0f;
    float radius = 0.2f;
    /// Kilograms: a burst's impulse (up to 3 newton-seconds a side) throws a coin a few units.
    float mass = 1.0f;
};

struct BoxGroupDef {
    /// Boxes in a ring around the group's centre, and one coin spawner for each, under the group.
    int boxCount = 3;
    /// World units (a group is made unscaled, whatever its arena's scale): a box's side and the ring's radius.
    /// A small ring keeps the group clear of the hero's straight walks across the floor.
    float boxSize = 0.6f;
    float ringRadius = 0.5f;
};

struct ArenaDef {
    /// Centre to rim of the floor (circumradius of the hexagon), world units before the level's scale.
    float floorRadius = 3.0f;
    float floorThickness = 0.4f;
    /// Sides of the circle's floor and of its wall ring.
    int circleSegments = 32;
    float wallHeight = 1.0f;
    float wallThickness = 0.25f;
    /// Longest wall piece along the rim, degrees (the circle's ring is cut this fine).
    float wallPieceDegrees = 15.0f;
    GateDef gate;
    BridgeDef bridge;
    /// Yaws of the candidate exits on the right side; the left side mirrors them. [Limit: 0 < yaw < 180]
    std::vector<float> circleExitYaws{45.0f, 90.0f};
    std::vector<float> hexagonExitYaws{30.0f, 90.0f};
    /// The mobs' spawn disc, as a fraction of the floor radius.
    float spawnZoneFraction = 0.6f;
    /// Voxel size of the mobs' surface on the floor, world units (a mob needs no finer grid than the hero).
    float navigationCellSize = 0.5f;
    /// Depth and height of the spawn detector, a band across the floor behind the entry, world units.
    float spawnDetectorDepth = 0.8f;
    float spawnDetectorHeight = 2.0f;
    /// Where the band lies, as a fraction of the radius from the entry towards the centre.
    float spawnDetectorFraction = 0.35f;
    /// Box spawners in each variant's box container, on the line from the floor's centre away from the entry,
    /// at these fractions of the radius: the hero's walks from the entry to every exit pass wide of that line.
    /// The level keeps the first ones (LevelManager's nbBoxSpawner).
    std::vector<float> boxSpawnerFractions{0.45f, 0.85f};
    BoxGroupDef boxes;
};

struct StartZoneDef {
    /// The start floor: a slab from z = -back to z = length, `width` across, world units. The hero starts at
    /// the origin.
    float width = 6.0f;
    float back = 3.0f;
    float length = 7.0f;
    float thickness = 0.4f;
    /// Where the crate stands and where the detector band lies, world units.
    engine::Vector3 crateSpot{-1.8f, 0.0f, 2.0f};
    float detectorZ = 5.5f;
    engine::Vector3 detectorSize{6.0f, 2.0f, 0.8f};
    /// A sill under the first arena's entry gate, reaching `thresholdLength` into that arena. The slab alone
    /// meets a hexagon's entry corner in a single point, which the hero's surface, shrunk by the agent's radius,
    /// often does not cross.
    float thresholdWidth = 3.0f;
    float thresholdLength = 1.5f;
};

struct EndArenaDef {
    float floorRadius = 3.0f;
    float floorThickness = 0.4f;
    /// The platform at the floor's centre, and the end detector over it, world units.
    float platformRadius = 1.2f;
    engine::Vector3 detectorSize{2.0f, 2.0f, 2.0f};
    /// Voxel size of the hero's surface over the whole level: the walk needs no finer grid (the hero's radius),
    /// and a coarser one keeps the bake of a long level short. World units.
    float navigationCellSize = 0.5f;
    /// Voxels along a tile's side: large tiles waste less on borders over a level's wide floors, small ones
    /// make a gate's refresh cheaper; 64 baked a 7-arena level fastest.
    int navigationTileSize = 64;
};

struct ArrowDef {
    /// Degrees per frame.
    float speedRotation = 3.0f;
    float radius = 0.35f;
    float height = 0.7f;
};

struct CrateDef {
    engine::Vector3 chestSize{0.9f, 0.55f, 0.6f};
    float lidHeight = 0.15f;
    /// The touch volume around the chest, world units.
    engine::Vector3 triggerSize{1.4f, 1.2f, 1.2f};
};

/// A gate standing at `position` (its base's centre) turned by `yaw`, tagged "Gate", default look.
Gate& BuildGate(engine::Transform& parent, const std::string& name, const engine::Vector3& position, float yaw,
                const GateDef& def = {});
/// A trigger box of `size` centred on `position`, turned by `yaw`, with its detector.
ZoneDetector& BuildZoneDetector(engine::Transform& parent, const std::string& name, const engine::Vector3& position,
                                const engine::Vector3& size, float yaw = 0.0f, bool isEnd = false);
/// A candidate exit at `position` (the hinge on the floor's rim) leaving along `yaw`.
Bridge& BuildBridge(engine::Transform& parent, const std::string& name, const engine::Vector3& position, float yaw,
                    bool isRightSide, const BridgeDef& def = {});

engine::Template ArenaTemplate(const ArenaDef& def = {});
engine::Template StartZoneTemplate(const StartZoneDef& def = {});
engine::Template EndArenaTemplate(const EndArenaDef& def = {});
engine::Template ArrowZoneTemplate(const ArrowDef& def = {});
engine::Template CrateTemplate(const CrateDef& def = {});
/// A box group: boxes tagged "Box" in a ring, each with its coin spawner, under one Boxes.
engine::Template BoxGroupTemplate(const BoxGroupDef& def = {});
/// A coin tagged "Coin": a small dynamic body with its extra gravity.
engine::Template CoinTemplate(const CoinDef& def = {});

}  // namespace content
