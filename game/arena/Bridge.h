#pragma once
// Bridge: one candidate exit of an arena. The chosen one is shown, tilted about its pivot by a random angle, may
// carry a hidden crate, and carries the detector that ends the arena. The next piece of the level hangs from its
// spawnZone and turns back by the same tilt, so the bridge slopes while every floor stays level.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"

class ZoneDetector;
class Crate;

class Bridge : public engine::Component {
public:
    /// The walkable mesh (carries the collision shape).
    engine::Ref<engine::Transform> mesh;
    /// The hinge the bridge tilts about.
    engine::Ref<engine::Transform> pivot;
    /// Exit point at the far end: the next arena hangs here.
    engine::Ref<engine::Transform> spawnZone;
    engine::Ref<ZoneDetector> exitZoneDetector;
    /// Where the crate sits.
    engine::Ref<engine::Transform> spawnCrate;
    /// Leaves the arena on the right side.
    bool isRightSide = true;
    /// Set to false when created; nothing sets it true.
    bool hasCrate = false;

    void Awake() override;
    /// Only the chosen bridge is active when it starts: its detector is set up then.
    void Start() override;
    /// Hides the bridge and its detector.
    void Init();
    /// Shows the bridge and its detector.
    void ActiveBridge();
    /// Puts a hidden crate on the crate spot.
    void AddCrate();
    /// Shows the crate with its appearance animation.
    void ActiveCrate();
    /// Tilts the pivot about its own x axis by a random angle of the level's range; returns it, degrees.
    float RotateBridge();
    /// Rebuilds the mesh's collision shape after the tilt.
    void ResetMeshCollider();

    engine::Ref<Crate> crate() const { return m_crate; }

private:
    engine::Ref<engine::Collider> m_mainCollider;
    engine::Ref<Crate> m_crate;
};
