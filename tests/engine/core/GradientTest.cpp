// Gradients: keys kept in time order, colours blended (or held) between them, the ends held outside them.
#include "engine/core/Gradient.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;

const Color kRed{1, 0, 0, 1};
const Color kBlue{0, 0, 1, 1};

TEST(Gradient, DefaultIsOpaqueWhiteThroughout) {
    Gradient gradient;
    EXPECT_EQ(gradient.colorKeys().size(), 2u);
    EXPECT_EQ(gradient.Evaluate(0.3f), (Color{1, 1, 1, 1}));
}

TEST(Gradient, KeysAreSortedByTimeAndClampedIntoTheUnitRange) {
    Gradient gradient({{kBlue, 1.4f}, {kRed, 0.0f}}, {{0.0f, 0.5f}});
    ASSERT_EQ(gradient.colorKeys().size(), 2u);
    EXPECT_EQ(gradient.colorKeys()[0].color, kRed);
    EXPECT_EQ(gradient.colorKeys()[1].time, 1.0f);
}

void ExpectColor(const Color& actual, const Color& expected) {
    EXPECT_NEAR(actual.r, expected.r, 1e-5f);
    EXPECT_NEAR(actual.g, expected.g, 1e-5f);
    EXPECT_NEAR(actual.b, expected.b, 1e-5f);
    EXPECT_NEAR(actual.a, expected.a, 1e-5f);
}

TEST(Gradient, BlendsBetweenKeysAndHoldsTheEndKeysOutsideThem) {
    Gradient gradient({{kRed, 0.2f}, {kBlue, 0.6f}}, {{1.0f, 0.0f}, {0.0f, 1.0f}});
    ExpectColor(gradient.Evaluate(0.0f), {1, 0, 0, 1});
    ExpectColor(gradient.Evaluate(0.4f), {0.5f, 0, 0.5f, 0.6f});
    ExpectColor(gradient.Evaluate(0.9f), {0, 0, 1, 0.1f});
    ExpectColor(gradient.Evaluate(2.0f), {0, 0, 1, 0});  // times are clamped

    gradient.mode = GradientMode::Fixed;
    ExpectColor(gradient.Evaluate(0.4f), {0, 0, 1, 0});  // a fixed stretch shows the key that ends it
}

}  // namespace
