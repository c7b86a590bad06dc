/*
 * Swings a local rotation S to either side by a stored swing W, in its own coroutine rather than
 * through detail::EasedSteps. The constructors prepare the first target S × W, then Execute runs
 * the swings and the return, updating m_qaEndValue as it goes. After each wait the target is
 * looked up again before it is used, since it may have been destroyed meanwhile.
 */
#include "utility/core/Actions/Shaking.h"

#include "utility/core/Actions/ActionSteps.h"

#include <glm/gtc/quaternion.hpp>

namespace PlovanLibrary::Core::Actions {

Shaking::Shaking(engine::Transform& _target, const engine::Vector3& _axes, const engine::Vector3& _intensity,
                 int _nbrShaking, float _duration, float _delay, EaseMethod _easingMethod,
                 std::function<void()> _onComplete)
    : Shaking(_target, engine::math::Euler(_axes * _intensity), _nbrShaking, _duration, _delay,
              std::move(_easingMethod), std::move(_onComplete)) {}

Shaking::Shaking(engine::Transform& _target, const engine::Quaternion& swing, int _nbrShaking, float _duration,
                 float _delay, EaseMethod _easingMethod, std::function<void()> _onComplete)
    : m_qaStartValue(_target.localRotation()),
      m_tTarget(_target),
      m_qaEndValue(m_qaStartValue * swing),
      m_fDuration(_duration),
      m_fDelay(_delay),
      m_qaMove1Shake(swing),
      m_iNbrShaking(_nbrShaking) {
    UseEaseOrLinear(std::move(_easingMethod));
    if (_onComplete) OnComplete.Add(std::move(_onComplete));
}

engine::Routine Shaking::Execute() {
    float t = 0.0f;
    // With duration 1 and 4 swings the period is 0.25, and 0.125 + 3 × 0.25 + 0.125 gives 1
    // second.
    const float period = m_fDuration / float(m_iNbrShaking);
    engine::Quaternion origin = m_qaStartValue;
    if (m_fDelay > 0.0f) co_await engine::Wait(m_fDelay);

    for (int i = 0; i < m_iNbrShaking; ++i) {
        // The first swing starts from rest, in the middle: it reaches its side in half a period.
        const float swingTime = i == 0 ? period * 0.5f : period;
        while (t < 1.0f) {
            // A swing time of 0.125 at 0.05 s per frame gives t = 0.4, 0.8, 1.2: three frames,
            // with the excess dropped at the reset.
            t += engine::Time::deltaTime / swingTime;
            engine::Transform* target = m_tTarget.get();
            if (!target) co_return;
            target->SetLocalRotation(detail::NLerp(origin, m_qaEndValue, detail::Eased(easeMethod(), t, true)));
            co_await engine::NextFrame();
        }
        engine::Transform* target = m_tTarget.get();
        if (!target) co_return;
        // Read back rather than taken from m_qaEndValue, so the next swing starts without a jump
        // wherever the easing left the target.
        origin = target->localRotation();
        // After swing 0 the next target is S × inverse(W), after swing 1 it is S × W again; the
        // one computed after the last swing is replaced by the start below.
        m_qaEndValue = i % 2 == 1 ? m_qaStartValue * m_qaMove1Shake : m_qaStartValue * glm::inverse(m_qaMove1Shake);
        t = 0.0f;
    }

    // Back to rest from the last side, in half a period and without easing.
    m_qaEndValue = m_qaStartValue;
    while (t < 1.0f) {
        // This blend does not go through detail::Eased, so t is capped here.
        t = std::min(t + engine::Time::deltaTime / (period * 0.5f), 1.0f);
        engine::Transform* target = m_tTarget.get();
        if (!target) co_return;
        target->SetLocalRotation(detail::NLerp(origin, m_qaStartValue, t));
        co_await engine::NextFrame();
    }
    engine::Transform* target = m_tTarget.get();
    if (!target) co_return;
    target->SetLocalRotation(m_qaStartValue);
    OnComplete.Raise();
}

}  // namespace PlovanLibrary::Core::Actions
