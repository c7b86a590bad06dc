#pragma once
// The mob templates: a melee chaser and a ranged mob that keeps away from the hero, each at mob levels 1 to 3.
// Every template carries the whole mob: data, manager, one movement, the combat controller, one attack kind, a mob
// navigation agent (disabled until its arena enables it), an animator with "Attack" and "Run", a capsule, a
// kinematic body and the tag "Mob".

#include "content/mobs/MobsSettings.h"
#include "engine/core/Template.h"

#include <vector>

namespace content {

enum class MobKind { melee, range };

struct MobTemplate {
    engine::Template mob;
    MobKind kind;
    int level;
};

/// Both kinds at levels 1, 2 and 3, melee first, each kind by rising level.
std::vector<MobTemplate> MobTemplates(const MobsSettings& settings);

}  // namespace content
