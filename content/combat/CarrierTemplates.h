#pragma once
// The three carriers of blows, as the game flow holds them (projectileTemplate, meleeFixTemplate, zoneFixTemplate):
// a root with its carrier component and a kinematic rigid body (so that its trigger meets static walls and the
// bodies of mobs and the hero), a "DamageVolume" child with the trigger box and the DamageCollider (parent = the
// root), and a "DamageDebug" child drawing the volume, shown only when showDamageZone is on.

#include "content/combat/CombatSettings.h"
#include "engine/core/Template.h"

namespace content {

engine::Template ProjectileTemplate(const CombatSettings& settings);
engine::Template MeleeFixTemplate(const CombatSettings& settings);
engine::Template ZoneFixTemplate(const CombatSettings& settings);

}  // namespace content
