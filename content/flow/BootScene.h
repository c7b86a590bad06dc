#pragma once
// The scene "Boot": the one object with the scene loader, kept across loads, which opens build index 1 ("Game")
// when it starts. The flow's part of "Game" is built by content/game/BuildFlow.cpp.

namespace engine {
class Scene;
}

namespace content {

/// Fills the scene "Boot".
void BuildBootScene(engine::Scene& scene);

}  // namespace content
