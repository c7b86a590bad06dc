#pragma once
// The scene builders of the game: "Boot" (the scene loader that hands over to build index 1) and "Game" (every
// manager as a scene singleton, the containers the level and its actors hang from, the lab and run roots, the
// cameras, the joystick). Until the lab is built, the game scene starts straight into a run (debug start-up with
// the debug themes).

#include "engine/core/Math.h"
#include "engine/core/Template.h"

#include <vector>

namespace engine {
class Scene;
}

namespace content {

struct GameSceneDef {
    /// Debug start-up: skip the lab; with isStartGame, start a run at once.
    bool isDebugMode = true;
    bool isStartGame = true;
    /// Ambient light of the run and of the lab. [Limit: >= 0]
    float intensityInGame = 1.0f;
    float intensityInLab = 0.8f;
    /// Range of the exit bridges' tilt, degrees (x minimum, y maximum).
    engine::Vector2 arenaBridgeMinMaxRotation{-8.0f, 8.0f};
    /// Box spawners kept per arena, coin spawners per box group and coins per spawner.
    int nbBoxSpawner = 2;
    int nbCoinSpawner = 1;
    int nbCoinPerBox = 3;
    /// The hero's template; empty until the hero is built (the run then starts without one).
    engine::Template playerTemplate;
    /// Mob templates by kind; empty until mobs are built (arenas then spawn none and open at once).
    std::vector<engine::Template> mobTemplatesMelee;
    std::vector<engine::Template> mobTemplatesRange;
    std::vector<engine::Template> mobTemplatesZone;
};

/// Fills the scene "Game".
void BuildGameScene(engine::Scene& scene, const GameSceneDef& def = {});
/// Fills the scene "Boot": one object with the scene loader, kept across loads.
void BuildBootScene(engine::Scene& scene);

}  // namespace content
