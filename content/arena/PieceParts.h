#pragma once
// Small helpers the level's templates share: a placed child, a drawn mesh, solid shapes.

#include "engine/core/GameObject.h"
#include "engine/core/Material.h"
#include "engine/core/Mesh.h"
#include "engine/physics/Collider.h"

#include <string>

namespace content {

/// A child of `parent` at `position` (local), turned by `yaw` degrees about the vertical.
engine::GameObject& Piece(engine::Transform& parent, const std::string& name, const engine::Vector3& position,
                          float yaw);
/// Draws `mesh` with `material` on `object`.
void Draw(engine::GameObject& object, engine::MeshPtr mesh, engine::MaterialPtr material);
/// Draws `mesh` and collides with the same triangles.
engine::MeshCollider& SolidMesh(engine::GameObject& object, engine::MeshPtr mesh, engine::MaterialPtr material);
/// Draws a box of `size` and collides with it.
engine::BoxCollider& SolidBox(engine::GameObject& object, const engine::Vector3& size, engine::MaterialPtr material);

}  // namespace content
