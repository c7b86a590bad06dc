#include "utility/core/Actions/Position.h"

#include "utility/core/Actions/ActionSteps.h"
#include "utility/core/Actions/LocalPosition.h"

namespace PlovanLibrary::Core::Actions {

Position::Position(engine::Transform& _target, const engine::Vector3& _endValue, float _duration, float _delay,
                   std::optional<MathTools::BezierCurve> _bezierCurve, EaseMethod _easingMethod,
                   std::function<void()> _onComplete, bool isAdd)
    : m_v3StartValue(_target.position()),
      m_tTarget(_target),
      m_v3EndValue(isAdd ? m_v3StartValue + _endValue : _endValue),
      m_fDuration(_duration),
      m_fDelay(_delay),
      m_bezierCurve(std::move(_bezierCurve)) {
    UseEaseOrLinear(std::move(_easingMethod));
    if (_onComplete) OnComplete.Add(std::move(_onComplete));
}

engine::Routine Position::Execute() {
    // Unlike LocalPosition the eased fraction stays uncapped; the straight path clamps it itself.
    return detail::EasedSteps(
        m_fDuration, m_fDelay, easeMethod(), /*capAtOne=*/false,
        [this](float f) {
            engine::Transform* t = m_tTarget.get();
            if (t) t->SetPosition(LocalPosition::ValueAt(m_v3StartValue, m_v3EndValue, m_bezierCurve, f));
            return t != nullptr;
        },
        [this] {
            engine::Transform* t = m_tTarget.get();
            if (t) t->SetPosition(m_v3EndValue);
            return t != nullptr;
        },
        OnComplete);
}

}  // namespace PlovanLibrary::Core::Actions
