#pragma once
// Interpolation: hands a float moving from a start value to an end value to a callback, once per frame over a
// duration (the eased fraction clamped to [0, 1]). The completion is raised without a further call, so the last
// value passed is that of the last step, which an easing that has not settled leaves short of the end.

#include "engine/core/Event.h"
#include "utility/core/PlovanOperation.h"

#include <functional>

namespace PlovanLibrary::Core::Actions {

class Interpolation : public PlovanOperation {
public:
    /// No target: nothing can vanish under it. Seconds. [Limit: _duration > 0]
    Interpolation(float _startValue, float _endValue, float _duration, float _delay,
                  std::function<void(float)> _callback, EaseMethod _easingMethod = {},
                  std::function<void()> _onComplete = {});

    float startValue() const { return m_fStartValue; }
    void SetStartValue(float value) { m_fStartValue = value; }
    /// Raised once, one frame after the last call of the callback.
    engine::Event<> OnComplete;
    float endValue() const { return m_fEndValue; }
    float duration() const { return m_fDuration; }
    float delay() const { return m_fDelay; }
    /// Called once per step with the interpolated value.
    const std::function<void(float)>& callback() const { return m_callback; }

    engine::Routine Execute() override;

private:
    float m_fStartValue;
    float m_fEndValue;
    float m_fDuration;
    float m_fDelay;
    std::function<void(float)> m_callback;
};

}  // namespace PlovanLibrary::Core::Actions
