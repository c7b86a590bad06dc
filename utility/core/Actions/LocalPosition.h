#pragma once
// LocalPosition: moves a transform's local position to an end value over a duration, in a straight line or along
// a Bezier curve. The eased fraction is capped at 1, so overshooting easings stop exactly at the end.

#include "engine/core/Math.h"
#include "utility/core/Actions/TransformOperation.h"
#include "utility/core/MathTools/BezierCurve.h"

#include <functional>
#include <optional>

namespace PlovanLibrary::Core::Actions {

class LocalPosition : public TransformOperation<engine::Vector3> {
public:
    /// Reads the start (the current local position) now. With `isAdd` the end is start + `_endValue`.
    /// Durations and delays in seconds. [Limit: _duration > 0]
    LocalPosition(engine::Transform& _target, const engine::Vector3& _endValue, float _duration, float _delay,
                  std::optional<MathTools::BezierCurve> _bezierCurve = std::nullopt, EaseMethod _easingMethod = {},
                  std::function<void()> _onComplete = {}, bool isAdd = false);

    /// The path's inner control points (offsets from the start), or none for a straight line.
    const std::optional<MathTools::BezierCurve>& bezierCurve() const { return m_bezierCurve; }

    /// The timed routine (see the header comment); ends quietly if the target is destroyed.
    engine::Routine Execute() override;

    /// Straight: start to end at f clamped to [0, 1]. Curved: the cubic through start, start + p0, start + p1 and
    /// end at f unclamped, so fractions outside [0, 1] run along the curve's extension.
    static engine::Vector3 ValueAt(const engine::Vector3& start, const engine::Vector3& end,
                                   const std::optional<MathTools::BezierCurve>& curve, float f);

private:
    std::optional<MathTools::BezierCurve> m_bezierCurve;
};

}  // namespace PlovanLibrary::Core::Actions
