#pragma once
// The arena world's part of the scene "Game".

#include "content/game/GameScene.h"

namespace content {

void BuildArena(const GameSceneBuild& build);

}  // namespace content
