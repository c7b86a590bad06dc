/*
 * Turns an EasingEnum value into a name or a motion by position: the number first indexes
 * Easing::All(), and whatever lies beyond its end indexes the Bezier entries. Both functions split
 * the range the same way, so the enumerators, Easing::All() and kBezierNames must keep matching
 * orders.
 */
#include "utility/showcase/EasingEnum.h"

#include "utility/core/EasingTools/Easing.h"

#include <array>
#include <string_view>

using PlovanLibrary::Core::EasingTools::Easing;
using PlovanLibrary::Core::MathTools::BezierCurve;

namespace {

constexpr std::array<std::string_view, 6> kBezierNames{
    "EaseLinearBezierRight",  "EaseLinearBezierLeft",   "EaseOutCubicBezierRight",
    "EaseOutCubicBezierLeft", "EaseInCubicBezierRight", "EaseInCubicBezierLeft",
};

}  // namespace

std::string ToString(EasingEnum value) {
    const int index = static_cast<int>(value);
    const auto all = Easing::All();
    if (index >= 0 && index < int(all.size())) return std::string(all[size_t(index)].name);
    // With 31 functions in Easing::All(), value 33 gives 33 - 31 = 2, which is
    // EaseOutCubicBezierRight.
    const int bezier = index - int(all.size());
    if (bezier >= 0 && bezier < int(kBezierNames.size())) return std::string(kBezierNames[size_t(bezier)]);
    return std::to_string(index);
}

EasingMove MoveFor(EasingEnum value) {
    const int index = static_cast<int>(value);
    const auto all = Easing::All();
    if (index >= 0 && index < int(all.size())) return {all[size_t(index)].function, std::nullopt};
    const int bezier = index - int(all.size());
    if (bezier < 0 || bezier >= int(kBezierNames.size())) return {&Easing::EaseLinear, std::nullopt};
    // Pairs of right then left, for linear, out-cubic and in-cubic in turn.
    constexpr std::array<float (*)(float), 3> kEases{&Easing::EaseLinear, &Easing::EaseOutCubic, &Easing::EaseInCubic};
    // Entry 3 is odd, so a = -1 (left), and 3 / 2 = 1 selects EaseOutCubic.
    const float a = bezier % 2 == 0 ? 1.0f : -1.0f;
    return {kEases[size_t(bezier / 2)], BezierCurve(engine::Vector3(a, 0.0f, 0.0f), engine::Vector3(a, 5.0f, 0.0f))};
}
