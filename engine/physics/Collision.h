#pragma once
// Collision: what OnCollisionEnter and OnCollisionExit receive about the other side of a contact. It is valid
// for the call only; keep a Ref to the collider or its object to hold on to them.

#include "engine/core/Math.h"
#include "engine/physics/Collider.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Rigidbody;

struct ContactPoint {
    /// World position of the contact, halfway between the two surfaces.
    Vector3 point{0.0f};
    /// World direction from the other collider towards the receiving one (unit length).
    Vector3 normal{0.0f};
    /// Distance between the surfaces in world units; negative while they overlap.
    float separation = 0.0f;
};

class Collision {
public:
    Collision(Collider& other, Rigidbody* otherBody, std::vector<ContactPoint> contacts)
        : m_other(&other), m_otherBody(otherBody), m_contacts(std::move(contacts)) {}

    /// The other collider.
    Collider& collider() const { return *m_other; }
    /// The other collider's object.
    GameObject& gameObject() const { return m_other->gameObject(); }
    /// The rigid body the other collider moves with, or nullptr when it is static.
    Rigidbody* rigidbody() const { return m_otherBody; }
    /// The tag of the other collider's object.
    const std::string& tag() const { return m_other->tag(); }
    bool CompareTag(std::string_view tag) const { return m_other->CompareTag(tag); }
    /// Where the two touch this step; empty on exit.
    const std::vector<ContactPoint>& contacts() const { return m_contacts; }

private:
    Collider* m_other;
    Rigidbody* m_otherBody;
    std::vector<ContactPoint> m_contacts;
};

}  // namespace engine
