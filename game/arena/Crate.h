#pragma once
// Crate: a reward chest. Touched by the hero it freezes the hero, opens its lid and asks for the reward screen,
// whose continue button lets the hero go on and shrinks the crate away. It opens once.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"

class TweenAnimation;

class Crate : public engine::Component {
public:
    /// The visible chest (hidden until SpawnCrate).
    engine::Ref<engine::Transform> chestBody;
    /// The appearance animation.
    engine::Ref<TweenAnimation> _tweenAnimation;
    /// The lid.
    engine::Ref<engine::Transform> topPartChest;
    /// True for a crate on a bridge, false for the start zone's.
    bool isInLevel = false;
    /// False until first touched.
    bool isOpen = false;

    /// Degrees the lid turns about the crate's right axis, and over how many seconds.
    static constexpr float kLidAngle = 30.0f;
    static constexpr float kLidDuration = 0.3f;
    /// Delay of the lid of a crate on a bridge, seconds (the start zone's opens at once).
    static constexpr float kLidDelayInLevel = 0.5f;
    /// Seconds the crate takes to shrink away.
    static constexpr float kDisappearDuration = 0.3f;
    /// Local position of a crate on its spot.
    static constexpr engine::Vector3 kSpotOffset{0.0f, 0.4f, 0.0f};

    /// A crate from GameManager's crateTemplate, sitting on `spot` (0.4 above it, unturned); empty without one.
    static engine::Ref<Crate> CreateOn(engine::Transform& spot);

    /// Shows the chest with its appearance animation.
    void SpawnCrate();
    void OnTriggerEnter(engine::Collider& other) override;
    /// Freezes the hero, opens the lid and asks for the reward screen.
    void OpenCrate();
    /// The reward screen's continue button: the hero goes on and the crate shrinks away.
    void OnContinueButton();
    /// Shrinks the crate, then destroys it.
    void Disapear();
};
