/*
 * Levels the end platform and keeps its collision shapes and navigation surface up to date. The
 * turn has to come before ResetMeshCollider, so that the shapes are refreshed in their final pose.
 */
#include "game/arena/EndArena.h"

#include "engine/core/GameObject.h"
#include "game/arena/ZoneDetector.h"

void EndArena::Awake() {
    m_navMeshSurface = gameObject().GetComponent<engine::NavigationSurface>();
    if (mesh) m_mainCollider = mesh->gameObject().GetComponent<engine::Collider>();
}

void EndArena::ResetRotateArena(float _lastArenaBridgeRotation) {
    // Undoes the last bridge's tilt: after a bridge turned by 10 degrees, this turns by -10.
    transform().Rotate(engine::Vector3(1.0f, 0.0f, 0.0f), -_lastArenaBridgeRotation, engine::Space::Self);
}

void EndArena::BuildNavMeshNavigationPath() {
    if (m_navMeshSurface) m_navMeshSurface->Build();
}

void EndArena::UpdateNavMeshNavigationPath() {
    // Only gates open and close during a level; the walkable geometry stays as it was baked.
    if (m_navMeshSurface) m_navMeshSurface->Update(engine::NavigationUpdateScope::ObstaclesOnly);
}

void EndArena::ResetMeshCollider() {
    // The detector has its own collider, refreshed separately from the walkable mesh; either may
    // be absent.
    if (zoneDetector && zoneDetector->mainCollider()) {
        zoneDetector->mainCollider()->SetEnabled(false);
        zoneDetector->mainCollider()->SetEnabled(true);
    }
    if (m_mainCollider) {
        m_mainCollider->SetEnabled(false);
        m_mainCollider->SetEnabled(true);
    }
}
