// The two ends of a level: the start zone and the end arena with its platform.
#include "content/arena/ArenaTemplates.h"
#include "content/arena/PieceParts.h"

#include "engine/core/GameObject.h"
#include "engine/core/Mesh.h"
#include "engine/navigation/NavigationSurface.h"
#include "game/arena/EndArena.h"
#include "game/arena/PlatformEndAnimation.h"
#include "game/arena/StartArena.h"
#include "game/arena/ZoneDetector.h"

using engine::GameObject;
using engine::Vector3;

namespace content {

// Builds the two end pieces of a level as templates whose lambdas keep their own copy of `def`, so
// the caller's definition need not outlive them. Each lambda places its child pieces under the
// root first, then adds the arena component to the root and hands it the pieces it works with. In
// both, walkable floors have their tops at or just above y = 0 and the level runs towards +z.
engine::Template StartZoneTemplate(const StartZoneDef& def) {
    return engine::Template("StartZone", [def](GameObject& root) {
        const float depth = def.back + def.length;
        // Centred so the slab spans z = -back to z = length: with back 2 and length 10, depth is
        // 12 and the centre is at z = 4.
        GameObject& floor = Piece(root.transform(), "Floor",
                                  Vector3(0.0f, -def.thickness * 0.5f, (def.length - def.back) * 0.5f), 0.0f);
        SolidMesh(floor, engine::MakeBox(Vector3(def.width, def.thickness, depth)), Looks().startFloor);
        // A hair above the arena's floor where the two overlap, so neither shows through the other.
        const float sillLift = 0.01f;
        // Starts exactly where the floor ends and reaches `thresholdLength` beyond it, past the
        // SpawnNextZone point at z = length.
        GameObject& sill =
            Piece(root.transform(), "Threshold",
                  Vector3(0.0f, sillLift - def.thickness * 0.5f, def.length + def.thresholdLength * 0.5f), 0.0f);
        SolidMesh(sill, engine::MakeBox(Vector3(def.thresholdWidth, def.thickness, def.thresholdLength)),
                  Looks().startFloor);

        GameObject& crateSpot = Piece(root.transform(), "SpawnCrate", def.crateSpot, 0.0f);
        GameObject& next = Piece(root.transform(), "SpawnNextZone", Vector3(0.0f, 0.0f, def.length), 0.0f);
        ZoneDetector& detector =
            BuildZoneDetector(root.transform(), "ZoneDetector", Vector3(0.0f, def.detectorSize.y * 0.5f, def.detectorZ),
                              def.detectorSize);

        StartArena& start = root.AddComponent<StartArena>();
        start.spawnNextZone = next.transform();
        start.zoneDetector = detector;
        start.spawnCrate = crateSpot.transform();
    });
}

engine::Template EndArenaTemplate(const EndArenaDef& def) {
    return engine::Template("EndArena", [def](GameObject& root) {
        // One radius ahead of the root, so the root lies on the floor's rim instead of at its
        // middle.
        const Vector3 centre(0.0f, 0.0f, def.floorRadius);
        GameObject& floor =
            Piece(root.transform(), "Mesh", centre - Vector3(0.0f, def.floorThickness * 0.5f, 0.0f), 0.0f);
        SolidMesh(floor, engine::MakePrism(def.floorRadius, def.floorThickness, 32), Looks().endFloor);

        // The hero rides the platform once it stands on it; it is drawn only, the floor carries the walk.
        GameObject& platform =
            Piece(root.transform(), "PlatformEndAnimation", centre + Vector3(0.0f, 0.02f, 0.0f), 0.0f);
        Draw(platform, engine::MakeDisc(def.platformRadius, 24), Looks().platform);
        // A fifth wider than the platform and 0.01 below it, so only its outer band shows and the
        // two discs never share a plane.
        GameObject& ring = Piece(root.transform(), "PlatformRing", centre + Vector3(0.0f, 0.01f, 0.0f), 0.0f);
        Draw(ring, engine::MakeDisc(def.platformRadius * 1.2f, 24), Looks().platformRing);
        PlatformEndAnimation& ride = platform.AddComponent<PlatformEndAnimation>();
        // Parented to the platform, so the volume moves with it; the final `true` marks it as the
        // end detector, which also skips the drawn floor mark.
        ZoneDetector& detector =
            BuildZoneDetector(platform.transform(), "ZoneDetector", Vector3(0.0f, def.detectorSize.y * 0.5f, 0.0f),
                              def.detectorSize, 0.0f, true);
        detector.PlatformEndAnimation = ride;

        // The hero's surface over the whole level; gates and walls are its obstacles.
        auto& surface = root.AddComponent<engine::NavigationSurface>();
        surface.agentType = engine::NavigationAgentType::Hero;
        surface.collectObjects = engine::CollectObjects::All;
        surface.settings.cellSize = def.navigationCellSize;
        surface.settings.tileSize = def.navigationTileSize;

        EndArena& end = root.AddComponent<EndArena>();
        end.zoneDetector = detector;
        end.mesh = floor.transform();
    });
}

}  // namespace content
