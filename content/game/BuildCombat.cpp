#include "content/game/BuildCombat.h"

namespace content {

void BuildCombat(const GameSceneBuild&) {
    // Nothing in the scene from the start: the attack kinds ride on the hero, and their carriers are made during a run
    // under ProjectileContainer and ZonesAttackContainer (build.settings.combat).
}

}  // namespace content
