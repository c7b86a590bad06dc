#pragma once
// The mob templates: a melee chaser, a ranged mob that keeps away from the hero and a zone caster that wanders,
// each at mob levels 1 to 3.
// Every template carries the whole mob: data, manager, one movement, the combat controller, one attack kind, a mob
// navigation agent (disabled until its arena enables it), an animator with "Attack" and "Run", a capsule and the tag
// "Mob". No rigid body: see AddMobBody.

#include "content/mobs/MobsSettings.h"
#include "engine/core/Template.h"

#include <vector>

namespace content {

enum class MobKind { melee, range, zone };

struct MobTemplate {
    engine::Template mob;
    MobKind kind;
    int level;
};

/// The three kinds at levels 1, 2 and 3: melee, then range, then zone, each kind by rising level.
std::vector<MobTemplate> MobTemplates(const MobsSettings& settings);

}  // namespace content
