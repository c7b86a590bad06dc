#pragma once
// Analytics' part of the scene "Game": the analytics object, which outlives scene loads (it counts the time
// spent in a level across a reload), so it is made by the first build only.

#include "content/game/GameScene.h"

namespace content {

/// PlovanAnalytics sits on this object.
inline constexpr const char* kAnalytics = "PlovanAnalytics";

void BuildAnalytics(const GameSceneBuild& build);

}  // namespace content
