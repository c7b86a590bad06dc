/*
 * Creates one object in the given scene and gives it the SceneLoader.
 */
#include "content/flow/BootScene.h"

#include "engine/core/Scene.h"
#include "game/flow/SceneLoader.h"

namespace content {

void BuildBootScene(engine::Scene& scene) { scene.CreateObject("SceneLoader").AddComponent<SceneLoader>(); }

}  // namespace content
