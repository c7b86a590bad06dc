// The GL backend's arithmetic: the handedness conversion gives the engine's own projection, the frustum keeps what
// a camera sees, the sky and fog come from the skybox material, and gradient keys are read safely.
#include "engine/render/Camera.h"
#include "engine/render/Shader.h"
#include "engine/render/gl/RenderMath.h"
#include "tests/support/Harness.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using namespace engine;
using namespace engine::gl;

// The camera's own matrices serve as the reference: each point goes through them and through the
// GL pair, and the clip coordinates must agree. They are compared before the division by w, so
// points behind a camera can be tested as well.
TEST(RenderMath, TheGlViewAndProjectionGiveTheClipCoordinatesOfTheEnginesCamera) {
    test::Harness harness;
    struct Case {
        Vector3 position, euler;
        float fov;
    };
    // One camera at rest, one tilted and turned left, one wide and also rolled by 15 degrees, so
    // each rotation axis and three fields of view take part.
    const Case cameras[] = {
        {{0, 0, 0}, {0, 0, 0}, 60}, {{3, 2, -10}, {20, -35, 0}, 45}, {{-1, 5, 4}, {60, 170, 15}, 90}};
    // The last point lies behind the camera at rest, where w is negative; a wrong sign in the
    // conversion would show there.
    const Vector3 points[] = {{0, 0, 5}, {1, -2, 8}, {-4, 3, 20}, {10, 0, -3}};
    for (const Case& c : cameras) {
        GameObject& eye = GameObject::Create("Eye");
        Camera& camera = eye.AddComponent<Camera>();
        camera.fieldOfView = c.fov;
        eye.transform().SetPosition(c.position);
        eye.transform().SetEulerAngles(c.euler);
        const Matrix4 engineClip = camera.projectionMatrix() * camera.worldToCameraMatrix();
        // ViewMatrix changes the handedness of the camera's matrix and ProjectionMatrix expects
        // that, so the two belong together and neither matches the engine's matrix alone.
        const Matrix4 glClip = ProjectionMatrix(c.fov, camera.aspect(), camera.nearClipPlane, camera.farClipPlane) *
                               ViewMatrix(camera.worldToCameraMatrix());
        for (const Vector3& p : points) {
            const Vector4 a = engineClip * Vector4(p, 1.0f);
            const Vector4 b = glClip * Vector4(p, 1.0f);
            // The tolerance grows with the value: 0.001 around zero, 0.021 for a component of 20,
            // since float error grows likewise.
            for (int i = 0; i < 4; ++i) EXPECT_NEAR(a[i], b[i], 1e-3f * (1.0f + std::abs(a[i]))) << "component " << i;
        }
    }
}

TEST(RenderMath, TheFrustumKeepsWhatTheCameraSeesAndDropsTheRest) {
    // An identity camera matrix puts the eye at the origin, looking along +z. With 60 degrees and
    // a square view, the left edge at z = 10 is at x = -10 * tan 30 = -5.77.
    const Matrix4 viewProjection = ProjectionMatrix(60.0f, 1.0f, 0.5f, 100.0f) * ViewMatrix(Matrix4(1.0f));
    const Frustum frustum = Frustum::FromViewProjection(viewProjection);
    struct Case {
        const char* name;
        Vector3 center;
        float radius;
        bool seen;
    };
    const Case cases[] = {
        {"straight ahead", {0, 0, 10}, 0.5f, true},
        {"behind", {0, 0, -10}, 0.5f, false},
        {"beyond the far plane", {0, 0, 120}, 1.0f, false},
        {"far off to the left", {-40, 0, 10}, 1.0f, false},
        {"straddling the left edge", {-6.5f, 0, 10}, 2.0f, true},
        {"just clear of the left edge", {-9.0f, 0, 10}, 2.0f, false},
        {"around the camera", {0, 0, 0}, 1.0f, true},
    };
    // A sphere is dropped once its centre is further outside a plane than its radius. For the left
    // plane, x = -6.5 gives -6.5 * 0.866 + 10 * 0.5 = -0.63, within the radius of 2; x = -9 gives
    // -2.79 and is out. Around the camera the centre is 0.5 before the near plane, less than the
    // radius of 1.
    for (const Case& c : cases) EXPECT_EQ(frustum.Intersects(c.center, c.radius), c.seen) << c.name;
}

TEST(RenderMath, TheSkyboxMaterialGivesTheSkyAndTheFog) {
    // No skybox is a valid input: it turns sky and fog off but still gives ambient light, 0.35 for
    // each unit of intensity.
    const Atmosphere none = AtmosphereOf(nullptr, 2.0f);
    EXPECT_FALSE(none.hasSky);
    EXPECT_FALSE(none.fog);
    EXPECT_NEAR(none.ambient.x, 0.7f, 1e-6f) << "ambient follows the intensity";

    Material sky("Sky", std::string(Shader::kSkyboxGradient));
    // Halves red alone, so the top colour shows the tint while the green horizon passes unchanged.
    sky.color = {0.5f, 1.0f, 1.0f, 1.0f};
    sky.SetColor(Shader::kSkyTopColor, {1.0f, 0.0f, 0.0f, 1.0f});
    sky.SetColor(Shader::kSkyHorizonColor, {0.0f, 1.0f, 0.0f, 1.0f});
    sky.SetFloat(Shader::kFogStart, 10.0f);
    sky.SetFloat(Shader::kFogEnd, 40.0f);
    const Atmosphere a = AtmosphereOf(&sky, 1.0f);
    EXPECT_TRUE(a.hasSky);
    EXPECT_EQ(a.top, (Color{0.5f, 0.0f, 0.0f, 1.0f})) << "each colour times the material's colour";
    EXPECT_EQ(a.fogColor, a.horizon) << "the fog fades into the horizon unless told";
    EXPECT_TRUE(a.fog);
    EXPECT_EQ(a.fogStart, 10.0f);
    EXPECT_EQ(a.fogEnd, 40.0f);

    // Equal start and end are the boundary case: the fog would have no distance to build up over.
    sky.SetFloat(Shader::kFogEnd, 10.0f);
    EXPECT_FALSE(AtmosphereOf(&sky, 1.0f).fog) << "an end not past the start: no fog";
    EXPECT_EQ(AtmosphereOf(&sky, -3.0f).ambient, Vector3(0.0f)) << "a negative intensity gives no light";
}

