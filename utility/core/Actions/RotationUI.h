#pragma once
// RotationUI: turns an interface element (its transform's local rotation) about the screen's axis to an angle over
// a duration (normalised interpolation, the eased fraction clamped to [0, 1]).

#include "engine/core/Math.h"
#include "utility/core/Actions/TransformOperation.h"

#include <functional>

namespace PlovanLibrary::Core::Actions {

class RotationUI : public TransformOperation<engine::Quaternion> {
public:
    /// Reads the start (the current local rotation) now; the end is the rotation of `_endValue` degrees about z,
    /// × start with `isAdd`. Seconds. [Limit: _duration > 0]
    RotationUI(engine::Transform& _target, float _endValue, float _duration, float _delay,
               EaseMethod _easingMethod = {}, std::function<void()> _onComplete = {}, bool isAdd = false);

    engine::Routine Execute() override;
};

}  // namespace PlovanLibrary::Core::Actions
