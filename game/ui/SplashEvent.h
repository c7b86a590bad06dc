#pragma once
// SplashEvent: on the splash's object, it answers the splash clip's midpoint event "MidAnim": the run is built
// while the splash covers the screen.

#include "engine/animation/AnimationEventReceiver.h"
#include "engine/core/Component.h"

class SplashEvent : public engine::Component, public engine::AnimationEventReceiver {
public:
    /// The clip event's name.
    static constexpr const char* kMidAnim = "MidAnim";

    void Awake() override;
    /// Starts the run through the interface.
    void MidAnim();
};
