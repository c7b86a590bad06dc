#include "utility/core/Actions/Rotation.h"

#include "utility/core/Actions/ActionSteps.h"

namespace PlovanLibrary::Core::Actions {

Rotation::Rotation(engine::Transform& _target, const engine::Quaternion& _endValue, float _duration, float _delay,
                   EaseMethod _easingMethod, std::function<void()> _onComplete, bool isAdd)
    : m_qaStartValue(engine::math::Euler(_target.eulerAngles())),
      m_tTarget(_target),
      m_qaEndValue(isAdd ? _endValue * m_qaStartValue : _endValue),
      m_fDuration(_duration),
      m_fDelay(_delay) {
    UseEaseOrLinear(std::move(_easingMethod));
    if (_onComplete) OnComplete.Add(std::move(_onComplete));
}

engine::Routine Rotation::Execute() {
    return detail::EasedSteps(
        m_fDuration, m_fDelay, easeMethod(), /*capAtOne=*/true,
        [this](float f) {
            engine::Transform* t = m_tTarget.get();
            if (t) t->SetRotation(detail::NLerp(m_qaStartValue, m_qaEndValue, f));
            return t != nullptr;
        },
        [this] {
            engine::Transform* t = m_tTarget.get();
            if (t) t->SetRotation(m_qaEndValue);
            return t != nullptr;
        },
        OnComplete);
}

}  // namespace PlovanLibrary::Core::Actions
