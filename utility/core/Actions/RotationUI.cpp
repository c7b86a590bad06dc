#include "utility/core/Actions/RotationUI.h"

#include "utility/core/Actions/ActionSteps.h"

namespace PlovanLibrary::Core::Actions {

RotationUI::RotationUI(engine::Transform& _target, float _endValue, float _duration, float _delay,
                       EaseMethod _easingMethod, std::function<void()> _onComplete, bool isAdd)
    : m_qaStartValue(_target.localRotation()),
      m_tTarget(_target),
      m_fDuration(_duration),
      m_fDelay(_delay) {
    const engine::Quaternion turn = engine::math::AngleAxis(_endValue, engine::Vector3(0.0f, 0.0f, 1.0f));
    m_qaEndValue = isAdd ? turn * m_qaStartValue : turn;
    UseEaseOrLinear(std::move(_easingMethod));
    if (_onComplete) OnComplete.Add(std::move(_onComplete));
}

engine::Routine RotationUI::Execute() {
    return detail::EasedSteps(
        m_fDuration, m_fDelay, easeMethod(), /*capAtOne=*/true,
        [this](float f) {
            engine::Transform* t = m_tTarget.get();
            if (t) t->SetLocalRotation(detail::NLerp(m_qaStartValue, m_qaEndValue, f));
            return t != nullptr;
        },
        [this] {
            engine::Transform* t = m_tTarget.get();
            if (t) t->SetLocalRotation(m_qaEndValue);
            return t != nullptr;
        },
        OnComplete);
}

}  // namespace PlovanLibrary::Core::Actions
