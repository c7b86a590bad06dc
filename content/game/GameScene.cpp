#include "content/game/GameScene.h"

#include "content/flow/FlowScene.h"

namespace content {

void BuildGameScene(engine::Scene& scene, const GameSettings& settings) { BuildFlowScene(scene, settings); }

}  // namespace content
