/*
 * Turns a local rotation towards an angle about z, building the end quaternion once and leaving
 * the stepping to the inherited Steps.
 */
#include "utility/core/Actions/RotationUI.h"

namespace PlovanLibrary::Core::Actions {

RotationUI::RotationUI(engine::Transform& _target, float _endValue, float _duration, float _delay,
                       EaseMethod _easingMethod, std::function<void()> _onComplete, bool isAdd)
    : TransformOperation(_target, _target.localRotation(), _duration, _delay, std::move(_easingMethod),
                         std::move(_onComplete)) {
    const engine::Quaternion turn = engine::math::AngleAxis(_endValue, engine::Vector3(0.0f, 0.0f, 1.0f));
    // From 30 degrees about z, _endValue 90 ends at 120 with isAdd and at 90 without, where any
    // tilt about x or y is lost too.
    m_endValue = isAdd ? turn * m_startValue : turn;
}

engine::Routine RotationUI::Execute() {
    return Steps(&engine::Transform::SetLocalRotation, /*capAtOne=*/true,
                 [this](float f) { return detail::NLerp(m_startValue, m_endValue, f); });
}

}  // namespace PlovanLibrary::Core::Actions
