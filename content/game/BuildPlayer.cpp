#include "content/game/BuildPlayer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace content {

void BuildPlayer(const GameSceneBuild& build) {
    // PlayerManager lands here (build.settings.player).
    build.scene.CreateObject(kPlayerManager);
}

}  // namespace content
