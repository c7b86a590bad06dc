// The per-call generator: reproducible under a fixed seed, distinct from one generator to the next, and within
// its ranges.
#include "utility/core/ClockRandom.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using PlovanLibrary::Core::ClockRandom;

// Checks generators drawn from a seed that is static, and so shared by every test in the process.
// Tests set or clear that seed, create generators through Draws or directly, and compare the
// numbers. The fixture clears it afterwards, even when an assertion leaves a test early.
struct ClockRandomFixture : ::testing::Test {
    ~ClockRandomFixture() override { ClockRandom::ClearSeed(); }
};

// Returns the draws generator by generator, so each run of perGenerator entries comes from one
// generator.
std::vector<int> Draws(int generators, int perGenerator) {
    std::vector<int> out;
    for (int g = 0; g < generators; ++g) {
        ClockRandom rng = ClockRandom::Create();
        for (int i = 0; i < perGenerator; ++i) out.push_back(rng.Next(1000000));
    }
    return out;
}

TEST_F(ClockRandomFixture, AFixedSeedRepeatsTheSameSequenceOfGenerators) {
    ClockRandom::SetSeed(7);
    std::vector<int> first = Draws(3, 4);
    // Setting the same seed again restarts the whole series of generators, not just one of them.
    ClockRandom::SetSeed(7);
    EXPECT_EQ(Draws(3, 4), first);
    ClockRandom::SetSeed(8);
    EXPECT_NE(Draws(3, 4), first);
}

TEST_F(ClockRandomFixture, SuccessiveGeneratorsDifferWithAFixedSeedAndFromTheClock) {
    for (bool fixed : {true, false}) {
        if (fixed) ClockRandom::SetSeed(1);
        else ClockRandom::ClearSeed();
        std::vector<int> draws = Draws(2, 4);
        // Compares the first generator's four draws with the second's; with a million possible
        // values, a chance match of all four is negligible.
        EXPECT_NE(std::vector<int>(draws.begin(), draws.begin() + 4), std::vector<int>(draws.begin() + 4, draws.end()))
            << (fixed ? "fixed seed" : "clock");
    }
}

TEST_F(ClockRandomFixture, DrawsStayInTheirRangesAndReachBothEnds) {
    ClockRandom::SetSeed(3);
    ClockRandom rng = ClockRandom::Create();
    bool sawZero = false, sawTop = false;
    for (int i = 0; i < 2000; ++i) {
        int k = rng.Next(5);
        ASSERT_GE(k, 0);
        ASSERT_LT(k, 5);
        sawZero |= k == 0;
        sawTop |= k == 4;
        double d = rng.NextDouble();
        ASSERT_GE(d, 0.0);
        ASSERT_LT(d, 1.0);
    }
    EXPECT_TRUE(sawZero && sawTop);
    // A bound of 0 leaves no valid value, yet the call must return 0.
    EXPECT_EQ(rng.Next(0), 0);
    EXPECT_EQ(rng.Next(1), 0);
}

}  // namespace
