/*
 * Binds each key of the arena table to its field, together with the lowest and highest values
 * meant for it. The fields' initial values serve as the defaults.
 */
#include "content/arena/ArenaSettings.h"

#include "content/settings/SettingsTable.h"

namespace content {

void Describe(SettingsTable& table, ArenaSettings& s) {
    table.Vector2("arenaBridgeMinMaxRotation", s.arenaBridgeMinMaxRotation, -30.0f, 30.0f);
    table.Float("lastArenaBridgeRotation", s.lastArenaBridgeRotation, -30.0f, 30.0f);
    // Both spawner counts and the coins per box may be zero, which means none.
    table.Int("nbBoxSpawner", s.nbBoxSpawner, 0, 16);
    table.Int("nbCoinSpawner", s.nbCoinSpawner, 0, 16);
    table.Int("nbCoinPerBox", s.nbCoinPerBox, 0, 50);
    table.Float("floorRadius", s.floorRadius, 1.0f, 20.0f);
    table.Float("wallHeight", s.wallHeight, 0.2f, 5.0f);
    table.Float("bridgeLength", s.bridgeLength, 1.0f, 20.0f);
    table.Float("bridgeWidth", s.bridgeWidth, 0.6f, 10.0f);
    table.Float("spawnZoneFraction", s.spawnZoneFraction, 0.1f, 0.9f);
    table.Float("speedRotation", s.speedRotation, 0.0f, 45.0f);
    // The lower bound stays above zero because a surface cannot be divided into voxels of no size.
    table.Float("navigationCellSize", s.navigationCellSize, 0.1f, 1.0f);
    table.Int("boxesPerGroup", s.boxesPerGroup, 1, 6);
    table.Float("coinDistanceMax", s.coinDistanceMax, 0.0f, 50.0f);
    table.Float("coinGravityFactor", s.coinGravityFactor, 0.0f, 10.0f);
}

}  // namespace content
