#pragma once
// EndArena: the final platform area. It is turned level like an arena, carries the hero's navigation surface
// over the whole level (refreshed after every gate change), and its detector (isEnd) finishes the level.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavigationSurface.h"
#include "engine/physics/Collider.h"

class ZoneDetector;

class EndArena : public engine::Component {
public:
    /// The end detector (isEnd set).
    engine::Ref<ZoneDetector> zoneDetector;
    /// The walkable mesh.
    engine::Ref<engine::Transform> mesh;

    /// Finds its navigation surface and the mesh's collision shape.
    void Awake() override;
    /// Turns about its own x axis by -`_lastArenaBridgeRotation` degrees.
    void ResetRotateArena(float _lastArenaBridgeRotation);
    /// Bakes the hero's surface anew.
    void BuildNavMeshNavigationPath();
    /// Refreshes the hero's surface from the current gates and geometry.
    void UpdateNavMeshNavigationPath();
    /// Rebuilds the detector's and the mesh's collision shapes after the turn.
    void ResetMeshCollider();

    engine::Ref<engine::NavigationSurface> navMeshSurface() const { return m_navMeshSurface; }

private:
    engine::Ref<engine::Collider> m_mainCollider;
    engine::Ref<engine::NavigationSurface> m_navMeshSurface;
};
