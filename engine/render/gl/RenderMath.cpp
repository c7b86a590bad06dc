/*
 * Plain arithmetic that turns camera settings and a material's named parameters into values ready
 * for drawing, keeping no state between calls. The view and projection matrices, multiplied
 * together, are the input the frustum planes are cut from, and those planes then test bounding
 * spheres. Material reads go through helpers that check a name exists before asking for it, so a
 * missing entry falls back to a default. For gradients a key count is settled first, then the keys
 * are copied, then sorted by anchor; the later steps index arrays by that count and rely on it
 * being in range.
 */
#include "engine/render/gl/RenderMath.h"

#include "engine/render/Shader.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace engine::gl {

// The flip stands on the left, so it acts after the camera transform: a point 5 units ahead, (0,
// 0, 5) in camera space, becomes (0, 0, -5).
Matrix4 ViewMatrix(const Matrix4& worldToCamera) {
    return glm::scale(Matrix4(1.0f), Vector3(1.0f, 1.0f, -1.0f)) * worldToCamera;
}

// The NO variant maps depth to -w..w, which the near and far planes in FromViewProjection rely on;
// a 0..w projection would put the near plane in the wrong place.
Matrix4 ProjectionMatrix(float fieldOfView, float aspect, float nearPlane, float farPlane) {
    return glm::perspectiveRH_NO(fieldOfView * math::kDegToRad, aspect, nearPlane, farPlane);
}

// glm indexes column first, so m[0][0], m[1][0], m[2][0], m[3][0] together make one row.
Frustum Frustum::FromViewProjection(const Matrix4& m) {
    // Rows of the matrix combined as Gribb and Hartmann do: each plane keeps the points with -w <= x, y, z <= w.
    const Vector4 row0(m[0][0], m[1][0], m[2][0], m[3][0]);
    const Vector4 row1(m[0][1], m[1][1], m[2][1], m[3][1]);
    const Vector4 row2(m[0][2], m[1][2], m[2][2], m[3][2]);
    const Vector4 row3(m[0][3], m[1][3], m[2][3], m[3][3]);
    Frustum f;
    f.planes = {row3 + row0, row3 - row0, row3 + row1, row3 - row1, row3 + row2, row3 - row2};
    for (Vector4& plane : f.planes) {
        // Dividing by the normal's length makes dot(plane, point) a distance in world units, which
        // Intersects compares directly with a radius.
        const float length = glm::length(Vector3(plane));
        if (length > 0.0f) plane /= length;
    }
    return f;
}

// A centre 2 units outside a plane is rejected with radius 1 (-2 < -1) but kept with radius 3. The
// test errs towards keeping: a sphere near a corner can pass while touching nothing.
bool Frustum::Intersects(const Vector3& center, float radius) const {
    for (const Vector4& plane : planes)
        if (glm::dot(Vector3(plane), center) + plane.w < -radius) return false;
    return true;
}

