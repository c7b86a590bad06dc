/*
 * Toggles the floor's mesh collider, looked up once in Awake, and does nothing if none was found.
 */
#include "game/arena/Base.h"

#include "engine/core/GameObject.h"

void Base::Awake() { m_mainMeshCollider = gameObject().GetComponent<engine::MeshCollider>(); }

void Base::ResetMeshCollider() {
    if (!m_mainMeshCollider) return;
    m_mainMeshCollider->SetEnabled(false);
    m_mainMeshCollider->SetEnabled(true);
}
