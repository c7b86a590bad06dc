#include "utility/core/Actions/Scale.h"

#include "utility/core/Actions/ActionSteps.h"

namespace PlovanLibrary::Core::Actions {

Scale::Scale(engine::Transform& _target, const engine::Vector3& _endValue, float _duration, float _delay,
             EaseMethod _easingMethod, std::function<void()> _onComplete)
    : m_v3StartValue(_target.localScale()),
      m_tTarget(_target),
      m_v3EndValue(_endValue),
      m_fDuration(_duration),
      m_fDelay(_delay) {
    UseEaseOrLinear(std::move(_easingMethod));
    if (_onComplete) OnComplete.Add(std::move(_onComplete));
}

engine::Routine Scale::Execute() {
    return detail::EasedSteps(
        m_fDuration, m_fDelay, easeMethod(), /*capAtOne=*/true,
        [this](float f) {
            engine::Transform* t = m_tTarget.get();
            if (t) t->SetLocalScale(engine::math::Lerp(m_v3StartValue, m_v3EndValue, f));
            return t != nullptr;
        },
        [this] {
            engine::Transform* t = m_tTarget.get();
            if (t) t->SetLocalScale(m_v3EndValue);
            return t != nullptr;
        },
        OnComplete);
}

}  // namespace PlovanLibrary::Core::Actions
