/*
 * Animates a transform's local scale through two timed phases, each stepped once per frame with
 * the same easing. It runs its own loops instead of the shared stepping routine, because that one
 * ends with a completion event and the phases here must join within one frame. The transform is
 * held through a reference that turns null on destruction, and losing it ends the routine without
 * completion.
 */
#include "utility/core/Actions/Bounce.h"

#include "utility/core/Actions/ActionSteps.h"

namespace PlovanLibrary::Core::Actions {

Bounce::Bounce(engine::Transform& _target, const engine::Vector3& _value1, const engine::Vector3& _value2,
               float _duration1, float _duration2, float _delay, EaseMethod _easingMethod,
               std::function<void()> _onComplete, bool isFrom0)
    : m_v3StartValue(isFrom0 ? engine::Vector3(0.0f) : _target.localScale()),
      m_tTarget(_target),
      m_v3Value1(_value1),
      m_v3Value2(_value2),
      m_fDuration1(_duration1),
      m_fDuration2(_duration2),
      m_fDelay(_delay) {
    UseEaseOrLinear(std::move(_easingMethod));
    if (_onComplete) OnComplete.Add(std::move(_onComplete));
}

engine::Routine Bounce::Execute() {
    float t = 0.0f;
    if (m_fDelay > 0.0f) co_await engine::Wait(m_fDelay);
    // With duration1 0.4 and frames of 0.1, t goes 0.25, 0.5, 0.75, 1: four steps, then value1 is
    // set exactly on the fifth frame.
    while (t < 1.0f) {
        t += engine::Time::deltaTime / m_fDuration1;
        // Fetched again after every wait, since the transform may be destroyed between two frames.
        engine::Transform* target = m_tTarget.get();
        if (!target) co_return;
        // An ease returning more than 1 is cut off at value1, so it cannot overshoot.
        target->SetLocalScale(engine::math::Lerp(m_v3StartValue, m_v3Value1, detail::Eased(easeMethod(), t, true)));
        co_await engine::NextFrame();
    }
    if (engine::Transform* target = m_tTarget.get()) {
        target->SetLocalScale(m_v3Value1);
    } else {
        co_return;
    }
    // The second phase takes its first step in the frame the first one ended.
    t = 0.0f;
    while (t < 1.0f) {
        t += engine::Time::deltaTime / m_fDuration2;
        engine::Transform* target = m_tTarget.get();
        if (!target) co_return;
        target->SetLocalScale(engine::math::Lerp(m_v3Value1, m_v3Value2, detail::Eased(easeMethod(), t, true)));
        co_await engine::NextFrame();
    }
    // The last wait may have outlived the transform, hence one more check. OnComplete comes after
    // the exact value2 is written, so its handlers find the final scale.
    engine::Transform* target = m_tTarget.get();
    if (!target) co_return;
    target->SetLocalScale(m_v3Value2);
    OnComplete.Raise();
}

}  // namespace PlovanLibrary::Core::Actions
