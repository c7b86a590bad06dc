#pragma once
// Inside engine/physics only: conversions between our maths and Bullet's, and the Bullet shape of a collider at
// a given world scale. Not part of the folder's public headers (it pulls in Bullet).

#include "engine/core/Math.h"
#include "engine/physics/Collider.h"

#include <btBulletCollisionCommon.h>

#include <cstddef>
#include <memory>

namespace engine::detail {

inline btVector3 ToBullet(const Vector3& v) { return {v.x, v.y, v.z}; }
inline btQuaternion ToBullet(const Quaternion& q) { return {q.x, q.y, q.z, q.w}; }
inline Vector3 FromBullet(const btVector3& v) { return {float(v.x()), float(v.y()), float(v.z())}; }
inline Quaternion FromBullet(const btQuaternion& q) { return {float(q.w()), float(q.x()), float(q.y()), float(q.z())}; }

/// Everything a collider's Bullet shape is built from; a shape is rebuilt when this changes. The centre is not
/// part of it: it only moves the shape, which the pose does every step.
struct ShapeKey {
    ColliderShape shape = ColliderShape::Box;
    bool isTrigger = false;
    Vector3 scale{1.0f};     // world scale of a box, sphere or capsule
    Vector4 settings{0.0f};  // box size; sphere radius; capsule radius, height, direction; mesh: 1 if convex
    const Mesh* mesh = nullptr;
    size_t meshIndices = 0;
    glm::mat3 meshFrame{1.0f};  // a mesh's vertices to its pose's axes (see ShapeFrame)
    bool operator==(const ShapeKey&) const = default;
};

/// The key of `collider` as it stands on `transform`, its object's.
ShapeKey KeyOf(const Collider& collider, const Transform& transform);
/// Puts `collider`'s own settings (shape, trigger, sizes, mesh) into `key`, keeping what its transform gave.
void SetSettings(ShapeKey& key, const Collider& collider);

/// The world matrix's linear part with the world rotation taken off: the object's scale, and the shear that an
/// uneven scale above a turned child makes. A pose's rotation times this is the world matrix, turn for turn.
glm::mat3 ShapeFrame(const Transform& transform);

struct BulletShape {
    std::unique_ptr<btTriangleMesh> triangles;  // a mesh collider's triangles, which its shape points into
    std::unique_ptr<btCollisionShape> shape;    // nullptr when there is nothing to collide with
};

/// Builds the shape of `key`'s collider with the world scale baked in, in the collider's own frame (its centre
/// at the origin, unscaled axes).
BulletShape BuildShape(const Collider& collider, const ShapeKey& key);

/// World pose of a shape whose centre sits at `center` in the object's own space: the object's rotation at that
/// point.
btTransform PoseOf(const Transform& transform, const Vector3& center);

}  // namespace engine::detail
