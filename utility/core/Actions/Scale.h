#pragma once
// Scale: grows or shrinks a transform's local scale to an end value over a duration (the eased fraction clamped to
// [0, 1]).

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "utility/core/PlovanOperation.h"

#include <functional>

namespace PlovanLibrary::Core::Actions {

class Scale : public PlovanOperation {
public:
    /// Reads the start (the current local scale) now; the end is absolute. Seconds. [Limit: _duration > 0]
    Scale(engine::Transform& _target, const engine::Vector3& _endValue, float _duration, float _delay,
          EaseMethod _easingMethod = {}, std::function<void()> _onComplete = {});

    const engine::Vector3& startValue() const { return m_v3StartValue; }
    void SetStartValue(const engine::Vector3& value) { m_v3StartValue = value; }
    /// Raised once, one frame after the last interpolated step, when the end scale has been set.
    engine::Event<> OnComplete;
    /// nullptr once destroyed.
    engine::Transform* target() const { return m_tTarget.get(); }
    const engine::Vector3& endValue() const { return m_v3EndValue; }
    float duration() const { return m_fDuration; }
    float delay() const { return m_fDelay; }

    engine::Routine Execute() override;

private:
    engine::Vector3 m_v3StartValue;
    engine::Ref<engine::Transform> m_tTarget;
    engine::Vector3 m_v3EndValue;
    float m_fDuration;
    float m_fDelay;
};

}  // namespace PlovanLibrary::Core::Actions
