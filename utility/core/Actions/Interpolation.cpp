/*
 * Drives a callback with a float between two bounds, leaving the delay, frame stepping and easing
 * to detail::EasedSteps, to which Execute hands small lambdas.
 */
#include "utility/core/Actions/Interpolation.h"

#include "engine/core/Math.h"
#include "utility/core/Actions/ActionSteps.h"

namespace PlovanLibrary::Core::Actions {

Interpolation::Interpolation(float _startValue, float _endValue, float _duration, float _delay,
                             std::function<void(float)> _callback, EaseMethod _easingMethod,
                             std::function<void()> _onComplete)
    : m_fStartValue(_startValue),
      m_fEndValue(_endValue),
      m_fDuration(_duration),
      m_fDelay(_delay),
      m_callback(std::move(_callback)) {
    UseEaseOrLinear(std::move(_easingMethod));
    if (_onComplete) OnComplete.Add(std::move(_onComplete));
}

engine::Routine Interpolation::Execute() {
    // The step lambda captures this, so the operation must stay alive until the routine ends.
    return detail::EasedSteps(
        m_fDuration, m_fDelay, easeMethod(), /*capAtOne=*/true,
        [this](float f) {
            // From 2 to 6, f = 0.25 passes 3; an empty callback is skipped while the timing runs
            // on.
            if (m_callback) m_callback(engine::math::Lerp(m_fStartValue, m_fEndValue, f));
            return true;
        },
        [] { return true; }, OnComplete);
}

}  // namespace PlovanLibrary::Core::Actions
