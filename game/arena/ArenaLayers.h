#pragma once
// The physics layers of the level's pieces. A box waiting in its ring is kinematic: it neither falls nor is
// pushed, so its contacts with the floor under it, the wall behind it and the boxes beside it tell nothing, and
// with every arena's boxes standing from the level's start they were three quarters of the physics' work. A
// resting box still meets everything else: the hero's touch that frees it (it then joins the default layer and
// lands on the floor like any body) and the attacks that break it.

#include "engine/physics/Physics.h"

namespace arena {

constexpr int kLevelLayer = 10;       // floors, bridge decks and walls: the level's fixed pieces
constexpr int kRestingBoxLayer = 11;  // a box before the hero frees it

/// Tells the physics that resting boxes meet neither the level's pieces nor each other; once per world (it
/// resets them).
inline void IgnoreRestingBoxPairs() {
    if (engine::Physics::GetIgnoreLayerCollision(kRestingBoxLayer, kLevelLayer)) return;
    engine::Physics::IgnoreLayerCollision(kRestingBoxLayer, kLevelLayer);
    engine::Physics::IgnoreLayerCollision(kRestingBoxLayer, kRestingBoxLayer);
}

}  // namespace arena
