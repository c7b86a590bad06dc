/*
 * Turns two independent key lists, colour and alpha, into one colour at a given time. Both lists
 * pass through SortAndClamp when they are set from outside, and Sample relies on that order.
 * Evaluate samples each list on its own, so the two need not share key times or counts.
 */
#include "engine/core/Gradient.h"

#include <algorithm>

namespace engine {
namespace {

// Clamping comes first, so keys beyond an end become ties there: times 1.2 and 1.5 both turn into
// 1.0 and keep the order given.
template <class Key>
void SortAndClamp(std::vector<Key>& keys) {
    for (Key& key : keys) key.time = math::Clamp01(key.time);
    std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

// The value of a key list at `time`: `read(key)` gives a key's value, `mix(a, b, f)` blends two of them.
template <class Key, class Value, class Read, class Mix>
Value Sample(const std::vector<Key>& keys, float time, GradientMode mode, Value none, Read read, Mix mix) {
    if (keys.empty()) return none;
    if (time <= keys.front().time) return read(keys.front());
    for (size_t i = 1; i < keys.size(); ++i) {
        const Key& next = keys[i];
        // Stops at the first key at or after `time`. With keys at 0.2 and 0.6, time 0.3 gives the
        // 0.6 key in Fixed mode and f = 0.1 / 0.4 = 0.25 in Blend mode.
        if (time > next.time) continue;
        if (mode == GradientMode::Fixed) return read(next);
        const Key& previous = keys[i - 1];
        const float span = next.time - previous.time;
        // Keys at the same time: the later one takes over at once.
        const float f = span > 0.0f ? (time - previous.time) / span : 1.0f;
        return mix(read(previous), read(next), f);
    }
    return read(keys.back());
}

}  // namespace

Gradient::Gradient() : m_colorKeys{{Color{}, 0.0f}, {Color{}, 1.0f}}, m_alphaKeys{{1.0f, 0.0f}, {1.0f, 1.0f}} {}

Gradient::Gradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys) {
    SetKeys(std::move(colorKeys), std::move(alphaKeys));
}

void Gradient::SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys) {
    SortAndClamp(colorKeys);
    SortAndClamp(alphaKeys);
    m_colorKeys = std::move(colorKeys);
    m_alphaKeys = std::move(alphaKeys);
}

Color Gradient::Evaluate(float time) const {
    time = math::Clamp01(time);
    Color rgb = Sample(
        m_colorKeys, time, mode, Color{}, [](const GradientColorKey& k) { return k.color; },
        [](const Color& a, const Color& b, float f) { return math::Lerp(a, b, f); });
    // Overwrites the alpha that came from the colour keys.
    rgb.a = Sample(
        m_alphaKeys, time, mode, 1.0f, [](const GradientAlphaKey& k) { return k.alpha; },
        [](float a, float b, float f) { return math::Lerp(a, b, f); });
    return rgb;
}

}  // namespace engine
