#pragma once
// The game flow's part of the scene "Game": the managers object, the lab root and the run root with the level
// containers the other subsystems parent their run-time objects to.

#include "content/game/GameScene.h"

namespace content {

/// GameManager, LevelManager, LightManager, SkyboxManager and DebugManager sit on this object.
inline constexpr const char* kGameManager = "GameManager";
/// Root of the lab scenery (GameManager's `lab`): shown when the scene starts, destroyed when a run starts.
inline constexpr const char* kLabRoot = "Lab";
/// Root of the run scenery (GameManager's `game`); the containers below are its children, in this order.
inline constexpr const char* kRunRoot = "Run";
inline constexpr const char* kDynamicContainer = "DynamicContainer";          // the hero
inline constexpr const char* kWorldContainer = "WorldContainer";              // kept as a setting; nothing reads it
inline constexpr const char* kLevelContainer = "LevelContainer";              // the start zone, the level's root
inline constexpr const char* kArrowContainer = "ArrowContainer";              // the zones' arrow markers
inline constexpr const char* kMobsContainer = "MobsContainer";                // spawned mobs
inline constexpr const char* kProjectileContainer = "ProjectileContainer";    // projectiles in flight
inline constexpr const char* kZonesAttackContainer = "ZonesAttackContainer";  // zone attacks
inline constexpr const char* kPropsContainer = "PropsContainer";              // coins
inline constexpr const char* kLevelContainers[] = {kDynamicContainer,     kWorldContainer, kLevelContainer,
                                                   kArrowContainer,       kMobsContainer,  kProjectileContainer,
                                                   kZonesAttackContainer, kPropsContainer};

void BuildFlow(const GameSceneBuild& build);

}  // namespace content
