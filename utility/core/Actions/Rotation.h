#pragma once
// Rotation: turns a transform's world rotation to an end rotation over a duration (normalised interpolation on the
// shorter arc, the eased fraction clamped to [0, 1]).

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "utility/core/PlovanOperation.h"

#include <functional>

namespace PlovanLibrary::Core::Actions {

class Rotation : public PlovanOperation {
public:
    /// Reads the start now (the world Euler angles turned back into a rotation). With `isAdd` the end is
    /// `_endValue` × start (start first, then `_endValue`). Seconds. [Limit: _duration > 0]
    Rotation(engine::Transform& _target, const engine::Quaternion& _endValue, float _duration, float _delay,
             EaseMethod _easingMethod = {}, std::function<void()> _onComplete = {}, bool isAdd = false);

    const engine::Quaternion& startValue() const { return m_qaStartValue; }
    void SetStartValue(const engine::Quaternion& value) { m_qaStartValue = value; }
    /// Raised once, one frame after the last interpolated step, when the end rotation has been set.
    engine::Event<> OnComplete;
    /// nullptr once destroyed.
    engine::Transform* target() const { return m_tTarget.get(); }
    const engine::Quaternion& endValue() const { return m_qaEndValue; }
    float duration() const { return m_fDuration; }
    float delay() const { return m_fDelay; }

    engine::Routine Execute() override;

private:
    engine::Quaternion m_qaStartValue;
    engine::Ref<engine::Transform> m_tTarget;
    engine::Quaternion m_qaEndValue;
    float m_fDuration;
    float m_fDelay;
};

}  // namespace PlovanLibrary::Core::Actions
