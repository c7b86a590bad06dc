#pragma once
// The GL backend's arithmetic, kept free of GL so that it is tested headless: the handedness conversion at the
// view matrix, the frustum test, the sky and fog read from the skybox material, and the keys of the gradient
// shaders read from a material's named parameters.

#include "engine/core/Material.h"
#include "engine/core/Math.h"

#include <array>
#include <string_view>

namespace engine::gl {

/// World to GL eye space. The engine's camera space is left-handed (looking along +z); GL's eye space is
/// right-handed (looking along -z), so z is flipped here and nowhere else.
Matrix4 ViewMatrix(const Matrix4& worldToCamera);
/// GL's right-handed perspective: after ViewMatrix it gives the clip coordinates Camera::projectionMatrix gives
/// after worldToCameraMatrix. `fieldOfView` in degrees (vertical), `aspect` width over height.
Matrix4 ProjectionMatrix(float fieldOfView, float aspect, float nearPlane, float farPlane);

/// The six planes of a view-projection's frustum; a sphere wholly outside one of them is not drawn.
struct Frustum {
    std::array<Vector4, 6> planes{};
    static Frustum FromViewProjection(const Matrix4& viewProjection);
    /// The sphere at `center` (world units) touches the frustum.
    bool Intersects(const Vector3& center, float radius) const;
};

/// The sky, fog and ambient light of a frame.
struct Atmosphere {
    bool hasSky = false;
    Color top{0.33f, 0.55f, 0.86f, 1.0f};
    Color horizon{0.80f, 0.88f, 0.96f, 1.0f};
    Color bottom{0.42f, 0.40f, 0.38f, 1.0f};
    float exponent = 0.6f;
    /// What a camera clears to when there is no sky.
    Color background{0.19f, 0.30f, 0.47f, 1.0f};
    bool fog = false;
    Color fogColor{0.80f, 0.88f, 0.96f, 1.0f};
    float fogStart = 30.0f;
    float fogEnd = 150.0f;
    /// Light every lit face gets whatever its facing: the ambient intensity times a neutral share of the sky.
    Vector3 ambient{0.35f};
};

/// The atmosphere for `skybox` (nullptr: no sky, no fog) and the render settings' ambient intensity.
Atmosphere AtmosphereOf(const Material* skybox, float ambientIntensity);

/// How an interface image's gradient material colours it.
enum class GradientMode : int {
    None = 0,
    /// "Velmo/Sprites/LinearGradient": colour keys from left to right; the alpha keys play no part.
    Linear = 1,
    /// "Velmo/Sprites/LinearAlphaGradient": colour and alpha keys from left to right.
    LinearAlpha = 2,
    /// "Velmo/Sprites/RadialAlphaGradient": colour and alpha keys from the centre (0) out to the edge (1).
    RadialAlpha = 3,
};

/// The gradient mode of a shader name; None for every other shader.
GradientMode GradientModeOf(std::string_view shaderName);

/// The keys a gradient shader evaluates, at most kMaxKeys of each, anchors in [0, 1] in rising order.
struct GradientKeys {
    static constexpr int kMaxKeys = 8;
    GradientMode mode = GradientMode::None;
    int colorCount = 0;
    std::array<Vector4, kMaxKeys> colors{};
    std::array<float, kMaxKeys> colorAnchors{};
    int alphaCount = 0;
    std::array<float, kMaxKeys> alphas{};
    std::array<float, kMaxKeys> alphaAnchors{};
};

/// Reads "_Colors", "_ColorAnchors", "_ColorCount", "_Alphas", "_AlphaAnchors" and "_AlphaCount". A count larger
/// than its arrays is cut to them; anchors that are missing are spread evenly; an anchor that is not a number
/// (one key gives 0 ÷ 0) counts as 0. No colour keys: white; no alpha keys: opaque.
GradientKeys GradientKeysOf(const Material& material);

}  // namespace engine::gl
