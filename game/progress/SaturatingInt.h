#pragma once
// Integer arithmetic for values read back from the store: a damaged or absurd stored level, balance or counter
// must not overflow (undefined behaviour) when the game adds to it or scales by it, so results stop at the ends
// of the int range instead.

#include <algorithm>
#include <cstdint>
#include <limits>

namespace progress {

/// `value` limited to the int range.
constexpr int ClampToInt(int64_t value) {
    return static_cast<int>(
        std::clamp<int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

/// a + b, stopping at the ends of the int range.
constexpr int SaturatingAdd(int a, int b) { return ClampToInt(int64_t{a} + int64_t{b}); }

/// a × b, stopping at the ends of the int range.
constexpr int SaturatingMul(int a, int b) { return ClampToInt(int64_t{a} * int64_t{b}); }

/// a × b × c, stopping at the ends of the int range (each partial product fits in 64 bits once clamped).
constexpr int SaturatingMul(int a, int b, int c) { return SaturatingMul(SaturatingMul(a, b), c); }

}  // namespace progress
