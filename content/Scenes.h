#pragma once
// The game's scenes, registered in build order: 0 "Boot", 1 "Game", then 2 "Showcase" (every mesh, material,
// effect and widget the engine draws, for looking at the renderer).

#include "content/settings/GameSettings.h"

namespace engine {
class SceneRegistry;
}

namespace content {

inline constexpr const char* kBootScene = "Boot";
inline constexpr const char* kGameScene = "Game";
inline constexpr const char* kShowcaseScene = "Showcase";
/// Every scene, in build order.
inline constexpr const char* kSceneNames[] = {kBootScene, kGameScene, kShowcaseScene};

/// Registers "Boot" (build index 0), "Game" (build index 1) and "Showcase" (build index 2). The game scene is built
/// with `settings` (a copy is kept, so the caller's may go); without them, with the defaults, which are the shipped
/// file's values.
void RegisterScenes(engine::SceneRegistry& scenes, const GameSettings& settings = {});

}  // namespace content
