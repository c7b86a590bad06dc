/*
 * Maps a progress x, nominally 0 to 1, to an eased fraction with stateless functions that do not
 * clamp x. Each Out curve is its In curve turned round, 1 - In(1 - x), and each InOut curve joins
 * an In half and an Out half at x = 0.5. Back and Elastic curves leave the 0 to 1 range on the
 * way. All pairs the functions with their names.
 */
#include "utility/core/EasingTools/Easing.h"

#include <array>
#include <cmath>

namespace PlovanLibrary::Core::EasingTools {
namespace {

// Every constant and every operation stays in float: the curves are defined in single precision.
constexpr float kPi = 3.14159265358979323846f;
constexpr float c1 = 1.70158f;
// Halving a Back curve would halve its overshoot; the larger factor brings the dip of
// EaseInOutBack back to about 0.1.
constexpr float c2 = c1 * 1.525f;
constexpr float c3 = c1 + 1.0f;
// Multiplied by x * 10, this makes one oscillation span 0.3 of x; c5 with 20 * x gives 0.225.
constexpr float c4 = (2.0f * kPi) / 3.0f;
constexpr float c5 = (2.0f * kPi) / 4.5f;
// B is D squared, so the first bounce arc, B * x * x, reaches 1 at x = 1 / D.
constexpr float B = 7.5625f;
constexpr float D = 2.75f;

// Float parameters select the float overload; an integer exponent passed straight to std::pow
// would compute in double.
float Pow(float base, float exponent) { return std::pow(base, exponent); }

}  // namespace

float Easing::EaseLinear(float x) { return x; }

float Easing::EaseInSine(float x) { return 1.0f - std::cos((x * kPi) / 2.0f); }
float Easing::EaseOutSine(float x) { return std::sin((x * kPi) / 2.0f); }
float Easing::EaseInOutSine(float x) { return -(std::cos(kPi * x) - 1.0f) / 2.0f; }

float Easing::EaseInQuad(float x) { return x * x; }
float Easing::EaseOutQuad(float x) { return 1.0f - (1.0f - x) * (1.0f - x); }
// The first half is (2x)² / 2, the second its mirror: 0.25 gives 0.125 and 0.75 gives 0.875. The
// higher powers follow the same pattern with factors 4, 8 and 16.
float Easing::EaseInOutQuad(float x) { return x < 0.5f ? 2.0f * x * x : 1.0f - Pow(-2.0f * x + 2.0f, 2.0f) / 2.0f; }

float Easing::EaseInCubic(float x) { return x * x * x; }
float Easing::EaseOutCubic(float x) { return 1.0f - Pow(1.0f - x, 3.0f); }
float Easing::EaseInOutCubic(float x) {
    return x < 0.5f ? 4.0f * x * x * x : 1.0f - Pow(-2.0f * x + 2.0f, 3.0f) / 2.0f;
}

float Easing::EaseInQuart(float x) { return x * x * x * x; }
float Easing::EaseOutQuart(float x) { return 1.0f - Pow(1.0f - x, 4.0f); }
float Easing::EaseInOutQuart(float x) {
    return x < 0.5f ? 8.0f * x * x * x * x : 1.0f - Pow(-2.0f * x + 2.0f, 4.0f) / 2.0f;
}

float Easing::EaseInQuint(float x) { return x * x * x * x * x; }
float Easing::EaseOutQuint(float x) { return 1.0f - Pow(1.0f - x, 5.0f); }
float Easing::EaseInOutQuint(float x) {
    return x < 0.5f ? 16.0f * x * x * x * x * x : 1.0f - Pow(-2.0f * x + 2.0f, 5.0f) / 2.0f;
}

// At x = 0 the power is 2^-10, about 0.001, hence the exact case; EaseOutExpo has the same gap at
// x = 1.
float Easing::EaseInExpo(float x) { return x == 0.0f ? 0.0f : Pow(2.0f, 10.0f * x - 10.0f); }
float Easing::EaseOutExpo(float x) { return x == 1.0f ? 1.0f : 1.0f - Pow(2.0f, -10.0f * x); }
float Easing::EaseInOutExpo(float x) {
    if (x == 0.0f) return 0.0f;
    if (x == 1.0f) return 1.0f;
    return x < 0.5f ? Pow(2.0f, 20.0f * x - 10.0f) / 2.0f : (2.0f - Pow(2.0f, -20.0f * x + 10.0f)) / 2.0f;
}

// The root is real only while x lies in [-1, 1].
float Easing::EaseInCirc(float x) { return 1.0f - std::sqrt(1.0f - Pow(x, 2.0f)); }
float Easing::EaseOutCirc(float x) { return std::sqrt(1.0f - Pow(x - 1.0f, 2.0f)); }
float Easing::EaseInOutCirc(float x) {
    return x < 0.5f ? (1.0f - std::sqrt(1.0f - Pow(2.0f * x, 2.0f))) / 2.0f
                    : (std::sqrt(1.0f - Pow(-2.0f * x + 2.0f, 2.0f)) + 1.0f) / 2.0f;
}

float Easing::EaseInBack(float x) { return c3 * x * x * x - c1 * x * x; }
float Easing::EaseOutBack(float x) { return 1.0f + c3 * Pow(x - 1.0f, 3.0f) + c1 * Pow(x - 1.0f, 2.0f); }
float Easing::EaseInOutBack(float x) {
    return x < 0.5f ? (Pow(2.0f * x, 2.0f) * ((c2 + 1.0f) * 2.0f * x - c2)) / 2.0f
                    : (Pow(2.0f * x - 2.0f, 2.0f) * ((c2 + 1.0f) * (x * 2.0f - 2.0f) + c2) + 2.0f) / 2.0f;
}

float Easing::EaseInElastic(float x) {
    if (x == 0.0f) return 0.0f;
    if (x == 1.0f) return 1.0f;
    return -Pow(2.0f, 10.0f * x - 10.0f) * std::sin((x * 10.0f - 10.75f) * c4);
}
float Easing::EaseOutElastic(float x) {
    if (x == 0.0f) return 0.0f;
    if (x == 1.0f) return 1.0f;
    // The phase 0.75 * c4 is a quarter turn, so near x = 0 the sine is close to -1 and the curve
    // starts from 0.
    return Pow(2.0f, -10.0f * x) * std::sin((x * 10.0f - 0.75f) * c4) + 1.0f;
}
float Easing::EaseInOutElastic(float x) {
    if (x == 0.0f) return 0.0f;
    if (x == 1.0f) return 1.0f;
    // At x = 0.5 the sine is -1 and the power 1, so both branches give 0.5.
    return x < 0.5f ? -(Pow(2.0f, 20.0f * x - 10.0f) * std::sin((20.0f * x - 11.125f) * c5)) / 2.0f
                    : (Pow(2.0f, -20.0f * x + 10.0f) * std::sin((20.0f * x - 11.125f) * c5)) / 2.0f + 1.0f;
}

float Easing::EaseInBounce(float x) { return 1.0f - EaseOutBounce(1.0f - x); }
float Easing::EaseOutBounce(float x) {
    if (x < 1.0f / D) return B * x * x;
    if (x < 2.0f / D) {
        // Measures x from the arc's lowest point: 0.5 becomes about -0.045, giving 0.7656. Offsets
        // and heights are paired so that neighbouring arcs meet at 1.
        x -= 1.5f / D;
        return B * x * x + 0.75f;
    }
    if (x < 2.5f / D) {
        x -= 2.25f / D;
        return B * x * x + 0.9375f;
    }
    // The last arc ends on target: x = 1 gives 0.015625 + 0.984375 = 1.
    x -= 2.625f / D;
    return B * x * x + 0.984375f;
}
float Easing::EaseInOutBounce(float x) {
    // x = 0.25 gives (1 - EaseOutBounce(0.5)) / 2, about 0.117.
    return x < 0.5f ? (1.0f - EaseOutBounce(1.0f - 2.0f * x)) / 2.0f : (1.0f + EaseOutBounce(2.0f * x - 1.0f)) / 2.0f;
}

// The array is static, so the span stays valid after the return. A new curve needs both an entry
// and a larger array size; raising the size alone would leave an empty entry at the end.
std::span<const Easing::Named> Easing::All() {
    // clang-format off
    static constexpr std::array<Named, 31> kAll{{
        {"EaseLinear", &EaseLinear},
        {"EaseInSine", &EaseInSine},
        {"EaseOutSine", &EaseOutSine},
        {"EaseInOutSine", &EaseInOutSine},
        {"EaseInQuad", &EaseInQuad},
        {"EaseOutQuad", &EaseOutQuad},
        {"EaseInOutQuad", &EaseInOutQuad},
        {"EaseInCubic", &EaseInCubic},
        {"EaseOutCubic", &EaseOutCubic},
        {"EaseInOutCubic", &EaseInOutCubic},
        {"EaseInQuart", &EaseInQuart},
        {"EaseOutQuart", &EaseOutQuart},
        {"EaseInOutQuart", &EaseInOutQuart},
        {"EaseInQuint", &EaseInQuint},
        {"EaseOutQuint", &EaseOutQuint},
        {"EaseInOutQuint", &EaseInOutQuint},
        {"EaseInExpo", &EaseInExpo},
        {"EaseOutExpo", &EaseOutExpo},
        {"EaseInOutExpo", &EaseInOutExpo},
        {"EaseInCirc", &EaseInCirc},
        {"EaseOutCirc", &EaseOutCirc},
        {"EaseInOutCirc", &EaseInOutCirc},
        {"EaseInBack", &EaseInBack},
        {"EaseOutBack", &EaseOutBack},
        {"EaseInOutBack", &EaseInOutBack},
        {"EaseInElastic", &EaseInElastic},
        {"EaseOutElastic", &EaseOutElastic},
        {"EaseInOutElastic", &EaseInOutElastic},
        {"EaseInBounce", &EaseInBounce},
        {"EaseOutBounce", &EaseOutBounce},
        {"EaseInOutBounce", &EaseInOutBounce},
    }};
    // clang-format on
    return kAll;
}

}  // namespace PlovanLibrary::Core::EasingTools
