#include "content/game/BuildMobs.h"

namespace content {

void BuildMobs(const GameSceneBuild&) {
    // Nothing in the scene from the start: mobs are made from templates when an arena spawns them, under MobsContainer
    // (build.settings.mobs).
}

}  // namespace content
