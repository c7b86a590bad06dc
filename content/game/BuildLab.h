#pragma once
// The hero lab's part of the scene "Game": the lab scenery, under the lab root the flow builder made.

#include "content/game/GameScene.h"

namespace content {

/// LabManager sits on this object, a child of kLabRoot.
inline constexpr const char* kLabManager = "LabManager";

void BuildLab(const GameSceneBuild& build);

}  // namespace content
