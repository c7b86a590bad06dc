/*
 * Blends the local scale from the one read at construction to the given end, with the inherited
 * Steps doing the timing and target check.
 */
#include "utility/core/Actions/Scale.h"

namespace PlovanLibrary::Core::Actions {

Scale::Scale(engine::Transform& _target, const engine::Vector3& _endValue, float _duration, float _delay,
             EaseMethod _easingMethod, std::function<void()> _onComplete)
    : TransformOperation(_target, _target.localScale(), _duration, _delay, std::move(_easingMethod),
                         std::move(_onComplete)) {
    // Replaces the base's initial end, which equals the start and would leave the scale still.
    m_endValue = _endValue;
}

engine::Routine Scale::Execute() {
    return Steps(&engine::Transform::SetLocalScale, /*capAtOne=*/true,
                 [this](float f) { return engine::math::Lerp(m_startValue, m_endValue, f); });
}

}  // namespace PlovanLibrary::Core::Actions
