// Interface quads: fills cut the image where the game expects (the left part, or a turn clockwise from the top),
// texts sit in their rectangle by alignment on whole pixels, and the element's placement carries them.
#include "engine/render/gl/UiGeometry.h"

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace engine;
using namespace engine::gl;

// Area of the triangles in rectangle fractions (what share of the image shows).
float ShownShare(const std::vector<UiVertex>& v) {
    float area = 0.0f;
    for (size_t i = 0; i + 2 < v.size(); i += 3) {
        const Vector2 a = v[i].local, b = v[i + 1].local, c = v[i + 2].local;
        area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
    }
    return area;
}

TEST(UiGeometry, AHorizontalFillKeepsTheLeftPartOfTheImageAndOfItsPicture) {
    std::vector<UiVertex> v;
    const Matrix4 at = glm::translate(Matrix4(1.0f), Vector3(100.0f, 50.0f, 0.0f));
    ASSERT_EQ(
        AppendImage(v, at, {-50.0f, -10.0f}, {100.0f, 20.0f}, {}, ImageType::Filled, FillMethod::Horizontal, 0.3f), 6);
    float right = -1e9f, rightUv = -1.0f;
    for (const UiVertex& p : v) {
        right = std::max(right, p.position.x);
        rightUv = std::max(rightUv, p.uv.x);
    }
    EXPECT_FLOAT_EQ(right, 80.0f) << "from x = 50 to 30 % of 100 pixels further";
    EXPECT_FLOAT_EQ(rightUv, 0.3f);
    EXPECT_NEAR(ShownShare(v), 0.3f, 1e-6f);
}

TEST(UiGeometry, ARadialFillShowsATurnClockwiseFromTheTop) {
    struct Case {
        float fill;
        float share;  // of the square, at the eighths where it is exact
    };
    for (const Case& c : {Case{0.125f, 0.125f}, Case{0.25f, 0.25f}, Case{0.5f, 0.5f}, Case{0.875f, 0.875f}}) {
        std::vector<UiVertex> v;
        AppendImage(v, Matrix4(1.0f), {0, 0}, {64, 64}, {}, ImageType::Filled, FillMethod::Radial, c.fill);
        EXPECT_NEAR(ShownShare(v), c.share, 1e-5f) << c.fill;
    }
    // A quarter: the fan covers the top-right quarter of the square, nothing on the left.
    std::vector<UiVertex> quarter;
    AppendImage(quarter, Matrix4(1.0f), {0, 0}, {64, 64}, {}, ImageType::Filled, FillMethod::Radial, 0.25f);
    for (const UiVertex& p : quarter) {
        EXPECT_GE(p.local.x, 0.5f - 1e-6f);
        EXPECT_GE(p.local.y, 0.5f - 1e-6f);
    }
    std::vector<UiVertex> none, whole;
    EXPECT_EQ(AppendImage(none, Matrix4(1.0f), {0, 0}, {64, 64}, {}, ImageType::Filled, FillMethod::Radial, 0.0f), 0);
    EXPECT_EQ(AppendImage(whole, Matrix4(1.0f), {0, 0}, {64, 64}, {}, ImageType::Filled, FillMethod::Radial, 1.0f), 6);
    EXPECT_EQ(
        AppendImage(none, Matrix4(1.0f), {0, 0}, {64, 64}, {1, 1, 1, 0}, ImageType::Simple, FillMethod::Radial, 1.0f),
        0)
        << "a transparent image draws nothing";
}

TEST(UiGeometry, TextSitsInItsRectangleByAlignmentOnWholePixels) {
    struct Case {
        TextAlignment alignment;
        float left;
    };
    const Matrix4 at = glm::translate(Matrix4(1.0f), Vector3(200.3f, 100.0f, 0.0f));
    for (const Case& c :
         {Case{TextAlignment::Left, 150.0f}, Case{TextAlignment::Center, 175.0f}, Case{TextAlignment::Right, 200.0f}}) {
        std::vector<UiVertex> v;
        AppendText(v, at, {-50.0f, -20.0f}, {150.0f, 40.0f}, {100.0f, 17.0f}, c.alignment, {});
        ASSERT_EQ(v.size(), 6u);
        EXPECT_FLOAT_EQ(v[0].position.x, c.left) << "bottom-left corner, snapped";
        EXPECT_FLOAT_EQ(v[0].position.y, 92.0f) << "centred: 100 - 8.5, snapped";
        EXPECT_FLOAT_EQ(v[0].uv.y, 1.0f) << "the picture's last row is its bottom line";
    }
    // Turned a quarter: the text runs up the screen, and no snapping disturbs it.
    std::vector<UiVertex> turned;
    const Matrix4 quarter = glm::rotate(Matrix4(1.0f), 1.5707964f, Vector3(0, 0, 1));
    AppendText(turned, quarter, {-50.0f, -10.0f}, {100.0f, 20.0f}, {100.0f, 20.0f}, TextAlignment::Left, {});
    EXPECT_NEAR(turned[0].position.x, 10.0f, 1e-4f);
    EXPECT_NEAR(turned[0].position.y, -50.0f, 1e-4f);
}

}  // namespace
