#pragma once
// The scene "Game", where the lab and the runs take place. Its builder runs one builder per subsystem, each in its
// own file (content/game/Build<Subsystem>.cpp), in the order the game needs them.

#include "content/settings/GameSettings.h"

namespace engine {
class Scene;
}

namespace content {

/// Builds the scene "Game" into `scene` with the tuning values `settings`.
void BuildGameScene(engine::Scene& scene, const GameSettings& settings);

}  // namespace content
