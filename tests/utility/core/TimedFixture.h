#pragma once
// A headless engine at a frame time of 0.25 s (exact in binary, so durations of whole seconds end on a frame),
// already one frame in so that the frame time is known when a test starts an operation (it reads 0 before the
// first frame). Operations run on the routine runner, as PlovanTools starts them.

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "tests/support/Harness.h"
#include "utility/core/PlovanOperation.h"
#include "utility/core/RoutineRunner.h"

#include <gtest/gtest.h>

namespace test {

struct TimedFixture : ::testing::Test {
    static constexpr float kFrame = 0.25f;
    Harness harness{kFrame};
    engine::GameObject& object = engine::GameObject::Create("Target");
    engine::Transform& target = object.transform();
    int completions = 0;

    TimedFixture() { harness.Step(1); }

    /// Starts `operation`'s routine on the runner; the operation must outlive it (tests keep it on the stack).
    static engine::RoutineHandle Run(PlovanLibrary::Core::IPlovanOperation& operation) {
        return PlovanLibrary::Core::RoutineRunner::Instance().StartRoutine(operation.Execute());
    }
    /// Counts completions into `completions`.
    std::function<void()> Count() {
        return [this] { ++completions; };
    }
};

inline void ExpectNear(const engine::Vector3& actual, const engine::Vector3& expected, float tolerance = 1e-5f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

/// Angle in degrees between two rotations.
inline float AngleBetween(const engine::Quaternion& a, const engine::Quaternion& b) {
    return engine::math::Angle(a, b);
}

}  // namespace test
