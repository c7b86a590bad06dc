#pragma once
// The mobs' part of the scene "Game".

#include "content/game/GameScene.h"

namespace content {

void BuildMobs(const GameSceneBuild& build);

}  // namespace content
