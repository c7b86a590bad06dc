#include "content/game/BuildFlow.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace content {

void BuildFlow(const GameSceneBuild& build) {
    // GameManager (with build.settings.flow), LevelManager, LightManager, SkyboxManager and DebugManager land here.
    build.scene.CreateObject(kGameManager);
    build.scene.CreateObject(kLabRoot);
    engine::GameObject& run = build.scene.CreateObject(kRunRoot);
    for (const char* container : kLevelContainers) build.scene.CreateObject(container, &run.transform());
}

}  // namespace content
