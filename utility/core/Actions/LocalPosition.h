#pragma once
// LocalPosition: moves a transform's local position to an end value over a duration, in a straight line or along
// a Bezier curve. The eased fraction is capped at 1, so overshooting easings stop exactly at the end.

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "utility/core/PlovanOperation.h"
#include "utility/core/mathtools/BezierCurve.h"

#include <functional>
#include <optional>

namespace PlovanLibrary::Core::Actions {

class LocalPosition : public PlovanOperation {
public:
    /// Reads the start (the current local position) now. With `isAdd` the end is start + `_endValue`.
    /// Durations and delays in seconds. [Limit: _duration > 0]
    LocalPosition(engine::Transform& _target, const engine::Vector3& _endValue, float _duration, float _delay,
                  std::optional<MathTools::BezierCurve> _bezierCurve = std::nullopt, EaseMethod _easingMethod = {},
                  std::function<void()> _onComplete = {}, bool isAdd = false);

    /// Start value read at construction; may be overwritten before the routine starts.
    const engine::Vector3& startValue() const { return m_v3StartValue; }
    void SetStartValue(const engine::Vector3& value) { m_v3StartValue = value; }
    /// Raised once, one frame after the last interpolated step, when the end value has been set.
    engine::Event<> OnComplete;
    /// The moved transform; nullptr once it has been destroyed.
    engine::Transform* target() const { return m_tTarget.get(); }
    const engine::Vector3& endValue() const { return m_v3EndValue; }
    /// Seconds.
    float duration() const { return m_fDuration; }
    /// Seconds of game time before the first step.
    float delay() const { return m_fDelay; }
    /// The path's inner control points (offsets from the start), or none for a straight line.
    const std::optional<MathTools::BezierCurve>& bezierCurve() const { return m_bezierCurve; }

    /// The timed routine (see the header comment); ends quietly if the target is destroyed.
    engine::Routine Execute() override;

    /// Straight: start to end at f clamped to [0, 1]. Curved: the cubic through start, start + p0, start + p1 and
    /// end at f unclamped, so fractions outside [0, 1] run along the curve's extension.
    static engine::Vector3 ValueAt(const engine::Vector3& start, const engine::Vector3& end,
                                   const std::optional<MathTools::BezierCurve>& curve, float f);

private:
    engine::Vector3 m_v3StartValue;
    engine::Ref<engine::Transform> m_tTarget;
    engine::Vector3 m_v3EndValue;
    float m_fDuration;
    float m_fDelay;
    std::optional<MathTools::BezierCurve> m_bezierCurve;
};

}  // namespace PlovanLibrary::Core::Actions
