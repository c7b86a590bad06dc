/*
 * Drives an image's fill amount between two given values using the shared stepping routine. Unlike
 * the colour fades, the start comes from the caller, not from the target, so the image keeps its
 * present fill until the delay has passed and the first step writes.
 */
#include "utility/core/Actions/FillImageUI.h"

#include "utility/core/Actions/ActionSteps.h"

namespace PlovanLibrary::Core::Actions {

FillImageUI::FillImageUI(engine::Image& _target, float _startValue, float _endValue, float _duration, float _delay,
                         EaseMethod _easingMethod, std::function<void()> _onComplete)
    : m_fStartValue(_startValue), m_target(_target), m_fEndValue(_endValue), m_fDuration(_duration), m_fDelay(_delay) {
    UseEaseOrLinear(std::move(_easingMethod));
    if (_onComplete) OnComplete.Add(std::move(_onComplete));
}

engine::Routine FillImageUI::Execute() {
    return detail::EasedSteps(
        m_fDuration, m_fDelay, easeMethod(), /*capAtOne=*/true,
        [this](float f) {
            engine::Image* image = m_target.get();
            // From 0.2 to 0.8, an eased fraction of 0.5 gives a fill of 0.5. Returning false for a
            // destroyed image ends the routine before OnComplete.
            if (image) image->SetFillAmount(engine::math::Lerp(m_fStartValue, m_fEndValue, f));
            return image != nullptr;
        },
        [this] {
            engine::Image* image = m_target.get();
            if (image) image->SetFillAmount(m_fEndValue);
            return image != nullptr;
        },
        OnComplete);
}

}  // namespace PlovanLibrary::Core::Actions
