#pragma once
// Position: moves a transform's world position to an end value over a duration, in a straight line or along
// a Bezier curve. The eased fraction is not capped: along a curve an easing past 1 carries the object beyond the
// end before it settles (a straight line clamps it anyway).

#include "engine/core/Math.h"
#include "utility/core/Actions/TransformOperation.h"
#include "utility/core/MathTools/BezierCurve.h"

#include <functional>
#include <optional>

namespace PlovanLibrary::Core::Actions {

class Position : public TransformOperation<engine::Vector3> {
public:
    /// Reads the start (the current world position) now. With `isAdd` the end is start + `_endValue`.
    /// Durations and delays in seconds. [Limit: _duration > 0]
    Position(engine::Transform& _target, const engine::Vector3& _endValue, float _duration, float _delay,
             std::optional<MathTools::BezierCurve> _bezierCurve = std::nullopt, EaseMethod _easingMethod = {},
             std::function<void()> _onComplete = {}, bool isAdd = false);

    /// The path's inner control points (offsets from the start), or none for a straight line.
    const std::optional<MathTools::BezierCurve>& bezierCurve() const { return m_bezierCurve; }

    /// The timed routine (see the header comment); ends quietly if the target is destroyed.
    engine::Routine Execute() override;

private:
    std::optional<MathTools::BezierCurve> m_bezierCurve;
};

}  // namespace PlovanLibrary::Core::Actions
