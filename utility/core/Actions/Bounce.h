#pragma once
// Bounce: a local scale animated in two phases with the same easing: from the start to value1 over duration1,
// then, from the same frame on, from value1 to value2 over duration2 (the eased fraction clamped to [0, 1]).

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "utility/core/PlovanOperation.h"

#include <functional>

namespace PlovanLibrary::Core::Actions {

class Bounce : public PlovanOperation {
public:
    /// Reads the start now: zero when `isFrom0`, else the current local scale. Seconds.
    /// [Limit: _duration1 > 0, _duration2 > 0]
    Bounce(engine::Transform& _target, const engine::Vector3& _value1, const engine::Vector3& _value2, float _duration1,
           float _duration2, float _delay, EaseMethod _easingMethod = {}, std::function<void()> _onComplete = {},
           bool isFrom0 = false);

    const engine::Vector3& startValue() const { return m_v3StartValue; }
    void SetStartValue(const engine::Vector3& value) { m_v3StartValue = value; }
    /// Raised once, one frame after the last step of the second phase, when value2 has been set.
    engine::Event<> OnComplete;
    /// nullptr once destroyed.
    engine::Transform* target() const { return m_tTarget.get(); }
    /// Scale reached at the end of the first phase.
    const engine::Vector3& value1() const { return m_v3Value1; }
    /// Scale the second phase settles on.
    const engine::Vector3& value2() const { return m_v3Value2; }
    float duration1() const { return m_fDuration1; }
    float duration2() const { return m_fDuration2; }
    float delay() const { return m_fDelay; }

    engine::Routine Execute() override;

private:
    engine::Vector3 m_v3StartValue;
    engine::Ref<engine::Transform> m_tTarget;
    engine::Vector3 m_v3Value1;
    engine::Vector3 m_v3Value2;
    float m_fDuration1;
    float m_fDuration2;
    float m_fDelay;
};

}  // namespace PlovanLibrary::Core::Actions
