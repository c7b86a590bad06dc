#pragma once
// The tuning values of the arena world: the [arena] table of the settings file. The first four fill
// LevelManager's fields of the same names; the rest shape the level's pieces (content/arena/ArenaTemplates.h),
// in the pieces' own units before a level scales an arena (2 to 10 by player level). Defaults equal the shipped
// file's values.

#include "engine/core/Math.h"

namespace content {

class SettingsTable;

struct ArenaSettings {
    /// Degrees: the random tilt of an exit bridge, x the lowest, y the highest.
    engine::Vector2 arenaBridgeMinMaxRotation{-8.0f, 8.0f};
    /// Degrees: the tilt the first arena turns back by (the start zone has no bridge).
    float lastArenaBridgeRotation = 0.0f;
    /// Box spawners kept per arena; coin spawners per box group; coins per coin spawner.
    int nbBoxSpawner = 2;
    int nbCoinSpawner = 1;
    int nbCoinPerBox = 3;

    /// World units: an arena floor's radius, its wall height, an exit bridge's length and width.
    float floorRadius = 4.0f;
    float wallHeight = 1.0f;
    float bridgeLength = 6.0f;
    float bridgeWidth = 1.3f;
    /// Fraction of the floor radius over which mobs appear.
    float spawnZoneFraction = 0.6f;
    /// Degrees per frame a detector's arrow turns.
    float speedRotation = 3.0f;
    /// World units: the voxel size of the hero's surface over the whole level.
    float navigationCellSize = 0.5f;
    /// Boxes in a box group.
    int boxesPerGroup = 3;
    /// World units within which a coin flies to the hero; a coin's extra gravity, in multiples of the world's.
    float coinDistanceMax = 6.0f;
    float coinGravityFactor = 1.0f;
};

/// The keys of [arena].
void Describe(SettingsTable& table, ArenaSettings& settings);

}  // namespace content