TEST(RenderMath, GradientKeysAreReadSafelyFromTheMaterial) {
    // What dividing 0 by 0 gives when a single key is spaced evenly. It compares false with
    // everything, so ordinary clamping or sorting can't be relied on to remove it.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* name;
        const char* shader;
        std::vector<Color> colors;
        std::vector<float> colorAnchors;
        float colorCount;  // < 0: not set
        std::vector<float> alphas;
        GradientMode mode;
        int expectedColors;
        std::vector<float> expectedAnchors;
        Vector4 firstColor;
    };
    const Color red{1, 0, 0, 1}, green{0, 1, 0, 1}, blue{0, 0, 1, 1};
    // One more than the eight keys that are kept. The anchors are then spread over those eight, in
    // steps of 1/7, not over the nine given.
    const std::vector<Color> nine(9, red);
    // One case to a line pair reads as a table.
    // clang-format off
    const Case cases[] = {
        {"as given", "Velmo/Sprites/LinearGradient", {red, green, blue}, {0.0f, 0.3f, 1.0f}, 3, {},
         GradientMode::Linear, 3, {0.0f, 0.3f, 1.0f}, {1, 0, 0, 1}},
        {"a count beyond the arrays is cut to them", "Velmo/Sprites/LinearAlphaGradient", {red, green}, {0, 1}, 5,
         {1, 0}, GradientMode::LinearAlpha, 2, {0, 1}, {1, 0, 0, 1}},
        {"one key gives 0 / 0 as its anchor", "Velmo/Sprites/RadialAlphaGradient", {green}, {nan}, 1, {1},
         GradientMode::RadialAlpha, 1, {0}, {0, 1, 0, 1}},
        {"missing anchors are spread evenly", "Velmo/Sprites/LinearGradient", {red, green, blue}, {}, -1, {},
         GradientMode::Linear, 3, {0.0f, 0.5f, 1.0f}, {1, 0, 0, 1}},
        {"anchors out of order are put in order", "Velmo/Sprites/LinearGradient", {red, blue}, {0.8f, 0.2f}, 2, {},
         GradientMode::Linear, 2, {0.2f, 0.8f}, {0, 0, 1, 1}},
        {"anchors out of range are clamped", "Velmo/Sprites/LinearGradient", {red, blue}, {-1.0f, 4.0f}, 2, {},
         GradientMode::Linear, 2, {0.0f, 1.0f}, {1, 0, 0, 1}},
        {"more than eight keys keep the first eight", "Velmo/Sprites/LinearGradient", nine, {}, 9, {},
         GradientMode::Linear, 8, {0, 1 / 7.f, 2 / 7.f, 3 / 7.f, 4 / 7.f, 5 / 7.f, 6 / 7.f, 1}, {1, 0, 0, 1}},
        {"another shader is no gradient", "Standard", {red}, {0}, 1, {}, GradientMode::None, 1, {0}, {1, 0, 0, 1}},
    };
    // clang-format on
    for (const Case& c : cases) {
        Material m("Gradient", c.shader);
        m.SetColorArray("_Colors", c.colors);
        m.SetFloatArray("_ColorAnchors", c.colorAnchors);
        // A negative count leaves the property unset, so the number of keys has to come from the
        // colour array: three colours give anchors 0, 0.5 and 1.
        if (c.colorCount >= 0) m.SetFloat("_ColorCount", c.colorCount);
        m.SetFloatArray("_Alphas", c.alphas);
        const GradientKeys keys = GradientKeysOf(m);
        EXPECT_EQ(keys.mode, c.mode) << c.name;
        // Has to stop the test on a mismatch, because the loop below uses this count to index the
        // expected anchors.
        ASSERT_EQ(keys.colorCount, c.expectedColors) << c.name;
        for (int i = 0; i < keys.colorCount; ++i)
            EXPECT_NEAR(keys.colorAnchors[size_t(i)], c.expectedAnchors[size_t(i)], 1e-6f) << c.name << ", key " << i;
        // Shows that a colour moves along with its anchor: red at 0.8 and blue at 0.2 are put in
        // order with blue first.
        EXPECT_EQ(keys.colors[0], c.firstColor) << c.name;
    }
    // None of the arrays is set here, unlike in the table, where an empty one is still stored.
    Material empty("Nothing", std::string(Shader::kLinearAlphaGradient));
    const GradientKeys none = GradientKeysOf(empty);
    EXPECT_EQ(none.colorCount, 0) << "no keys: the shader draws white";
    EXPECT_EQ(none.alphaCount, 0);
}

}  // namespace
