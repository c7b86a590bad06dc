#pragma once
// ZoneDetector: a one-shot trigger volume that reacts to the hero (tag "Player"), with a spinning arrow marker
// above it while it is active. After its first reaction it raises OnDetectTriggerEnter and destroys itself and
// its arrow. The end arena's detector (isEnd) also puts the hero on the end platform and finishes the level.
//
//   detector.Init();                 // arrow made and hidden, volume off
//   detector.ActiveZoneDetector();   // volume on, arrow shown
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"

class PlatformEndAnimation;

class ZoneDetector : public engine::Component {
public:
    /// The hero entered the active volume (raised once).
    engine::Event<> OnDetectTriggerEnter;
    /// The platform the hero rides at the end; used only when isEnd.
    engine::Ref<::PlatformEndAnimation> PlatformEndAnimation;
    /// The end arena's detector: finishes the level.
    bool isEnd = false;

    /// Height of the arrow marker above the detector, world units.
    static constexpr float kArrowHeight = 3.0f;
    /// Name of the arrow marker's object.
    static constexpr const char* kArrowName = "ZoneDetectorArrow";

    /// Finds its trigger volume.
    void Awake() override;
    /// Creates the (hidden) arrow marker above the detector and switches the volume off. Call once per detector.
    void Init();
    /// Switches the volume on and shows the arrow.
    void ActiveZoneDetector();
    void OnTriggerEnter(engine::Collider& other) override;

    /// The arrow marker, once Init made it.
    engine::Ref<engine::Transform> arrow() const { return m_tArrow; }
    engine::Ref<engine::Collider> mainCollider() const { return m_mainCollider; }

private:
    /// Freezes the hero, takes away its body and agent and parents it to the end platform, which rises.
    void ReachEnd(engine::GameObject& hero);

    engine::Ref<engine::Transform> m_tArrow;
    engine::Ref<engine::Collider> m_mainCollider;
};
