// Random vectors: each axis within its range, drawn x, then y, then z from the engine's generator.
#include "utility/extensions/VectorExtensions.h"

#include "engine/core/Random.h"

#include <gtest/gtest.h>

namespace {

using engine::Random;
using engine::Vector3;

TEST(VectorExtensions, DrawsXThenYThenZFromTheEngineGenerator) {
    // Seeding twice with the same number replays the same sequence, so the three draws made by
    // hand are the ones the function has to repeat, in the same order and with the same limits.
    Random::InitState(11);
    const float x = Random::Range(-1.0f, 2.0f);
    const float y = Random::Range(-3.0f, 4.0f);
    const float z = Random::Range(5.0f, 6.0f);
    Random::InitState(11);
    // The vector of nines leaves no trace in the result, which is made of the draws alone.
    EXPECT_EQ(VectorExtensions::RandomVector3(Vector3(9.0f), -1, 2, -3, 4, 5, 6), Vector3(x, y, z));

    Random::InitState(12);
    const float sx = Random::Range(-1.0f, 1.0f);
    const float sy = Random::Range(-2.0f, 2.0f);
    const float sz = Random::Range(-3.0f, 3.0f);
    Random::InitState(12);
    // The short form takes one extent per axis and draws from minus to plus that extent, so 2 for
    // y means -2 to 2.
    EXPECT_EQ(VectorExtensions::RandomVector3(Vector3(0.0f), 1, 2, 3), Vector3(sx, sy, sz));
}

TEST(VectorExtensions, EachAxisStaysWithinItsRange) {
    Random::InitState(5);
    for (int i = 0; i < 500; ++i) {
        // An extent of 0 leaves nothing to choose from, so z must be exactly 0.
        Vector3 v = VectorExtensions::RandomVector3(Vector3(0.0f), 1, 10, 0);
        ASSERT_LE(std::abs(v.x), 1.0f);
        ASSERT_LE(std::abs(v.y), 10.0f);
        ASSERT_EQ(v.z, 0.0f);
        Vector3 w = VectorExtensions::RandomVector3(Vector3(0.0f), 2, 3, -5, -4, 0, 0);
        ASSERT_TRUE(w.x >= 2 && w.x <= 3 && w.y >= -5 && w.y <= -4 && w.z == 0) << w.x << " " << w.y << " " << w.z;
    }
}

}  // namespace
