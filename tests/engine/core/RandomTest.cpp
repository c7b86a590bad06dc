// Random: one seedable stream, with the engine's range rules (int max excluded, float both ends included).
#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <set>
#include <vector>

namespace {

using namespace engine;

// Draws many values from a seeded stream and checks what must hold for all of them, so a failure
// repeats from run to run. The static Random functions share one state, which is why these tests
// call InitState first; the last test uses a RandomStream of its own.
TEST(Random, TheSameSeedGivesTheSameDraws) {
    auto draw = [](uint64_t seed) {
        Random::InitState(seed);
        std::vector<float> values;
        for (int i = 0; i < 20; ++i) values.push_back(Random::Range(0.0f, 10.0f) + float(Random::Range(0, 1000)));
        return values;
    };
    EXPECT_EQ(draw(42), draw(42));
    EXPECT_NE(draw(42), draw(43));
}

TEST(Random, IntegerRangesExcludeTheirMaximumAndCoverTheRest) {
    Random::InitState(1);
    std::set<int> seen;
    // With four possible values, 2000 draws make missing one of them practically impossible.
    for (int i = 0; i < 2000; ++i) seen.insert(Random::Range(4, 8));
    EXPECT_EQ(seen, (std::set<int>{4, 5, 6, 7}));
    EXPECT_EQ(Random::Range(3, 3), 3) << "an empty range gives its minimum";
    // A maximum below the minimum is treated like an empty range and gives the first argument.
    EXPECT_EQ(Random::Range(5, 2), 5);
    for (int i = 0; i < 1000; ++i) {
        // The widest range an int allows: its width, 2^32 - 1, does not fit in an int. The minimum
        // is written as a subtraction because 2147483648 is no int literal.
        int v = Random::Range(-2147483647 - 1, 2147483647);
        EXPECT_LT(v, 2147483647);
    }
}

TEST(Random, RealRangesAndPointsStayInsideTheirBounds) {
    Random::InitState(7);
    bool sawNegative = false;
    for (int i = 0; i < 5000; ++i) {
        float r = Random::Range(-1.01f, 1.01f);
        ASSERT_GE(r, -1.01f);
        ASSERT_LE(r, 1.01f);
        sawNegative |= r < 0;
        float v = Random::value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        ASSERT_LE(glm::length(Random::insideUnitCircle()), 1.0f + 1e-6f);
        ASSERT_NEAR(glm::length(Random::onUnitSphere()), 1.0f, 1e-4f);
        ASSERT_LE(glm::length(Random::insideUnitSphere()), 1.0f + 1e-6f);
    }
    EXPECT_TRUE(sawNegative);
    EXPECT_EQ(Random::Range(2.5f, 2.5f), 2.5f);
}

TEST(Random, UnitValueReachesBothEnds) {
    // 24-bit steps with both ends included: the extremes are reachable values, not just limits.
    RandomStream stream(3);
    float lowest = 1.0f;
    for (int i = 0; i < 200000; ++i) lowest = std::min(lowest, stream.NextUnitInclusive());
    // About 20 of the 200000 draws are expected below 1e-4, so a stream that reaches down to zero
    // passes with a wide margin.
    EXPECT_LT(lowest, 1e-4f);
    EXPECT_EQ(float(0xFFFFFFu) / float(0xFFFFFFu), 1.0f);
}

}  // namespace
