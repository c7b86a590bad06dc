#pragma once
// The physics layers of the fight. A mob's attack volume acts on the hero alone (and stops at walls and gates), so
// it need not meet the mobs of the crowd around it nor their attacks: in a crowd those pairs are most of the
// physics' work, and nothing hears their reports.

#include "engine/physics/Physics.h"

namespace combat {

constexpr int kMobLayer = 8;        // a mob's own collider
constexpr int kMobAttackLayer = 9;  // the volume of a mob's attack

/// Tells the physics that mob attacks meet neither mobs nor each other; once per world (it resets them).
inline void IgnoreMobAttackPairs() {
    if (engine::Physics::GetIgnoreLayerCollision(kMobAttackLayer, kMobLayer)) return;
    engine::Physics::IgnoreLayerCollision(kMobAttackLayer, kMobLayer);
    engine::Physics::IgnoreLayerCollision(kMobAttackLayer, kMobAttackLayer);
}

}  // namespace combat
