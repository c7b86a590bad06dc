/*
 * Setters and force calls only store values on the component; the body answers to them at the next
 * physics step. Enabling and disabling join and leave whichever world is current, and the lookup
 * at the end walks up the transforms to find the body.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

void Rigidbody::SetVelocity(const Vector3& velocity) {
    m_velocity = velocity;
    // The flag marks the value as a request, so setting zero counts too.
    m_velocitySet = true;
}

void Rigidbody::SetAngularVelocity(const Vector3& radiansPerSecond) {
    m_angularVelocity = radiansPerSecond;
    m_angularVelocitySet = true;
}

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
    switch (mode) {
        case ForceMode::Force: m_force += force; break;
        case ForceMode::Acceleration: m_acceleration += force; break;
        case ForceMode::Impulse: m_impulse += force; break;
        case ForceMode::VelocityChange: m_velocityChange += force; break;
    }
}

void Rigidbody::AddRelativeForce(const Vector3& force, ForceMode mode) {
    AddForce(transform().rotation() * force, mode);
}

void Rigidbody::OnEnable() {
    if (PhysicsWorld* world = PhysicsWorld::Current()) world->Register(*this);
}

void Rigidbody::OnDisable() {
    if (PhysicsWorld* world = PhysicsWorld::Current()) world->Unregister(*this);
}

Rigidbody* FindAttachedRigidbody(const GameObject& object) {
    // The search starts at the object itself, so its own enabled body wins over a parent's.
    for (const Transform* t = &object.transform(); t; t = t->parent()) {
        for (Rigidbody* body : t->gameObject().GetComponents<Rigidbody>())
            if (body->isActiveAndEnabled()) return body;
    }
    return nullptr;
}

}  // namespace engine
