#pragma once
// TweenAnimation: an appearance animation set up on an object and played on demand: the object grows from
// nothing past its size and settles back (the utility library's bounce from zero).
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

class TweenAnimation : public engine::Component {
public:
    /// What grows; its own object when empty.
    engine::Ref<engine::Transform> target;
    /// Overshoot, as a multiple of the target's scale when played.
    float overshoot = 1.2f;
    /// Seconds to the overshoot, then seconds back to the scale.
    float durationUp = 0.25f;
    float durationDown = 0.15f;

    /// Plays the animation from the target's current scale.
    void Play();
};
