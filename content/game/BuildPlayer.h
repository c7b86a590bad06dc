#pragma once
// The hero's part of the scene "Game". The hero itself is made from its template when a run starts, under
// kDynamicContainer.

#include "content/game/GameScene.h"

namespace content {

/// PlayerManager (the chosen themes, card levels and life of the hero) sits on this object.
inline constexpr const char* kPlayerManager = "PlayerManager";

void BuildPlayer(const GameSceneBuild& build);

}  // namespace content
