#include "content/game/BuildArena.h"

namespace content {

void BuildArena(const GameSceneBuild&) {
    // Nothing in the scene from the start: arenas, bridges, gates, zones, the crate, boxes and coins are made from
    // templates by the level assembly, under LevelContainer and PropsContainer (build.settings.arena).
}

}  // namespace content
