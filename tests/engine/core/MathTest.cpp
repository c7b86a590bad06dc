// Rotation helpers that the transform and the game build on.
#include "engine/core/Math.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;

// Checks rotation and angle helpers by turning known vectors and comparing the result within a
// small tolerance. Angles are in degrees, and local forward is +z, so a yaw of 45 faces (1, 0, 1).
// The inputs include degenerate ones, such as a zero direction, which gives the identity.
TEST(Math, LookRotationFacesTheDirectionWithUpKept) {
    Quaternion q = math::LookRotation({1, 0, 1});
    Vector3 forward = q * Vector3(0, 0, 1);
    EXPECT_NEAR(forward.x, 0.7071f, 1e-4f);
    EXPECT_NEAR(forward.z, 0.7071f, 1e-4f);
    EXPECT_NEAR((q * Vector3(0, 1, 0)).y, 1.0f, 1e-5f);
    EXPECT_NEAR(math::ToEuler(q).y, 45.0f, 1e-3f);
    EXPECT_EQ(math::LookRotation({0, 0, 0}), math::Identity());
    Vector3 down = math::LookRotation({0, -1, 0}) * Vector3(0, 0, 1);
    EXPECT_NEAR(down.y, -1.0f, 1e-5f) << "straight down still works";
}

TEST(Math, AnglesWrapAndDifferOnTheShortSide) {
    EXPECT_FLOAT_EQ(math::Repeat360(-90.0f), 270.0f);
    EXPECT_FLOAT_EQ(math::Repeat360(720.0f), 0.0f);
    EXPECT_FLOAT_EQ(math::DeltaAngle(350.0f, 10.0f), 20.0f);
    // The plain difference is 340 degrees; the short way round is 340 - 360 = -20.
    EXPECT_FLOAT_EQ(math::DeltaAngle(10.0f, 350.0f), -20.0f);
    EXPECT_NEAR(math::Angle(math::Euler(0, 30, 0), math::Euler(0, 90, 0)), 60.0f, 1e-3f);
}

TEST(Math, FromToRotationTurnsOneDirectionOntoTheOther) {
    // The second target is exactly opposite to the start, where no single turning axis is defined;
    // the third is not of unit length.
    for (Vector3 to : {Vector3(1, 0, 0), Vector3(0, 0, -1), Vector3(0, 1, 1)}) {
        Vector3 turned = math::FromToRotation({0, 0, 1}, to) * Vector3(0, 0, 1);
        Vector3 expected = math::Normalized(to);
        EXPECT_NEAR(glm::length(turned - expected), 0.0f, 1e-4f);
    }
}

TEST(Math, MoveTowardsNeverOvershoots) {
    // The target is 1 away and the step is 5, so the result is the target itself.
    EXPECT_EQ(math::MoveTowards({0, 0, 0}, {0, 0, 1}, 5.0f), Vector3(0, 0, 1));
    EXPECT_EQ(math::MoveTowards({0, 0, 0}, {0, 0, 10}, 2.0f), Vector3(0, 0, 2));
}

}  // namespace
