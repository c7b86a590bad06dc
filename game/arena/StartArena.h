#pragma once
// StartArena: the start zone a run begins in. It always shows a crate; its detector, active from the zone's
// first frame, opens the first arena when the hero walks in.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

class ZoneDetector;
class Crate;

class StartArena : public engine::Component {
public:
    /// Where the first arena hangs.
    engine::Ref<engine::Transform> spawnNextZone;
    engine::Ref<ZoneDetector> zoneDetector;
    /// Where the crate sits.
    engine::Ref<engine::Transform> spawnCrate;

    /// Sets up the detector and shows its arrow at once.
    void Start() override;
    /// Puts a crate on the crate spot and shows it.
    void AddCrate();

    engine::Ref<Crate> crate() const { return m_crate; }

private:
    engine::Ref<Crate> m_crate;
};
