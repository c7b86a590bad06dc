#pragma once
// Scale: grows or shrinks a transform's local scale to an end value over a duration (the eased fraction clamped to
// [0, 1]).

#include "engine/core/Math.h"
#include "utility/core/Actions/TransformOperation.h"

#include <functional>

namespace PlovanLibrary::Core::Actions {

class Scale : public TransformOperation<engine::Vector3> {
public:
    /// Reads the start (the current local scale) now; the end is absolute. Seconds. [Limit: _duration > 0]
    Scale(engine::Transform& _target, const engine::Vector3& _endValue, float _duration, float _delay,
          EaseMethod _easingMethod = {}, std::function<void()> _onComplete = {});

    engine::Routine Execute() override;
};

}  // namespace PlovanLibrary::Core::Actions
