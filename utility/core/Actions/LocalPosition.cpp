#include "utility/core/Actions/LocalPosition.h"

#include "utility/core/Actions/ActionSteps.h"

namespace PlovanLibrary::Core::Actions {

LocalPosition::LocalPosition(engine::Transform& _target, const engine::Vector3& _endValue, float _duration,
                             float _delay, std::optional<MathTools::BezierCurve> _bezierCurve,
                             EaseMethod _easingMethod, std::function<void()> _onComplete, bool isAdd)
    : m_v3StartValue(_target.localPosition()),
      m_tTarget(_target),
      m_v3EndValue(isAdd ? m_v3StartValue + _endValue : _endValue),
      m_fDuration(_duration),
      m_fDelay(_delay),
      m_bezierCurve(std::move(_bezierCurve)) {
    UseEaseOrLinear(std::move(_easingMethod));
    if (_onComplete) OnComplete.Add(std::move(_onComplete));
}

engine::Vector3 LocalPosition::ValueAt(const engine::Vector3& start, const engine::Vector3& end,
                                       const std::optional<MathTools::BezierCurve>& curve, float f) {
    if (!curve) return engine::math::Lerp(start, end, f);
    return MathTools::BezierCurve::QuadraticBezierCurves(start, start + curve->p0(), start + curve->p1(), end, f);
}

engine::Routine LocalPosition::Execute() {
    return detail::EasedSteps(
        m_fDuration, m_fDelay, easeMethod(), /*capAtOne=*/true,
        [this](float f) {
            engine::Transform* t = m_tTarget.get();
            if (t) t->SetLocalPosition(ValueAt(m_v3StartValue, m_v3EndValue, m_bezierCurve, f));
            return t != nullptr;
        },
        [this] {
            engine::Transform* t = m_tTarget.get();
            if (t) t->SetLocalPosition(m_v3EndValue);
            return t != nullptr;
        },
        OnComplete);
}

}  // namespace PlovanLibrary::Core::Actions
