#pragma once
// Gradient: colour keys and alpha keys along [0, 1], each with its time, and the colour at any time between them
// (the gradient materials of the interface are built from its colour keys).

#include "engine/core/Math.h"

#include <vector>

namespace engine {

struct GradientColorKey {
    Color color;        ///< RGB is read; its alpha plays no part (the alpha keys give it).
    float time = 0.0f;  ///< In [0, 1].
    bool operator==(const GradientColorKey&) const = default;
};

struct GradientAlphaKey {
    float alpha = 1.0f;  ///< In [0, 1].
    float time = 0.0f;   ///< In [0, 1].
    bool operator==(const GradientAlphaKey&) const = default;
};

/// Blend: colours mix linearly between keys. Fixed: each stretch takes the colour of the key that ends it.
enum class GradientMode { Blend, Fixed };

class Gradient {
public:
    /// White and opaque from 0 to 1 (one key of each kind at 0 and at 1).
    Gradient();
    /// The keys given, each list sorted by time (equal times keep their order); times are clamped to [0, 1].
    Gradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);

    GradientMode mode = GradientMode::Blend;

    /// Replaces both key lists, sorted and clamped as the constructor does.
    void SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);
    /// Colour keys in time order.
    const std::vector<GradientColorKey>& colorKeys() const { return m_colorKeys; }
    /// Alpha keys in time order.
    const std::vector<GradientAlphaKey>& alphaKeys() const { return m_alphaKeys; }

    /// The colour at `time` (clamped to [0, 1]); before the first key and after the last the end keys hold.
    /// No colour keys read as white, no alpha keys as opaque.
    Color Evaluate(float time) const;

private:
    std::vector<GradientColorKey> m_colorKeys;
    std::vector<GradientAlphaKey> m_alphaKeys;
};

}  // namespace engine
