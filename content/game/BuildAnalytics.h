#pragma once
// Analytics' part of the scene "Game": the analytics object, which outlives scene loads (it counts the time
// spent in a level across a reload). The boot scene makes it; a "Game" opened without the boot scene (tests,
// hero-arena --scene Game) makes its own on the first build, one whose services never start.

#include "content/analytics/AnalyticsObject.h"
#include "content/game/GameScene.h"

namespace content {

void BuildAnalytics(const GameSceneBuild& build);

}  // namespace content
