#pragma once
// What the mobs look like: jointed figures posed from their animator (Idle, Run, Attack), one build per kind and
// level. Melee mobs are hunched brutes with horns and heavy fists, ranged mobs hooded casters with a glowing staff,
// zone mobs squat spiked mounds; each level grows the figure, darkens its colours and adds spikes, so a player
// reads the danger at a glance.
//
//   AddMobLook(root, settings, MobLook::melee, level);   // while building the mob's template
#include "content/mobs/MobsSettings.h"
#include "engine/core/GameObject.h"

namespace content {

enum class MobLook { melee, range, zone };

/// How much larger than a level-1 mob a mob of `level` is drawn.
float MobLookScale(int level);

/// Builds the figure under a child "Body" of `root`, with the PosedFigure that poses it from the root's animator.
void AddMobLook(engine::GameObject& root, const MobsSettings& settings, MobLook look, int level);

}  // namespace content
