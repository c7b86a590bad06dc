#pragma once
// CombatAttack: the fields every attack kind shares; it has no behaviour of its own.

#include "engine/core/Component.h"
#include "game/combat/ICombatAttack.h"

class CombatAttack : public engine::Component, public ICombatAttack {
public:
    /// Damage per hit, copied into each damage volume the attack creates.
    float damage = 1.0f;
    /// The volume hurts the player instead of mobs and boxes.
    bool isMobAttack = false;
    /// Factor on the damage volume's local scale.
    float damageZoneScale = 1.0f;
    /// Seconds a zone or melee carrier lives.
    float timeOut = 1.0f;
    /// Seconds between repeated hits while a target stays inside; 0: only the entry hit.
    float frequencyDamage = 0.0f;
};
