/*
 * Supplies TransformOperation with a start, an end and a path for the local position, and keeps
 * the path formula in ValueAt, which Position uses too.
 */
#include "utility/core/Actions/LocalPosition.h"

namespace PlovanLibrary::Core::Actions {

LocalPosition::LocalPosition(engine::Transform& _target, const engine::Vector3& _endValue, float _duration,
                             float _delay, std::optional<MathTools::BezierCurve> _bezierCurve, EaseMethod _easingMethod,
                             std::function<void()> _onComplete, bool isAdd)
    : TransformOperation(_target, _target.localPosition(), _duration, _delay, std::move(_easingMethod),
                         std::move(_onComplete)),
      m_bezierCurve(std::move(_bezierCurve)) {
    // Start (1, 2, 0) with _endValue (3, 0, 0) ends at (4, 2, 0) with isAdd; a later SetStartValue
    // leaves this end unchanged.
    m_endValue = isAdd ? m_startValue + _endValue : _endValue;
}

engine::Vector3 LocalPosition::ValueAt(const engine::Vector3& start, const engine::Vector3& end,
                                       const std::optional<MathTools::BezierCurve>& curve, float f) {
    if (!curve) return engine::math::Lerp(start, end, f);
    // Only the inner points are offsets, so they shift with the start; end is already absolute.
    return MathTools::BezierCurve::QuadraticBezierCurves(start, start + curve->p0(), start + curve->p1(), end, f);
}

engine::Routine LocalPosition::Execute() {
    return Steps(&engine::Transform::SetLocalPosition, /*capAtOne=*/true,
                 [this](float f) { return LocalPosition::ValueAt(m_startValue, m_endValue, m_bezierCurve, f); });
}

}  // namespace PlovanLibrary::Core::Actions