namespace {

Color Multiply(const Color& a, const Color& b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

Color ColorOr(const Material& m, std::string_view name, const Color& fallback) {
    return m.colors().contains(name) ? m.GetColor(name) : fallback;
}

float FloatOr(const Material& m, std::string_view name, float fallback) {
    return m.floats().contains(name) ? m.GetFloat(name) : fallback;
}

// The finite test comes first because clamp passes NaN through, and a NaN anchor would break the
// ordering the sort in PlaceKeys needs.
float Sanitise(float anchor) { return std::isfinite(anchor) ? std::clamp(anchor, 0.0f, 1.0f) : 0.0f; }

// Fills `anchorsOut` for `count` keys: the given anchors when there are enough, else evenly spread ones. Keys are
// then put in rising order of anchor so that the shader can walk them once.
template <class Value>
void PlaceKeys(int count, const std::vector<float>& anchors, std::array<Value, GradientKeys::kMaxKeys>& values,
               std::array<float, GradientKeys::kMaxKeys>& anchorsOut) {
    // One anchor too few discards them all: three keys with two anchors are placed at 0, 0.5 and
    // 1. A single key without an anchor goes to 0.
    const bool given = int(anchors.size()) >= count;
    for (int i = 0; i < count; ++i)
        anchorsOut[size_t(i)] = given ? Sanitise(anchors[size_t(i)]) : (count > 1 ? float(i) / float(count - 1) : 0.0f);
    // Indices are sorted rather than values so that each value travels with its anchor: anchors
    // {0.8, 0.2} give order {1, 0}. The stable sort leaves keys with equal anchors in their given
    // order.
    std::array<int, GradientKeys::kMaxKeys> order{};
    std::iota(order.begin(), order.begin() + count, 0);
    std::stable_sort(order.begin(), order.begin() + count,
                     [&](int a, int b) { return anchorsOut[size_t(a)] < anchorsOut[size_t(b)]; });
    // Copies are read while the originals are overwritten; permuting in place would lose entries
    // still needed.
    const auto valuesIn = values;
    const auto anchorsIn = anchorsOut;
    for (int i = 0; i < count; ++i) {
        values[size_t(i)] = valuesIn[size_t(order[size_t(i)])];
        anchorsOut[size_t(i)] = anchorsIn[size_t(order[size_t(i)])];
    }
}

// Without a count parameter, every available key up to kMaxKeys is used. A given count is
// truncated and can only lower that: 2.9 gives 2, -1 gives 0, and NaN gives 0.
int CountOf(const Material& m, std::string_view countName, size_t available) {
    int count = int(std::min<size_t>(available, GradientKeys::kMaxKeys));
    if (m.floats().contains(countName)) {
        const float asked = m.GetFloat(countName);
        count = std::isfinite(asked) ? std::clamp(int(asked), 0, count) : 0;
    }
    return count;
}

}  // namespace

Atmosphere AtmosphereOf(const Material* skybox, float ambientIntensity) {
    Atmosphere a;
    const float intensity = std::max(ambientIntensity, 0.0f);
    if (!skybox) {
        a.ambient = Vector3(0.35f * intensity);
        return a;
    }
    a.hasSky = true;
    a.top = Multiply(ColorOr(*skybox, Shader::kSkyTopColor, a.top), skybox->color);
    a.horizon = Multiply(ColorOr(*skybox, Shader::kSkyHorizonColor, a.horizon), skybox->color);
    a.bottom = Multiply(ColorOr(*skybox, Shader::kSkyBottomColor, a.bottom), skybox->color);
    a.exponent = std::clamp(FloatOr(*skybox, Shader::kSkyExponent, a.exponent), 0.05f, 8.0f);
    // Taken after tinting, so the clear colour matches the drawn horizon. The fog colour below
    // falls back to the same tinted horizon, but one set on the material is used untinted.
    a.background = a.horizon;
    a.fogStart = FloatOr(*skybox, Shader::kFogStart, a.fogStart);
    a.fogEnd = FloatOr(*skybox, Shader::kFogEnd, a.fogEnd);
    a.fog = std::isfinite(a.fogStart) && std::isfinite(a.fogEnd) && a.fogEnd > a.fogStart;
    a.fogColor = ColorOr(*skybox, Shader::kFogColor, a.horizon);
    // Half the ambient light is neutral, half takes the sky's colour, so a sunset sky warms the shadows a little.
    const Vector3 sky = (Vector3(a.top.r, a.top.g, a.top.b) + Vector3(a.horizon.r, a.horizon.g, a.horizon.b)) * 0.5f;
    // A white sky gives 0.35 times the intensity, the same as no sky at all; a black one gives
    // half of that, 0.175.
    a.ambient = (Vector3(0.5f) + 0.5f * sky) * (0.35f * intensity);
    return a;
}

GradientMode GradientModeOf(std::string_view shaderName) {
    if (shaderName == Shader::kLinearGradient) return GradientMode::Linear;
    if (shaderName == Shader::kLinearAlphaGradient) return GradientMode::LinearAlpha;
    if (shaderName == Shader::kRadialAlphaGradient) return GradientMode::RadialAlpha;
    return GradientMode::None;
}

GradientKeys GradientKeysOf(const Material& material) {
    GradientKeys keys;
    keys.mode = GradientModeOf(material.shaderName);
    const std::vector<Color>& colors = material.GetColorArray("_Colors");
    keys.colorCount = CountOf(material, "_ColorCount", colors.size());
    for (int i = 0; i < keys.colorCount; ++i) {
        const Color& c = colors[size_t(i)];
        keys.colors[size_t(i)] = Vector4(c.r, c.g, c.b, c.a);
    }
    PlaceKeys(keys.colorCount, material.GetFloatArray("_ColorAnchors"), keys.colors, keys.colorAnchors);
    const std::vector<float>& alphas = material.GetFloatArray("_Alphas");
    keys.alphaCount = CountOf(material, "_AlphaCount", alphas.size());
    for (int i = 0; i < keys.alphaCount; ++i) {
        const float alpha = alphas[size_t(i)];
        // Colours are copied as they are, but alphas are held to [0, 1], and one that is not
        // finite becomes opaque.
        keys.alphas[size_t(i)] = std::isfinite(alpha) ? std::clamp(alpha, 0.0f, 1.0f) : 1.0f;
    }
    PlaceKeys(keys.alphaCount, material.GetFloatArray("_AlphaAnchors"), keys.alphas, keys.alphaAnchors);
    return keys;
}

}  // namespace engine::gl
