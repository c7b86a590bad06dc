#include "content/Scenes.h"

#include "content/flow/BootScene.h"
#include "content/game/GameScene.h"
#include "content/showcase/Showcase.h"
#include "engine/core/SceneManager.h"

namespace content {

void RegisterScenes(engine::SceneRegistry& scenes, const GameSettings& settings) {
    // Boot holds what must exist before the game scene and then hands over to build index 1 at the end of
    // its first frame.
    scenes.Register(kBootScene, [](engine::Scene& scene) { BuildBootScene(scene); });
    // The game scene: lab and run share it, built again on every load with the settings read at start-up.
    scenes.Register(kGameScene, [settings](engine::Scene& scene) { BuildGameScene(scene, settings); });
    // Not part of the game: a scene that shows everything the renderer draws (hero-arena --scene Showcase).
    scenes.Register(kShowcaseScene, [](engine::Scene& scene) { BuildShowcase(scene); });
}

}  // namespace content
