#include "content/Scenes.h"

#include "content/flow/GameScene.h"
#include "content/showcase/Showcase.h"
#include "engine/core/SceneManager.h"

namespace content {

void RegisterScenes(engine::SceneRegistry& scenes) {
    // Boot holds what must exist before the game scene and then hands over to build index 1 at the end of
    // its first frame.
    scenes.Register(kBootScene, [](engine::Scene& scene) { BuildBootScene(scene); });
    // The game scene: lab and run share it.
    scenes.Register(kGameScene, [](engine::Scene& scene) { BuildGameScene(scene); });
    // Not part of the game: a scene that shows everything the renderer draws (hero-arena --scene Showcase).
    scenes.Register(kShowcaseScene, [](engine::Scene& scene) { BuildShowcase(scene); });
}

}  // namespace content
