#include "content/game/BuildArena.h"

#include "content/arena/ArenaTemplates.h"
#include "content/game/BuildFlow.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/arena/Box.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelManager.h"

namespace content {

void BuildArena(const GameSceneBuild& build) {
    // Nothing in the scene from the start: arenas, bridges, gates, zones and crates are made from these templates
    // by the level assembly, under LevelContainer, when a run starts; coins by boxes and mobs as they break or die.
    engine::GameObject* managers = engine::GameObject::Find(kGameManager);
    LevelManager* level = managers ? managers->GetComponent<LevelManager>() : nullptr;
    GameManager* game = managers ? managers->GetComponent<GameManager>() : nullptr;
    if (!level || !game) {
        engine::Log::Error("BuildArena: no {0} object with its managers; the level has no pieces", kGameManager);
        return;
    }
    const ArenaSettings& s = build.settings.arena;
    level->arenaBridgeMinMaxRotation = s.arenaBridgeMinMaxRotation;
    level->lastArenaBridgeRotation = s.lastArenaBridgeRotation;
    level->nbBoxSpawner = s.nbBoxSpawner;
    level->nbCoinSpawner = s.nbCoinSpawner;
    level->nbCoinPerBox = s.nbCoinPerBox;

    ArenaDef arena;
    arena.floorRadius = s.floorRadius;
    arena.wallHeight = s.wallHeight;
    arena.bridge.length = s.bridgeLength;
    arena.bridge.width = s.bridgeWidth;
    arena.spawnZoneFraction = s.spawnZoneFraction;
    arena.boxes.boxCount = s.boxesPerGroup;
    CoinDef coin;
    coin.distanceMax = s.coinDistanceMax;
    coin.gravityFactor = s.coinGravityFactor;
    EndArenaDef end;
    end.floorRadius = s.floorRadius;
    end.navigationCellSize = s.navigationCellSize;
    ArrowDef arrow;
    arrow.speedRotation = s.speedRotation;

    level->startZoneTemplate = StartZoneTemplate();
    level->arenaTemplate = ArenaTemplate(arena);
    level->endZoneTemplate = EndArenaTemplate(end);
    game->crateTemplate = CrateTemplate();
    game->arrowZoneTemplate = ArrowZoneTemplate(arrow);
    game->coinTemplate = CoinTemplate(coin);
    Box::InstallBreakHook();
}

}  // namespace content
