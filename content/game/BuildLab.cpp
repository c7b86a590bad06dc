#include "content/game/BuildLab.h"

#include "content/game/BuildFlow.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace content {

void BuildLab(const GameSceneBuild& build) {
    // LabManager lands here; the display characters and the outfit strip's pieces (build.settings.lab) go under
    // the lab root beside it, so that they go with the lab when a run starts.
    engine::GameObject* lab = engine::GameObject::Find(kLabRoot);
    build.scene.CreateObject(kLabManager, lab ? &lab->transform() : nullptr);
}

}  // namespace content
