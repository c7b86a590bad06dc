#pragma once
// The scene "Boot": the scene loader and the analytics facade, both kept across loads. When they start, the
// facade brings the analytics services up and both open build index 1 ("Game"; one load). The flow's part of
// "Game" is built by content/game/BuildFlow.cpp.

#include "content/settings/GameSettings.h"

namespace engine {
class Scene;
}

namespace content {

/// Fills the scene "Boot"; the facade takes its settings from `settings`.
void BuildBootScene(engine::Scene& scene, const GameSettings& settings = {});

}  // namespace content
