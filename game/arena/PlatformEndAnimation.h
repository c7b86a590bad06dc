#pragma once
// PlatformEndAnimation: the end platform. The hero is parented to it; GoUp finishes the level and moves it away.
#include "engine/core/Component.h"

class PlatformEndAnimation : public engine::Component {
public:
    /// Not used.
    bool isUp = false;

    /// Distance the platform travels along its own -up, world units; and the travel's delay and duration, seconds.
    static constexpr float kTravel = 5.0f;
    static constexpr float kTravelDelay = 1.0f;
    static constexpr float kTravelDuration = 3.0f;

    /// The level counts as finished (win screen, experience) at once; the platform moves 1 s later, for 3 s.
    void GoUp();
};
