#pragma once
// What GradientUI and GradientCreator share: the gradient shaders by type, the fixed alpha ramp, the colour anchors
// and the six material parameters. Internal to the two operations.

#include "engine/core/Gradient.h"
#include "engine/core/Material.h"

#include <array>
#include <cstddef>
#include <string_view>
#include <vector>

namespace PlovanLibrary::Core::Actions::detail {

/// Five alphas of 1 at anchors 0, 0.3, 0.5, 0.7 and 1: the gradients are opaque throughout.
inline constexpr std::array<float, 5> kGradientAlphas{1.0f, 1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr std::array<float, 5> kGradientAlphaAnchors{0.0f, 0.3f, 0.5f, 0.7f, 1.0f};

/// "Velmo/Sprites/LinearAlphaGradient", "Velmo/Sprites/LinearGradient" or "Velmo/Sprites/RadialAlphaGradient"
/// for types 0, 1, 2; an empty name (no shader) for any other.
std::string_view GradientShaderName(int gradientType);

/// Anchor of colour key `index` of `count`: spread evenly over [0, 1] whatever the keys' own times; a single key
/// sits at 0.
float GradientColorAnchor(size_t index, size_t count);

/// A new material drawn with `shaderName` (empty: none) holding, in this order, "_Colors", "_ColorAnchors",
/// "_Alphas", "_AlphaAnchors", "_ColorCount" and "_AlphaCount".
engine::MaterialPtr MakeGradientMaterial(std::string_view shaderName, std::vector<engine::Color> colors,
                                         std::vector<float> anchors, const std::array<float, 5>& alphas,
                                         const std::array<float, 5>& alphaAnchors);

}  // namespace PlovanLibrary::Core::Actions::detail
