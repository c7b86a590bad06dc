#pragma once
// Physics: the scene-wide settings of the simulation, read by the running PhysicsWorld before each step.

#include "engine/core/Math.h"

namespace engine {

struct Physics {
    /// World units per second², applied to every dynamic body with useGravity.
    static inline Vector3 gravity{0.0f, -9.81f, 0.0f};

    /// Back to the values of a freshly created world.
    static void Reset() { gravity = Vector3(0.0f, -9.81f, 0.0f); }
};

}  // namespace engine
