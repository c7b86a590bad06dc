#pragma once
// The game flow's scenes: "Boot" (the scene loader that hands over to build index 1), and the flow's part of
// "Game": every manager of the flow, the arena world and the cameras as scene singletons on one object, the
// containers the level and its actors hang from, the lab and run roots, the cameras, the joystick, and the
// level's templates wired into the managers. Other subsystems set their own templates (the hero's, the mobs')
// on GameManager after this has run.

namespace engine {
class Scene;
}

namespace content {

struct GameSettings;

/// Name of the object that carries GameManager, LevelManager and the other managers of the flow.
inline constexpr const char* kManagers = "Managers";

/// Fills the scene "Game" with the flow's part, tuned by `settings`.
void BuildFlowScene(engine::Scene& scene, const GameSettings& settings);
/// Fills the scene "Boot": one object with the scene loader, kept across loads.
void BuildBootScene(engine::Scene& scene);

}  // namespace content
