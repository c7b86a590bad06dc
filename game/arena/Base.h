#pragma once
// Base: an arena's floor. Refreshes its mesh collision shape after the floor was moved, scaled or turned.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"

class Base : public engine::Component {
public:
    /// Finds the floor's mesh collider.
    void Awake() override;
    /// Disables then enables the mesh collider, so physics rebuilds it from the current transform.
    void ResetMeshCollider();

    engine::Ref<engine::MeshCollider> meshCollider() const { return m_mainMeshCollider; }

private:
    engine::Ref<engine::MeshCollider> m_mainMeshCollider;
};
