#pragma once
// PositionUI: moves an interface element's anchored position to an end value over a duration (the eased fraction
// clamped to [0, 1]).

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "utility/core/PlovanOperation.h"

#include <functional>

namespace PlovanLibrary::Core::Actions {

class PositionUI : public PlovanOperation {
public:
    /// Reads the start (the current anchored position, pixels) now; with `isAdd` the end is start + `_endValue`.
    /// Seconds. [Limit: _duration > 0]
    PositionUI(engine::RectTransform& _target, const engine::Vector2& _endValue, float _duration, float _delay,
               EaseMethod _easingMethod = {}, std::function<void()> _onComplete = {}, bool isAdd = false);

    const engine::Vector2& startValue() const { return m_v2StartValue; }
    void SetStartValue(const engine::Vector2& value) { m_v2StartValue = value; }
    /// Raised once, one frame after the last interpolated step, when the end value has been set.
    engine::Event<> OnComplete;
    /// nullptr once destroyed.
    engine::RectTransform* target() const { return m_rtTarget.get(); }
    const engine::Vector2& endValue() const { return m_v2EndValue; }
    float duration() const { return m_fDuration; }
    float delay() const { return m_fDelay; }

    engine::Routine Execute() override;

private:
    engine::Vector2 m_v2StartValue;
    engine::Ref<engine::RectTransform> m_rtTarget;
    engine::Vector2 m_v2EndValue;
    float m_fDuration;
    float m_fDelay;
};

}  // namespace PlovanLibrary::Core::Actions
