#include "engine/physics/BulletShapes.h"

#include "engine/core/Transform.h"

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <BulletCollision/CollisionShapes/btTriangleMesh.h>

#include <algorithm>
#include <cmath>

namespace engine::detail {
namespace {

// Below this a shape is too thin for Bullet's margins; it is kept at this size rather than dropped.
constexpr float kMinimumExtent = 1e-3f;

// The margin of a convex mesh collider, outside its surface, world units.
constexpr float kHullMargin = 0.005f;

float MaxOf(float a, float b) { return std::max(std::abs(a), std::abs(b)); }

}  // namespace

void SetSettings(ShapeKey& key, const Collider& collider) {
    key.shape = collider.shape();
    key.isTrigger = collider.isTrigger;
    key.settings = Vector4(0.0f);
    key.mesh = nullptr;
    key.meshIndices = 0;
    switch (key.shape) {
        case ColliderShape::Box: key.settings = Vector4(static_cast<const BoxCollider&>(collider).size, 0.0f); break;
        case ColliderShape::Sphere: key.settings.x = static_cast<const SphereCollider&>(collider).radius; break;
        case ColliderShape::Capsule: {
            const auto& capsule = static_cast<const CapsuleCollider&>(collider);
            key.settings = Vector4(capsule.radius, capsule.height, float(capsule.direction), 0.0f);
            break;
        }
        case ColliderShape::Mesh: {
            const auto& mesh = static_cast<const MeshCollider&>(collider);
            key.mesh = mesh.mesh.get();
            key.meshIndices = mesh.mesh ? mesh.mesh->indices.size() : 0;
            key.settings.x = mesh.convex ? 1.0f : 0.0f;
            break;
        }
    }
}

ShapeKey KeyOf(const Collider& collider, const Transform& transform) {
    ShapeKey key;
    SetSettings(key, collider);
    if (key.shape == ColliderShape::Mesh) {
        key.meshFrame = ShapeFrame(transform);
    } else {
        // Boxes, spheres and capsules cannot shear; they take the product of the local scales.
        key.scale = transform.lossyScale();
    }
    return key;
}

glm::mat3 ShapeFrame(const Transform& transform) {
    // Up the chain: frame = inverse(turn) * parent's frame * turn * scale, with the turn and scale local. Worked
    // from local values, an unsheared frame stays exact, so a mesh turning under even scales is not rebuilt every
    // step for float noise.
    const Vector3 local = transform.localScale();
    glm::mat3 scale(1.0f);
    scale[0][0] = local.x;
    scale[1][1] = local.y;
    scale[2][2] = local.z;
    if (!transform.parent()) return scale;
    const glm::mat3 above = ShapeFrame(*transform.parent());
    const bool even = above == glm::mat3(above[0][0]);
    if (even) return above[0][0] * scale;
    const glm::mat3 turn = glm::mat3_cast(transform.localRotation());
    return glm::transpose(turn) * above * turn * scale;
}

BulletShape BuildShape(const Collider& collider, const ShapeKey& key) {
    BulletShape built;
    const Vector3 scale = glm::abs(key.scale);
    switch (key.shape) {
        case ColliderShape::Box: {
            const Vector3 half = glm::max(glm::abs(Vector3(key.settings)) * scale * 0.5f, Vector3(kMinimumExtent));
            auto box = std::make_unique<btBoxShape>(ToBullet(half));
            // The margin sits inside the box; a thin box needs a thinner one to keep its outer size.
            const float smallest = std::min({half.x, half.y, half.z});
            box->setMargin(std::min(float(box->getMargin()), smallest * 0.5f));
            built.shape = std::move(box);
            break;
        }
        case ColliderShape::Sphere: {
            const float radius = std::abs(key.settings.x) * std::max({scale.x, scale.y, scale.z});
            built.shape = std::make_unique<btSphereShape>(std::max(radius, kMinimumExtent));
            break;
        }
        case ColliderShape::Capsule: {
            const int direction = std::clamp(int(key.settings.z), 0, 2);
            const float across = direction == 0   ? MaxOf(scale.y, scale.z)
                                 : direction == 1 ? MaxOf(scale.x, scale.z)
                                                  : MaxOf(scale.x, scale.y);
            const float radius = std::max(std::abs(key.settings.x) * across, kMinimumExtent);
            const float height = std::max(std::abs(key.settings.y) * scale[direction], 2.0f * radius);
            const float cylinder = height - 2.0f * radius;  // Bullet measures the straight part only
            if (direction == 0) {
                built.shape = std::make_unique<btCapsuleShapeX>(radius, cylinder);
            } else if (direction == 1) {
                built.shape = std::make_unique<btCapsuleShape>(radius, cylinder);
            } else {
                built.shape = std::make_unique<btCapsuleShapeZ>(radius, cylinder);
            }
            break;
        }
        case ColliderShape::Mesh: {
            const MeshPtr& mesh = static_cast<const MeshCollider&>(collider).mesh;
            if (!mesh || mesh->indices.size() < 3) break;
            const auto& v = mesh->vertices;
            const auto& index = mesh->indices;
            if (key.settings.x != 0.0f) {
                auto hull = std::make_unique<btConvexHullShape>();
                for (size_t i : index)
                    if (i < v.size()) hull->addPoint(ToBullet(key.meshFrame * v[i]), false);
                hull->recalcLocalAabb();
                hull->optimizeConvexHull();
                // Bullet's margin lies outside a hull: the default would lift whatever rests on it by 4 cm.
                hull->setMargin(kHullMargin);
                built.shape = std::move(hull);
                break;
            }
            auto triangles = std::make_unique<btTriangleMesh>(true, false);
            for (size_t i = 0; i + 2 < index.size(); i += 3) {
                if (index[i] >= v.size() || index[i + 1] >= v.size() || index[i + 2] >= v.size()) continue;
                triangles->addTriangle(ToBullet(key.meshFrame * v[index[i]]), ToBullet(key.meshFrame * v[index[i + 1]]),
                                       ToBullet(key.meshFrame * v[index[i + 2]]), false);
            }
            if (triangles->getNumTriangles() == 0) break;
            built.shape = std::make_unique<btBvhTriangleMeshShape>(triangles.get(), true, true);
            built.triangles = std::move(triangles);
            break;
        }
    }
    return built;
}

btTransform PoseOf(const Transform& transform, const Vector3& center) {
    return btTransform(ToBullet(transform.rotation()), ToBullet(transform.TransformPoint(center)));
}

}  // namespace engine::detail
