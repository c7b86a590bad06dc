#pragma once
// Combat's part of the scene "Game".

#include "content/game/GameScene.h"

namespace content {

void BuildCombat(const GameSceneBuild& build);

}  // namespace content
