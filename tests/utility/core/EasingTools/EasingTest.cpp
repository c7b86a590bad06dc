// The easing functions against reference values (worked out in double precision from the equations), including
// the edges, the middle and the swings below 0 and past 1; and the names the table and the showcase use.
#include "utility/core/EasingTools/Easing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

namespace {

using PlovanLibrary::Core::EasingTools::Easing;

// Holds one row per easing function, with its name, its address and five expected values, and
// checks the functions against these rows. The same rows serve as the expected content and order
// of Easing::All. Two further tests cover what five points with a tolerance cannot: exact ends,
// and how far the overshooting functions swing between the samples.
struct Reference {
    std::string_view name;
    float (*function)(float);
    // Kept in double so that the reference adds no single-precision rounding of its own to the
    // comparison.
    std::array<double, 5> at;  // x = 0, 0.25, 0.5, 0.75, 1
};

// The order is part of the test, since Easing::All is compared with it index by index. In and out
// forms mirror each other, which helps when checking a row: EaseInBounce at 0.25 is 1 -
// EaseOutBounce at 0.75, or 1 - 0.97265625 = 0.02734375.
const std::vector<Reference> kReferences{
    {"EaseLinear", &Easing::EaseLinear, {0, 0.25, 0.5, 0.75, 1}},
    {"EaseInSine", &Easing::EaseInSine, {0, 0.0761204675, 0.292893219, 0.617316568, 1}},
    {"EaseOutSine", &Easing::EaseOutSine, {0, 0.382683432, 0.707106781, 0.923879533, 1}},
    {"EaseInOutSine", &Easing::EaseInOutSine, {0, 0.146446609, 0.5, 0.853553391, 1}},
    {"EaseInQuad", &Easing::EaseInQuad, {0, 0.0625, 0.25, 0.5625, 1}},
    {"EaseOutQuad", &Easing::EaseOutQuad, {0, 0.4375, 0.75, 0.9375, 1}},
    {"EaseInOutQuad", &Easing::EaseInOutQuad, {0, 0.125, 0.5, 0.875, 1}},
    {"EaseInCubic", &Easing::EaseInCubic, {0, 0.015625, 0.125, 0.421875, 1}},
    {"EaseOutCubic", &Easing::EaseOutCubic, {0, 0.578125, 0.875, 0.984375, 1}},
    {"EaseInOutCubic", &Easing::EaseInOutCubic, {0, 0.0625, 0.5, 0.9375, 1}},
    {"EaseInQuart", &Easing::EaseInQuart, {0, 0.00390625, 0.0625, 0.31640625, 1}},
    {"EaseOutQuart", &Easing::EaseOutQuart, {0, 0.68359375, 0.9375, 0.99609375, 1}},
    {"EaseInOutQuart", &Easing::EaseInOutQuart, {0, 0.03125, 0.5, 0.96875, 1}},
    {"EaseInQuint", &Easing::EaseInQuint, {0, 0.0009765625, 0.03125, 0.237304688, 1}},
    {"EaseOutQuint", &Easing::EaseOutQuint, {0, 0.762695312, 0.96875, 0.999023438, 1}},
    {"EaseInOutQuint", &Easing::EaseInOutQuint, {0, 0.015625, 0.5, 0.984375, 1}},
    {"EaseInExpo", &Easing::EaseInExpo, {0, 0.00552427173, 0.03125, 0.176776695, 1}},
    {"EaseOutExpo", &Easing::EaseOutExpo, {0, 0.823223305, 0.96875, 0.994475728, 1}},
    {"EaseInOutExpo", &Easing::EaseInOutExpo, {0, 0.015625, 0.5, 0.984375, 1}},
    {"EaseInCirc", &Easing::EaseInCirc, {0, 0.0317541634, 0.133974596, 0.338562172, 1}},
    {"EaseOutCirc", &Easing::EaseOutCirc, {0, 0.661437828, 0.866025404, 0.968245837, 1}},
    {"EaseInOutCirc", &Easing::EaseInOutCirc, {0, 0.0669872981, 0.5, 0.933012702, 1}},
    {"EaseInBack", &Easing::EaseInBack, {0, -0.0641365625, -0.0876975, 0.182590312, 1}},
    {"EaseOutBack", &Easing::EaseOutBack, {0, 0.817409688, 1.0876975, 1.06413656, 1}},
    {"EaseInOutBack", &Easing::EaseInOutBack, {0, -0.0996818437, 0.5, 1.09968184, 1}},
    {"EaseInElastic", &Easing::EaseInElastic, {0, -0.00552427173, -0.015625, 0.0883883476, 1}},
    {"EaseOutElastic", &Easing::EaseOutElastic, {0, 0.911611652, 1.015625, 1.00552427, 1}},
    {"EaseInOutElastic", &Easing::EaseInOutElastic, {0, 0.0119694444, 0.5, 0.988030556, 1}},
    {"EaseInBounce", &Easing::EaseInBounce, {0, 0.02734375, 0.234375, 0.52734375, 1}},
    {"EaseOutBounce", &Easing::EaseOutBounce, {0, 0.47265625, 0.765625, 0.97265625, 1}},
    {"EaseInOutBounce", &Easing::EaseInOutBounce, {0, 0.1171875, 0.5, 0.8828125, 1}},
};

// The sample points must match the order of the values in each row. The tolerance of 2e-6 is
// several float roundings near 1, enough for the single-precision arithmetic while still catching
// a wrong constant.
TEST(Easing, EveryFunctionMatchesItsReferenceValuesAtTheEdgesTheMiddleAndTheQuarters) {
    constexpr std::array<float, 5> xs{0.0f, 0.25f, 0.5f, 0.75f, 1.0f};
    for (const Reference& r : kReferences)
        for (size_t i = 0; i < xs.size(); ++i)
            EXPECT_NEAR(r.function(xs[i]), r.at[i], 2e-6) << r.name << " at " << xs[i];
}

TEST(Easing, ExactEndsAreExactWhereTheEquationsSpellThemOut) {
    // Expo and Elastic name their ends; the rest reach them by arithmetic, to within a rounding.
    for (auto* f : {&Easing::EaseInExpo, &Easing::EaseInOutExpo, &Easing::EaseInElastic, &Easing::EaseOutElastic,
                    &Easing::EaseInOutElastic}) {
        // Exact equality is intended here; a tolerance would hide an end that is reached only by
        // arithmetic.
        EXPECT_EQ(f(0.0f), 0.0f);
        EXPECT_EQ(f(1.0f), 1.0f);
    }
    // Only the end at 1 is required to be exact for this function; its start is held to the
    // tolerance of the reference test.
    EXPECT_EQ(Easing::EaseOutExpo(1.0f), 1.0f);
}

// Scans a thousand steps because the extremes lie between the quarter points. EaseInBack, for
// example, is lowest near x = 0.42, and EaseInElastic shows only -0.015625 at x = 0.5 though it
// dips below -0.3 elsewhere.
TEST(Easing, TheOvershootingFunctionsLeaveTheUnitRangeOnTheExpectedSide) {
    // The minima start at 1 and the maxima at 0, so that the samples themselves decide the
    // results.
    float leastInBack = 1, mostOutBack = 0, leastInElastic = 1, mostOutElastic = 0;
    for (int i = 0; i <= 1000; ++i) {
        const float x = float(i) / 1000.0f;
        leastInBack = std::min(leastInBack, Easing::EaseInBack(x));
        mostOutBack = std::max(mostOutBack, Easing::EaseOutBack(x));
        leastInElastic = std::min(leastInElastic, Easing::EaseInElastic(x));
        mostOutElastic = std::max(mostOutElastic, Easing::EaseOutElastic(x));
    }
    EXPECT_NEAR(leastInBack, -0.100004, 1e-4);  // the back-off reaches 10 %
    EXPECT_NEAR(mostOutBack, 1.100004, 1e-4);
    // The elastic swings get a loose bound only: they must be large, but their exact peak is not
    // fixed here.
    EXPECT_LT(leastInElastic, -0.3f);
    EXPECT_GT(mostOutElastic, 1.3f);
}

TEST(Easing, AllListsTheThirtyOneFunctionsByNameInDeclarationOrder) {
    const auto all = Easing::All();
    // Stops on a different length, since the loop indexes both lists with the same i.
    ASSERT_EQ(all.size(), kReferences.size());
    for (size_t i = 0; i < all.size(); ++i) {
        EXPECT_EQ(all[i].name, kReferences[i].name);
        // Comparing the addresses catches a name paired with the wrong function, which the name
        // check alone would miss.
        EXPECT_EQ(all[i].function, kReferences[i].function) << all[i].name;
    }
}

}  // namespace
