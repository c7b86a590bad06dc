#pragma once
// Shaking: swings a transform's local rotation from side to side and back to rest. The first swing goes to one
// side in half a period, the next ones alternate from side to side in full periods, and the return to rest takes
// half a period (without easing); a period is duration / nbrShaking. The whole lasts `duration` plus the frames of
// rounding.

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "utility/core/PlovanOperation.h"

#include <functional>

namespace PlovanLibrary::Core::Actions {

class Shaking : public PlovanOperation {
public:
    /// Reads the start S (the current local rotation) now; one swing W is the rotation of the Euler angles
    /// `_axes` × `_intensity`, component by component (degrees); the first target is S × W. Seconds.
    /// [Limit: _nbrShaking >= 1, _duration > 0]
    Shaking(engine::Transform& _target, const engine::Vector3& _axes, const engine::Vector3& _intensity,
            int _nbrShaking, float _duration, float _delay, EaseMethod _easingMethod = {},
            std::function<void()> _onComplete = {});

    const engine::Quaternion& startValue() const { return m_qaStartValue; }
    void SetStartValue(const engine::Quaternion& value) { m_qaStartValue = value; }
    /// Raised once, when the rotation is back at the start.
    engine::Event<> OnComplete;
    /// nullptr once destroyed.
    engine::Transform* target() const { return m_tTarget.get(); }
    /// The rotation the current swing heads for (the start during the return to rest).
    const engine::Quaternion& endValue() const { return m_qaEndValue; }
    void SetEndValue(const engine::Quaternion& value) { m_qaEndValue = value; }
    float duration() const { return m_fDuration; }
    float delay() const { return m_fDelay; }
    /// One swing, as a rotation applied after the start.
    const engine::Quaternion& move1Shake() const { return m_qaMove1Shake; }
    void SetMove1Shake(const engine::Quaternion& value) { m_qaMove1Shake = value; }
    /// Number of swings before the return to rest.
    int nbrShaking() const { return m_iNbrShaking; }

    engine::Routine Execute() override;

protected:
    /// The shared set-up: start, swing and first target.
    Shaking(engine::Transform& _target, const engine::Quaternion& swing, int _nbrShaking, float _duration, float _delay,
            EaseMethod _easingMethod, std::function<void()> _onComplete);

private:
    engine::Quaternion m_qaStartValue;
    engine::Ref<engine::Transform> m_tTarget;
    engine::Quaternion m_qaEndValue;
    float m_fDuration;
    float m_fDelay;
    engine::Quaternion m_qaMove1Shake;
    int m_iNbrShaking;
};

}  // namespace PlovanLibrary::Core::Actions
