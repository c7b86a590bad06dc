#pragma once
// Rigidbody: makes its object a physics body. The colliders on the object and on its descendants (down to the
// next Rigidbody) move with it. A dynamic body is moved by the simulation and writes its pose back to the
// transform after each step; a kinematic one follows its transform and pushes dynamic bodies out of its way.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

namespace detail {
struct PhysicsWorldImpl;
}

/// How AddForce's vector acts on the body at the next physics step.
enum class ForceMode {
    Force,           ///< newtons, spread over the step: the velocity changes by force / mass × step
    Acceleration,    ///< world units per second², spread over the step, whatever the mass
    Impulse,         ///< newton-seconds, at once: the velocity changes by impulse / mass
    VelocityChange,  ///< world units per second, at once, whatever the mass
};

class Rigidbody final : public Component {
public:
    /// Moved by its transform only (game code, animation, navigation); forces do nothing to it.
    bool isKinematic = false;
    /// Falls under Physics::gravity (dynamic bodies only).
    bool useGravity = true;
    /// Kilograms. [Limit: > 0]
    float mass = 1.0f;

    /// World units per second, as of the last physics step (or as set since).
    Vector3 velocity() const { return m_velocity; }
    /// Replaces the velocity at the next physics step (dynamic bodies).
    void SetVelocity(const Vector3& velocity);
    /// Radians per second about each world axis, as of the last physics step (or as set since).
    Vector3 angularVelocity() const { return m_angularVelocity; }
    void SetAngularVelocity(const Vector3& radiansPerSecond);

    /// Pushes the body through its centre along a world-space vector at the next physics step. Several calls
    /// before a step add up; the step consumes them. Kinematic bodies ignore forces.
    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    /// AddForce with the vector given in the object's own axes (turned by its rotation now).
    void AddRelativeForce(const Vector3& force, ForceMode mode = ForceMode::Force);

    /// Joins the running PhysicsWorld, taking over the colliders below it at its next step.
    void OnEnable() override;
    /// Leaves the running PhysicsWorld; its colliders go back to the next body up, or become static.
    void OnDisable() override;

private:
    friend struct detail::PhysicsWorldImpl;

    Vector3 m_velocity{0.0f};
    Vector3 m_angularVelocity{0.0f};
    bool m_velocitySet = false;
    bool m_angularVelocitySet = false;
    // What the next step applies, in world axes: at once (impulse / mass + velocity change) and over the step
    // (force + acceleration × mass).
    Vector3 m_impulse{0.0f};
    Vector3 m_velocityChange{0.0f};
    Vector3 m_force{0.0f};
    Vector3 m_acceleration{0.0f};
};

/// The nearest enabled Rigidbody on `object` or its ancestors (the body a collider there moves with), or nullptr.
Rigidbody* FindAttachedRigidbody(const GameObject& object);

}  // namespace engine
