#pragma once
// TransformCube: a cube of the easing showcase. Its movement rises 7 units from where it started in 2.5 s with its
// easing (and curve, for the Bezier values), then raises OnCompleteMovementEvent.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "utility/showcase/EasingEnum.h"

class TransformCube : public engine::Component {
public:
    /// Raised when a movement has reached its end.
    engine::Event<> OnCompleteMovementEvent;
    /// The curve the cube plays (setting; values above 36 play EaseLinear).
    EasingEnum easeToUse = EasingEnum::EaseLinear;

    /// Records the start position.
    void Start() override;
    /// Back to the start position, then the movement on the routine runner; the handle stops it.
    engine::RoutineHandle StartMovement();
    /// World position when it started.
    const engine::Vector3& startPosition() const { return m_v3StartPosition; }

private:
    engine::Vector3 m_v3StartPosition{0.0f};
};
