#pragma once
// The tuning values of combat: the [combat] table of the settings file. Defaults equal the shipped file's values.

#include "engine/core/Math.h"

namespace content {

class SettingsTable;

struct CombatSettings {
    /// World units: the edges of a projectile's damage volume (before the attack's damageZoneScale).
    engine::Vector3 projectileVolumeSize{0.6f, 0.6f, 0.6f};
    /// World units: the edges of a melee volume held by its attacker.
    engine::Vector3 meleeVolumeSize{1.5f, 1.5f, 1.5f};
    /// World units: the edges of one zone on the ground (before damageZoneScale: the outfits scale it 3 to 7).
    engine::Vector3 zoneVolumeSize{1.0f, 1.0f, 1.0f};
};

/// The keys of [combat].
void Describe(SettingsTable& table, CombatSettings& settings);

}  // namespace content
