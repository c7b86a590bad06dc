#pragma once
// The game's scenes, registered in build order: 0 "Boot", 1 "Game".

namespace engine {
class SceneRegistry;
}

namespace content {

inline constexpr const char* kBootScene = "Boot";
inline constexpr const char* kGameScene = "Game";

/// Registers "Boot" (build index 0) and "Game" (build index 1).
void RegisterScenes(engine::SceneRegistry& scenes);

}  // namespace content
