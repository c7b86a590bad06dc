#pragma once
// Rotation: turns a transform's world rotation to an end rotation over a duration (normalised interpolation on the
// shorter arc, the eased fraction clamped to [0, 1]).

#include "engine/core/Math.h"
#include "utility/core/Actions/TransformOperation.h"

#include <functional>

namespace PlovanLibrary::Core::Actions {

class Rotation : public TransformOperation<engine::Quaternion> {
public:
    /// Reads the start now (the world Euler angles turned back into a rotation). With `isAdd` the end is
    /// `_endValue` × start (start first, then `_endValue`). Seconds. [Limit: _duration > 0]
    Rotation(engine::Transform& _target, const engine::Quaternion& _endValue, float _duration, float _delay,
             EaseMethod _easingMethod = {}, std::function<void()> _onComplete = {}, bool isAdd = false);

    engine::Routine Execute() override;
};

}  // namespace PlovanLibrary::Core::Actions
