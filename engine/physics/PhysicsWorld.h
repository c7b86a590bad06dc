#pragma once
// PhysicsWorld: the physics stage of the frame loop, simulated on Bullet. Plug it in with
// `engine.SetPhysics(&world)`. Colliders and rigid bodies join it while they are enabled on active objects;
// before each step it syncs every collider from its transform, after it writes dynamic bodies' poses back and
// works out which pairs began, went on or stopped touching, and DispatchContacts tells both objects.
//
// A pair reports only when at least one side moves with a Rigidbody (kinematic counts), the two do not move
// with the same one, and their objects' layers meet (Physics::IgnoreLayerCollision). A pair with a trigger reports
// enter, stay (every step) and exit; a pair of solid colliders reports collision enter and exit. A pair starts touching
// when its shapes meet and stops once they are more than 0.01 world units apart, so a body resting on a surface does
// not flicker between the two. Reports go to every component of the collider's object and, when the collider sits below
// its Rigidbody, of the body's object too. A pair whose collider is disabled, deactivated or destroyed ends without an
// exit; one that ends because a Rigidbody went away does report its exit.

#include "engine/core/FrameStages.h"

#include <cstddef>
#include <memory>

namespace engine {

class Collider;
class Rigidbody;
namespace detail {
struct PhysicsWorldImpl;
}

class PhysicsWorld final : public PhysicsStage {
public:
    /// Takes in the colliders and bodies already enabled in the current scene and becomes Current(); resets
    /// Physics's settings. One world exists at a time.
    PhysicsWorld();
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    /// The world that exists now, or nullptr.
    static PhysicsWorld* Current() { return s_current; }

    /// Applies the colliders and bodies that changed, syncs them from their transforms, advances `step`
    /// seconds, writes dynamic bodies back and collects this step's reports.
    void Simulate(float step) override;
    /// Delivers the reports of the step just simulated (collision and trigger enter, stay and exit).
    void DispatchContacts() override;

    /// Colliders simulated as of the last step.
    size_t colliderCount() const;
    /// Rigid bodies simulated as of the last step.
    size_t bodyCount() const;
    /// Pairs touching after the last step.
    size_t touchingPairCount() const;

private:
    friend class Collider;
    friend class Rigidbody;
    void Register(Collider& collider);
    void Unregister(Collider& collider);
    void Register(Rigidbody& body);
    void Unregister(Rigidbody& body);

    std::unique_ptr<detail::PhysicsWorldImpl> m_impl;
    static inline PhysicsWorld* s_current = nullptr;
};

}  // namespace engine
