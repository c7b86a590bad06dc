#include "content/game/GameScene.h"

namespace content {

void BuildGameScene(engine::Scene&, const GameSettings&) {}

}  // namespace content
