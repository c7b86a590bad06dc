#pragma once
// TransformOperation<Value>: what the operations that animate one property of a transform share (positions,
// rotations, scale): the start read at construction, the end, the timing, OnComplete, and the eased routine that
// writes the property each frame and the exact end value at the end. The derived class says which property, how it
// interpolates and how its end value follows from the start.

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "utility/core/Actions/ActionSteps.h"
#include "utility/core/PlovanOperation.h"

#include <functional>

namespace PlovanLibrary::Core::Actions {

template <class Value>
class TransformOperation : public PlovanOperation {
public:
    /// Start value read at construction; may be overwritten before the routine starts.
    const Value& startValue() const { return m_startValue; }
    void SetStartValue(const Value& value) { m_startValue = value; }
    /// Raised once, one frame after the last interpolated step, when the end value has been set.
    engine::Event<> OnComplete;
    /// The animated transform; nullptr once it has been destroyed.
    engine::Transform* target() const { return m_tTarget.get(); }
    const Value& endValue() const { return m_endValue; }
    /// Seconds.
    float duration() const { return m_fDuration; }
    /// Seconds of game time before the first step.
    float delay() const { return m_fDelay; }

protected:
    using Setter = void (engine::Transform::*)(const Value&);

    /// The end value starts equal to `start`; the derived constructor sets it.
    TransformOperation(engine::Transform& target, const Value& start, float duration, float delay,
                       EaseMethod easingMethod, std::function<void()> onComplete)
        : m_startValue(start), m_tTarget(target), m_endValue(start), m_fDuration(duration), m_fDelay(delay) {
        UseEaseOrLinear(std::move(easingMethod));
        if (onComplete) OnComplete.Add(std::move(onComplete));
    }

    /// The routine: each step writes `valueAt(eased fraction)` through `set`, the last step the end value exactly;
    /// it ends quietly once the target is destroyed. `capAtOne` caps the eased fraction at 1.
    template <class ValueAt>
    engine::Routine Steps(Setter set, bool capAtOne, ValueAt valueAt) {
        return detail::EasedSteps(
            m_fDuration, m_fDelay, easeMethod(), capAtOne,
            [this, set, valueAt](float f) {
                engine::Transform* t = m_tTarget.get();
                if (t) (t->*set)(valueAt(f));
                return t != nullptr;
            },
            [this, set] {
                engine::Transform* t = m_tTarget.get();
                if (t) (t->*set)(m_endValue);
                return t != nullptr;
            },
            OnComplete);
    }

    Value m_startValue;
    engine::Ref<engine::Transform> m_tTarget;
    Value m_endValue;
    float m_fDuration;
    float m_fDelay;
};

}  // namespace PlovanLibrary::Core::Actions
