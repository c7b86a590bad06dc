#include "engine/physics/Collider.h"

#include "engine/core/Transform.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

Rigidbody* Collider::attachedRigidbody() const { return FindAttachedRigidbody(gameObject()); }

// The world picks the change up at its next step; without a world there is nothing to tell.
void Collider::OnEnable() {
    if (PhysicsWorld* world = PhysicsWorld::Current()) world->Register(*this);
}

void Collider::OnDisable() {
    if (PhysicsWorld* world = PhysicsWorld::Current()) world->Unregister(*this);
}

void Collider::AppendWorldTriangles(std::vector<Vector3>& out) const {
    const Mesh& surface = LocalSurface();
    const Matrix4 toWorld = transform().localToWorldMatrix();
    // A mirroring matrix (negative determinant: an odd number of negative scales) turns every triangle's winding
    // round; the second and third points swap so that outer faces still wind as outer faces, and a mirrored
    // floor still faces up.
    const bool mirrored = glm::determinant(glm::mat3(toWorld)) < 0.0f;
    const size_t triangles = surface.indices.size() / 3;
    out.reserve(out.size() + triangles * 3);
    for (size_t t = 0; t < triangles; ++t) {
        for (size_t corner : {size_t(0), mirrored ? size_t(2) : size_t(1), mirrored ? size_t(1) : size_t(2)})
            out.push_back(Vector3(toWorld * Vector4(surface.vertices[surface.indices[t * 3 + corner]] + center, 1.0f)));
    }
}

Bounds Collider::worldBounds() const {
    std::vector<Vector3> points;
    AppendWorldTriangles(points);
    if (points.empty()) return {transform().position(), Vector3(0.0f)};
    Bounds bounds{points.front(), Vector3(0.0f)};
    for (const Vector3& p : points) bounds.Encapsulate(p);
    return bounds;
}

// Surfaces are rebuilt only when the shape's settings change, so navigation bakes do not allocate per collider.
const Mesh& BoxCollider::LocalSurface() const {
    if (!m_surface || m_surfaceSize != size) {
        m_surface = MakeBox(size);
        m_surfaceSize = size;
    }
    return *m_surface;
}

const Mesh& SphereCollider::LocalSurface() const {
    if (!m_surface || m_surfaceRadius != radius) {
        m_surface = MakeSphere(radius, 12, 6);
        m_surfaceRadius = radius;
    }
    return *m_surface;
}

const Mesh& CapsuleCollider::LocalSurface() const {
    if (!m_surface || m_surfaceRadius != radius || m_surfaceHeight != height || m_surfaceDirection != direction) {
        auto mesh = std::make_shared<Mesh>(*MakeCapsule(radius, std::max(height, 2.0f * radius), 12));
        // MakeCapsule lies along y; turn it onto x or z as asked.
        if (direction == 0 || direction == 2) {
            Quaternion turn = direction == 0 ? math::Euler(0, 0, 90) : math::Euler(90, 0, 0);
            for (Vector3& v : mesh->vertices) v = turn * v;
            for (Vector3& n : mesh->normals) n = turn * n;
        }
        m_surface = std::move(mesh);
        m_surfaceRadius = radius;
        m_surfaceHeight = height;
        m_surfaceDirection = direction;
    }
    return *m_surface;
}

const Mesh& MeshCollider::LocalSurface() const {
    static const Mesh kEmpty;
    return mesh ? *mesh : kEmpty;
}

}  // namespace engine
