#pragma once
// Easing: Robert Penner's easing equations in their one-argument form. Each takes the linear progress x (normally
// in [0, 1]) and returns the eased fraction, in single precision; the Back and Elastic ones leave [0, 1] on the
// way (below 0 or above 1), the others stay inside it. They keep no state and allocate nothing.

#include <span>
#include <string_view>

namespace PlovanLibrary::Core::EasingTools {

class Easing {
public:
    /// x.
    static float EaseLinear(float x);
    /// 1 - cos(x·π/2).
    static float EaseInSine(float x);
    /// sin(x·π/2).
    static float EaseOutSine(float x);
    /// -(cos(π·x) - 1)/2.
    static float EaseInOutSine(float x);
    /// x².
    static float EaseInQuad(float x);
    /// 1 - (1 - x)².
    static float EaseOutQuad(float x);
    /// 2x² below 0.5, then 1 - (2 - 2x)²/2.
    static float EaseInOutQuad(float x);
    /// x³.
    static float EaseInCubic(float x);
    /// 1 - (1 - x)³.
    static float EaseOutCubic(float x);
    /// 4x³ below 0.5, then 1 - (2 - 2x)³/2.
    static float EaseInOutCubic(float x);
    /// x⁴.
    static float EaseInQuart(float x);
    /// 1 - (1 - x)⁴.
    static float EaseOutQuart(float x);
    /// 8x⁴ below 0.5, then 1 - (2 - 2x)⁴/2.
    static float EaseInOutQuart(float x);
    /// x⁵.
    static float EaseInQuint(float x);
    /// 1 - (1 - x)⁵.
    static float EaseOutQuint(float x);
    /// 16x⁵ below 0.5, then 1 - (2 - 2x)⁵/2.
    static float EaseInOutQuint(float x);
    /// 0 at 0, else 2^(10x - 10).
    static float EaseInExpo(float x);
    /// 1 at 1, else 1 - 2^(-10x).
    static float EaseOutExpo(float x);
    /// 0 at 0, 1 at 1, 2^(20x - 10)/2 below 0.5, then (2 - 2^(10 - 20x))/2.
    static float EaseInOutExpo(float x);
    /// 1 - √(1 - x²).
    static float EaseInCirc(float x);
    /// √(1 - (x - 1)²).
    static float EaseOutCirc(float x);
    /// (1 - √(1 - (2x)²))/2 below 0.5, then (√(1 - (2 - 2x)²) + 1)/2.
    static float EaseInOutCirc(float x);
    /// c3·x³ - c1·x²: dips below 0 before rising.
    static float EaseInBack(float x);
    /// 1 + c3·(x - 1)³ + c1·(x - 1)²: passes 1 before settling.
    static float EaseOutBack(float x);
    /// Dips below 0, then passes 1 (c2 = c1 × 1.525).
    static float EaseInOutBack(float x);
    /// 0 at 0, 1 at 1, else -2^(10x - 10)·sin((10x - 10.75)·c4): swings below 0.
    static float EaseInElastic(float x);
    /// 0 at 0, 1 at 1, else 2^(-10x)·sin((10x - 0.75)·c4) + 1: swings past 1.
    static float EaseOutElastic(float x);
    /// 0 at 0, 1 at 1, swings below 0 then past 1 (c5 = 2π/4.5).
    static float EaseInOutElastic(float x);
    /// 1 - EaseOutBounce(1 - x).
    static float EaseInBounce(float x);
    /// Four parabolic bounces towards 1 (B = 7.5625, D = 2.75).
    static float EaseOutBounce(float x);
    /// EaseInBounce on the first half, EaseOutBounce on the second.
    static float EaseInOutBounce(float x);

    /// One easing function and its name as written above ("EaseLinear").
    struct Named {
        std::string_view name;
        float (*function)(float);
    };
    /// Every easing function, in the order declared above (the showcase's EasingEnum follows it).
    static std::span<const Named> All();
};

}  // namespace PlovanLibrary::Core::EasingTools
