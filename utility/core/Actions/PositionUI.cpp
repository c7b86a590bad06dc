/*
 * Moves a RectTransform's anchored position through detail::EasedSteps, with one lambda for the
 * interpolated steps and one for the exact end; both report whether the target still exists.
 */
#include "utility/core/Actions/PositionUI.h"

#include "utility/core/Actions/ActionSteps.h"

namespace PlovanLibrary::Core::Actions {

// m_v2StartValue is declared before m_v2EndValue, so it is already set when the isAdd sum reads
// it; swapping the members would break that.
PositionUI::PositionUI(engine::RectTransform& _target, const engine::Vector2& _endValue, float _duration, float _delay,
                       EaseMethod _easingMethod, std::function<void()> _onComplete, bool isAdd)
    : m_v2StartValue(_target.anchoredPosition()),
      m_rtTarget(_target),
      m_v2EndValue(isAdd ? m_v2StartValue + _endValue : _endValue),
      m_fDuration(_duration),
      m_fDelay(_delay) {
    UseEaseOrLinear(std::move(_easingMethod));
    if (_onComplete) OnComplete.Add(std::move(_onComplete));
}

engine::Routine PositionUI::Execute() {
    return detail::EasedSteps(
        m_fDuration, m_fDelay, easeMethod(), /*capAtOne=*/true,
        [this](float f) {
            engine::RectTransform* rect = m_rtTarget.get();
            if (rect) rect->SetAnchoredPosition(detail::Lerp(m_v2StartValue, m_v2EndValue, f));
            return rect != nullptr;
        },
        [this] {
            engine::RectTransform* rect = m_rtTarget.get();
            // An easing may leave the last step short of 1, so the end is written outright.
            if (rect) rect->SetAnchoredPosition(m_v2EndValue);
            return rect != nullptr;
        },
        OnComplete);
}

}  // namespace PlovanLibrary::Core::Actions
