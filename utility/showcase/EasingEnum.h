#pragma once
// EasingEnum: the curves the easing showcase plays: the easing functions in Easing::All() order (0-30), then
// three of them along a Bezier curve bending right or left (31-36).

#include "utility/core/MathTools/BezierCurve.h"
#include "utility/core/PlovanOperation.h"

#include <optional>
#include <string>

enum class EasingEnum {
    EaseLinear = 0,
    EaseInSine = 1,
    EaseOutSine = 2,
    EaseInOutSine = 3,
    EaseInQuad = 4,
    EaseOutQuad = 5,
    EaseInOutQuad = 6,
    EaseInCubic = 7,
    EaseOutCubic = 8,
    EaseInOutCubic = 9,
    EaseInQuart = 10,
    EaseOutQuart = 11,
    EaseInOutQuart = 12,
    EaseInQuint = 13,
    EaseOutQuint = 14,
    EaseInOutQuint = 15,
    EaseInExpo = 16,
    EaseOutExpo = 17,
    EaseInOutExpo = 18,
    EaseInCirc = 19,
    EaseOutCirc = 20,
    EaseInOutCirc = 21,
    EaseInBack = 22,
    EaseOutBack = 23,
    EaseInOutBack = 24,
    EaseInElastic = 25,
    EaseOutElastic = 26,
    EaseInOutElastic = 27,
    EaseInBounce = 28,
    EaseOutBounce = 29,
    EaseInOutBounce = 30,
    EaseLinearBezierRight = 31,
    EaseLinearBezierLeft = 32,
    EaseOutCubicBezierRight = 33,
    EaseOutCubicBezierLeft = 34,
    EaseInCubicBezierRight = 35,
    EaseInCubicBezierLeft = 36,
};

/// The enumerator's name ("EaseOutBack"); the number itself for a value outside the enumeration.
std::string ToString(EasingEnum value);

/// How the showcase moves for `value`: its easing function (EaseLinear for values above 36) and, for the Bezier
/// values, the curve: inner points (a, 0, 0) and (a, 5, 0) from the start, a = 1 to the right and -1 to the left.
struct EasingMove {
    PlovanLibrary::Core::PlovanOperation::EaseMethod ease;
    std::optional<PlovanLibrary::Core::MathTools::BezierCurve> curve;
};
EasingMove MoveFor(EasingEnum value);
