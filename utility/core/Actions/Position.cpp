/*
 * Animates the world position by passing SetPosition and a path lambda to the inherited Steps,
 * with LocalPosition::ValueAt computing the point between the stored start and end.
 */
#include "utility/core/Actions/Position.h"

#include "utility/core/Actions/LocalPosition.h"

namespace PlovanLibrary::Core::Actions {

Position::Position(engine::Transform& _target, const engine::Vector3& _endValue, float _duration, float _delay,
                   std::optional<MathTools::BezierCurve> _bezierCurve, EaseMethod _easingMethod,
                   std::function<void()> _onComplete, bool isAdd)
    : TransformOperation(_target, _target.position(), _duration, _delay, std::move(_easingMethod),
                         std::move(_onComplete)),
      m_bezierCurve(std::move(_bezierCurve)) {
    // The end is fixed from the position at construction, so moving the target or calling
    // SetStartValue before Execute does not shift it.
    m_endValue = isAdd ? m_startValue + _endValue : _endValue;
}

engine::Routine Position::Execute() {
    // Unlike LocalPosition the eased fraction stays uncapped; the straight path clamps it itself.
    return Steps(&engine::Transform::SetPosition, /*capAtOne=*/false,
                 [this](float f) { return LocalPosition::ValueAt(m_startValue, m_endValue, m_bezierCurve, f); });
}

}  // namespace PlovanLibrary::Core::Actions
