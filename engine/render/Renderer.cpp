/*
 * Gives a mesh-drawing component its materials and its bounds. Shared materials sit in slots;
 * reading them through material() or materials() swaps a slot's entry for a private copy, and
 * m_instances remembers those copies so that a second read does not copy again. World bounds
 * combine the mesh's own box with the virtual meshToWorldMatrix, so a subclass that places the
 * mesh elsewhere moves its bounds too.
 */
#include "engine/render/Renderer.h"

#include "engine/core/Transform.h"

#include <algorithm>

namespace engine {

void Renderer::SetSharedMaterial(MaterialPtr material) {
    if (sharedMaterials.empty()) {
        sharedMaterials.push_back(std::move(material));
    } else {
        sharedMaterials.front() = std::move(material);
    }
}

// `slot` must be below sharedMaterials.size(); an empty slot gives nullptr. Two slots that share
// one material end up with separate copies.
MaterialPtr Renderer::OwnMaterial(size_t slot) {
    MaterialPtr& current = sharedMaterials[slot];
    if (!current) return nullptr;
    if (std::find(m_instances.begin(), m_instances.end(), current) != m_instances.end()) return current;
    // Forget copies that no slot holds any more, so that replacing materials does not keep them alive.
    std::erase_if(m_instances, [this](const MaterialPtr& m) {
        return std::find(sharedMaterials.begin(), sharedMaterials.end(), m) == sharedMaterials.end();
    });
    auto copy = std::make_shared<Material>(*current);
    copy->name += " (Instance)";
    m_instances.push_back(copy);
    current = copy;
    return copy;
}

MaterialPtr Renderer::material() { return sharedMaterials.empty() ? nullptr : OwnMaterial(0); }

std::vector<MaterialPtr> Renderer::materials() {
    std::vector<MaterialPtr> own;
    for (size_t i = 0; i < sharedMaterials.size(); ++i) own.push_back(OwnMaterial(i));
    return own;
}

Matrix4 Renderer::meshToWorldMatrix() const { return transform().localToWorldMatrix(); }

Bounds Renderer::localBounds() const { return mesh ? mesh->bounds() : Bounds{}; }

Bounds Renderer::worldBounds() const {
    const Matrix4 toWorld = meshToWorldMatrix();
    const Bounds local = localBounds();
    const Vector3 origin = Vector3(toWorld * Vector4(local.center, 1.0f));
    if (!mesh) return Bounds{origin, Vector3(0.0f)};
    // The box around the turned box: each world axis takes the absolute reach of the three local half-axes.
    const Vector3 halfX = Vector3(toWorld[0]) * local.extents.x;
    const Vector3 halfY = Vector3(toWorld[1]) * local.extents.y;
    const Vector3 halfZ = Vector3(toWorld[2]) * local.extents.z;
    // Example: half-extents of 1 turned 45 degrees about y reach 0.707 + 0.707 = 1.414 along x and
    // z.
    return Bounds{origin, glm::abs(halfX) + glm::abs(halfY) + glm::abs(halfZ)};
}

}  // namespace engine
