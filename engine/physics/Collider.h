#pragma once
// Colliders: the shapes physics simulates and triggers report, and the geometry navigation bakes from.
// Each has `isTrigger` and the component's `enabled`; its placement follows its object's transform. While
// enabled on an active object it takes part in the running PhysicsWorld, which rebuilds it from the current
// transform and scale whenever it is enabled again.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mesh.h"

#include <string>
#include <vector>

namespace engine {

class Rigidbody;

enum class ColliderShape { Box, Sphere, Capsule, Mesh };

class Collider : public Component {
public:
    /// A trigger reports overlaps (enter, stay, exit) instead of colliding.
    bool isTrigger = false;
    /// Centre of the shape in the object's own space.
    Vector3 center{0.0f};

    virtual ColliderShape shape() const = 0;
    /// The tag of the collider's object.
    const std::string& tag() const { return gameObject().tag; }
    bool CompareTag(std::string_view other) const { return gameObject().CompareTag(other); }
    /// Appends the shape's surface in world space (current transform and scale), three points per triangle. Outer
    /// faces keep their winding under a mirroring (negative) scale.
    void AppendWorldTriangles(std::vector<Vector3>& out) const;
    /// World-space axis-aligned bounds of the shape as it stands now.
    Bounds worldBounds() const;
    /// The rigid body this collider moves with: the nearest enabled Rigidbody on its object or an ancestor, or
    /// nullptr for a static collider.
    Rigidbody* attachedRigidbody() const;

    /// Joins the running PhysicsWorld (taken in at its next step).
    void OnEnable() final;
    /// Leaves the running PhysicsWorld; its pairs end without an exit report.
    void OnDisable() final;

protected:
    /// The shape's surface in the object's own space, before `center` and the transform apply.
    virtual const Mesh& LocalSurface() const = 0;
};

class BoxCollider : public Collider {
public:
    /// Edge lengths in the object's own space.
    Vector3 size{1.0f};
    ColliderShape shape() const override { return ColliderShape::Box; }

protected:
    const Mesh& LocalSurface() const override;

private:
    mutable MeshPtr m_surface;
    mutable Vector3 m_surfaceSize{0.0f};
};

class SphereCollider : public Collider {
public:
    float radius = 0.5f;
    ColliderShape shape() const override { return ColliderShape::Sphere; }

protected:
    const Mesh& LocalSurface() const override;

private:
    mutable MeshPtr m_surface;
    mutable float m_surfaceRadius = -1.0f;
};

class CapsuleCollider : public Collider {
public:
    float radius = 0.5f;
    /// Total height including both caps. [Limit: >= 2 * radius]
    float height = 2.0f;
    /// Axis of the capsule in the object's own space: 0 = x, 1 = y, 2 = z.
    int direction = 1;
    ColliderShape shape() const override { return ColliderShape::Capsule; }

protected:
    const Mesh& LocalSurface() const override;

private:
    mutable MeshPtr m_surface;
    mutable float m_surfaceRadius = -1.0f;
    mutable float m_surfaceHeight = -1.0f;
    mutable int m_surfaceDirection = -1;
};

/// A static triangle mesh (floors, bridges, arena walls).
class MeshCollider : public Collider {
public:
    MeshPtr mesh;
    /// Collide as the convex hull of the mesh's points rather than as its triangles: exact for a convex mesh (a
    /// box, a prism), and far cheaper for the bodies resting on it, which otherwise meet every triangle whose
    /// bounds they overlap (on a disc-shaped floor, every slice reaching its centre).
    bool convex = false;
    ColliderShape shape() const override { return ColliderShape::Mesh; }

protected:
    const Mesh& LocalSurface() const override;
};

}  // namespace engine
