/*
 * Turns the world rotation by giving Steps the rotation setter and a normalised blend between the
 * stored start and end.
 */
#include "utility/core/Actions/Rotation.h"

namespace PlovanLibrary::Core::Actions {

Rotation::Rotation(engine::Transform& _target, const engine::Quaternion& _endValue, float _duration, float _delay,
                   EaseMethod _easingMethod, std::function<void()> _onComplete, bool isAdd)
    : TransformOperation(_target, engine::math::Euler(_target.eulerAngles()), _duration, _delay,
                         std::move(_easingMethod), std::move(_onComplete)) {
    // The right factor applies first, so the added turn is about world axes; swapping the factors
    // would make it about the object's own axes.
    m_endValue = isAdd ? _endValue * m_startValue : _endValue;
}

engine::Routine Rotation::Execute() {
    return Steps(&engine::Transform::SetRotation, /*capAtOne=*/true,
                 [this](float f) { return detail::NLerp(m_startValue, m_endValue, f); });
}

}  // namespace PlovanLibrary::Core::Actions
