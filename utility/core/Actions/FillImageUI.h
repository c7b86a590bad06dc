#pragma once
// FillImageUI: moves an image's fill amount from a start value to an end value over a duration (the eased
// fraction clamped to [0, 1]).

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "utility/core/PlovanOperation.h"

#include <functional>

namespace PlovanLibrary::Core::Actions {

class FillImageUI : public PlovanOperation {
public:
    /// Fill amounts in [0, 1] (the image clamps what it is given). Seconds. [Limit: _duration > 0]
    FillImageUI(engine::Image& _target, float _startValue, float _endValue, float _duration, float _delay,
                EaseMethod _easingMethod = {}, std::function<void()> _onComplete = {});

    float startValue() const { return m_fStartValue; }
    void SetStartValue(float value) { m_fStartValue = value; }
    /// Raised once, one frame after the last interpolated step, when the end fill has been set.
    engine::Event<> OnComplete;
    /// nullptr once destroyed.
    engine::Image* target() const { return m_target.get(); }
    float endValue() const { return m_fEndValue; }
    float duration() const { return m_fDuration; }
    float delay() const { return m_fDelay; }

    engine::Routine Execute() override;

private:
    float m_fStartValue;
    engine::Ref<engine::Image> m_target;
    float m_fEndValue;
    float m_fDuration;
    float m_fDelay;
};

}  // namespace PlovanLibrary::Core::Actions
