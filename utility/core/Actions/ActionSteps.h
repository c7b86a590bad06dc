#pragma once
// What the timed operations share: the eased stepping routine and the clamped interpolations they write with.
// Internal to the operations; callers go through PlovanTools.

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "utility/core/PlovanOperation.h"

#include <algorithm>

namespace PlovanLibrary::Core::Actions::detail {

/// Normalised linear interpolation from `a` to `b` on the shorter arc; `t` is clamped to [0, 1].
engine::Quaternion NLerp(const engine::Quaternion& a, const engine::Quaternion& b, float t);

inline engine::Vector2 Lerp(const engine::Vector2& a, const engine::Vector2& b, float t) {
    return a + (b - a) * engine::math::Clamp01(t);
}

/// The eased fraction of progress `t`: capped above at 1 when `capAtOne` (never below).
inline float Eased(const PlovanOperation::EaseMethod& ease, float t, bool capAtOne) {
    const float f = ease(t);
    return capAtOne ? std::min(f, 1.0f) : f;
}

/// The routine of an eased operation. Waits `delay` (when > 0), then, once per frame starting at once:
/// t += frame time / duration, apply(eased fraction), until t reaches 1; then finish() sets the exact end and
/// `onComplete` is raised. apply and finish return false when the target is gone: the routine then ends there
/// without completing. `capAtOne` caps the eased fraction at 1; t itself is capped at 1 after each step.
/// `ease`, `onComplete` and what the callables hold belong to the operation, which outlives the routine.
template <class Apply, class Finish>
engine::Routine EasedSteps(float duration, float delay, const PlovanOperation::EaseMethod& ease, bool capAtOne,
                           Apply apply, Finish finish, const engine::Event<>& onComplete) {
    float t = 0.0f;
    if (delay > 0.0f) co_await engine::Wait(delay);
    while (t < 1.0f) {
        t += engine::Time::deltaTime / duration;
        if (!apply(Eased(ease, t, capAtOne))) co_return;
        t = std::min(t, 1.0f);
        co_await engine::NextFrame();
    }
    if (!finish()) co_return;
    onComplete.Raise();
}

}  // namespace PlovanLibrary::Core::Actions::detail
