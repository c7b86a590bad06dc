// LocalPosition and Position: the first step inside the starting call, the exact end one frame after the last
// step, the delay, the fraction capped or not and the curve, stopping and a target that goes away.
#include "engine/core/Time.h"
#include "tests/utility/core/TimedFixture.h"
#include "utility/core/Actions/LocalPosition.h"
#include "utility/core/Actions/Position.h"
#include "utility/core/EasingTools/Easing.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

using namespace engine;
using PlovanLibrary::Core::RoutineRunner;
using PlovanLibrary::Core::EasingTools::Easing;
using PlovanLibrary::Core::MathTools::BezierCurve;
namespace Actions = PlovanLibrary::Core::Actions;

using PositionOperation = test::TimedFixture;

// Moves a target one frame at a time and compares where it stands with the fraction of the
// duration used up. The fixture supplies the target, a frame stepper of a quarter second, Run to
// start an operation, and Count, a callback that raises the completions counter. A move without
// delay takes its first step inside Run, so a one-second move needs three more frames to reach t =
// 1 and a fourth to complete. The parameterized suite uses finer frames to catch swings past
// either end.
TEST_F(PositionOperation, TakesItsFirstStepInsideTheCallAndEndsExactlyOneFrameAfterTheLastStep) {
    target.SetLocalPosition({0, 0, 0});
    Actions::LocalPosition move(target, {8, 0, 0}, 1.0f, 0.0f, std::nullopt, {}, Count());
    Run(move);
    EXPECT_FLOAT_EQ(target.localPosition().x, 2.0f) << "a quarter of the way before the call returns";
    harness.Step(3);
    EXPECT_FLOAT_EQ(target.localPosition().x, 8.0f) << "the fourth step reaches t = 1";
    EXPECT_EQ(completions, 0) << "completion comes one frame after the last step";
    harness.Step(1);
    EXPECT_EQ(completions, 1);
    harness.Step(3);
    EXPECT_EQ(completions, 1);
}

// The end is the start read by the constructor plus the offset: 2 + 10 = 12 in y. The first step
// writes 2 + 10 / 4 = 4.5, which also replaces the 100s set in between.
TEST_F(PositionOperation, ReadsItsStartAtConstructionAndAddsToItWhenAsked) {
    target.SetLocalPosition({1, 2, 3});
    Actions::LocalPosition move(target, {0, 10, 0}, 1.0f, 0.0f, std::nullopt, {}, {}, /*isAdd=*/true);
    target.SetLocalPosition({100, 100, 100});  // moved after building: the start stays what it was
    test::ExpectNear(move.startValue(), {1, 2, 3});
    test::ExpectNear(move.endValue(), {1, 12, 3});
    Run(move);
    test::ExpectNear(target.localPosition(), {1, 4.5f, 3});
}

// The half-second delay spans two frames of 0.25 s. The second of them both ends the delay and
// takes the first step, 4 * 0.25 = 1, so no frame is lost between the two.
TEST_F(PositionOperation, AfterADelayTheFirstStepComesInTheFrameTheDelayEnds) {
    Actions::LocalPosition move(target, {4, 0, 0}, 1.0f, 0.5f);
    Run(move);
    EXPECT_FLOAT_EQ(target.localPosition().x, 0.0f);
    harness.Step(1);
    EXPECT_FLOAT_EQ(target.localPosition().x, 0.0f);
    harness.Step(1);
    EXPECT_FLOAT_EQ(target.localPosition().x, 1.0f);
}

// With the parent at x = 10, a world x of 0 is a local x of 0 - 10 = -10. Checking both spaces
// shows that the end value was taken as a world position.
TEST_F(PositionOperation, WorldPositionFollowsTheParentWhileLocalPositionDoesNot) {
    GameObject& parent = GameObject::Create("Parent");
    parent.transform().SetPosition({10, 0, 0});
    target.SetParent(&parent.transform(), false);
    Actions::Position world(target, {0, 4, 0}, 1.0f, 0.0f);
    Run(world);
    harness.Step(4);
    test::ExpectNear(target.position(), {0, 4, 0});
    test::ExpectNear(target.localPosition(), {-10, 4, 0});
}

// Per frame, the x of a move from x = 0 to x = 10 along (or without) a curve that bulges sideways in y.
struct OvershootCase {
    const char* name;
    bool world;  // Position (eased fraction uncapped) rather than LocalPosition (capped at 1)
    float (*ease)(float);
    bool curve;
    // Whether some frame must show x below 0; false requires that none does.
    bool goesBehindStart;
    bool goesBeyondEnd;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// OvershootCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const OvershootCase& c, std::ostream* os) { *os << c.name; }

// TimedFixture supplies the test base and WithParamInterface adds GetParam, which TEST_P needs.
class PositionOvershoot : public test::TimedFixture, public ::testing::WithParamInterface<OvershootCase> {};

TEST_P(PositionOvershoot, DependsOnTheCapAndTheCurve) {
    const OvershootCase& c = GetParam();
    // This must come before Run, because the first step is taken inside Run with the length of the
    // current frame.
    harness.engine.RunFrame(0.02f);  // small steps so that the swings are seen
    std::optional<BezierCurve> curve;
    // Inner points at one and two thirds of the way make x exactly 10 times the curve parameter,
    // so x shows the fraction that reached the curve. Only y bulges, up to 1.5 at the middle.
    if (c.curve) curve = BezierCurve({10.0f / 3, 2, 0}, {20.0f / 3, 2, 0});
    std::unique_ptr<PlovanLibrary::Core::IPlovanOperation> move;
    if (c.world) {
        move = std::make_unique<Actions::Position>(target, Vector3(10, 0, 0), 1.0f, 0.0f, curve, c.ease, Count());
    } else {
        move = std::make_unique<Actions::LocalPosition>(target, Vector3(10, 0, 0), 1.0f, 0.0f, curve, c.ease, Count());
    }
    Run(*move);
    float least = target.localPosition().x, most = least;
    while (completions == 0) {
        harness.engine.RunFrame(0.02f);
        least = std::min(least, target.localPosition().x);
        most = std::max(most, target.localPosition().x);
        // Ends the test if completion never comes; one second at 0.02 s a frame takes only about
        // 50 frames.
        ASSERT_LT(Time::frameCount, 200);
    }
    // Comparing two booleans makes the case fail in both directions: on an unexpected swing and on
    // an expected one that is missing. The margin of 1e-4 absorbs rounding.
    EXPECT_EQ(least < -1e-4f, c.goesBehindStart) << c.name << ": least x " << least;
    EXPECT_EQ(most > 10.0f + 1e-4f, c.goesBeyondEnd) << c.name << ": most x " << most;
    test::ExpectNear(target.localPosition(), {10, 0, 0});
}

// A straight move stays between its ends whatever the curve of the easing. Along a Bezier curve a
// negative fraction passes through, so in-back falls to about 10 * -0.1 = -1. Above 1 the cap
// decides: out-elastic stops at 10 for LocalPosition but passes 13 for Position.
INSTANTIATE_TEST_SUITE_P(
    Cases, PositionOvershoot,
    ::testing::Values(OvershootCase{"local, out-back, straight", false, &Easing::EaseOutBack, false, false, false},
                      OvershootCase{"local, in-back, straight", false, &Easing::EaseInBack, false, false, false},
                      OvershootCase{"local, in-back, curve", false, &Easing::EaseInBack, true, true, false},
                      OvershootCase{"local, out-elastic, curve", false, &Easing::EaseOutElastic, true, false, false},
                      OvershootCase{"world, out-elastic, curve", true, &Easing::EaseOutElastic, true, false, true},
                      OvershootCase{"world, out-back, straight", true, &Easing::EaseOutBack, false, false, false}),
    [](const auto& info) {
        // Test names may not hold spaces or punctuation, so "local, out-back, straight" becomes
        // "local__out_back__straight". Case names must still differ after this replacement.
        std::string name = info.param.name;
        auto notAlphanumeric = [](char ch) { return !std::isalnum(static_cast<unsigned char>(ch)); };
        // The cast in the predicate matters because isalnum is undefined for a negative char.
        std::replace_if(name.begin(), name.end(), notAlphanumeric, '_');
        return name;
    });

TEST_F(PositionOperation, InBackWithoutACurveRestsAtTheStartWhileTheEasedFractionIsNegative) {
    harness.engine.RunFrame(0.05f);
    Actions::LocalPosition move(target, {10, 0, 0}, 1.0f, 0.0f, std::nullopt, &Easing::EaseInBack);
    Run(move);
    std::vector<float> xs{target.localPosition().x};
    // With the step inside Run this gives eleven samples, at fractions 0.05 to 0.55, all short of
    // the point where the easing turns positive.
    for (int i = 0; i < 10; ++i) {
        harness.engine.RunFrame(0.05f);
        xs.push_back(target.localPosition().x);
    }
    // EaseInBack is below 0 up to x = c1 / c3, about 0.63.
    for (size_t i = 0; i < xs.size(); ++i) EXPECT_FLOAT_EQ(xs[i], 0.0f) << "step " << i;
}

// Run moves to 2 and one frame to 4; the eight frames after the stop would be more than enough to
// finish if the routine were still running.
TEST_F(PositionOperation, StoppedHalfWayItStaysBetweenStartAndEndAndNeverCompletes) {
    Actions::LocalPosition move(target, {8, 0, 0}, 1.0f, 0.0f, std::nullopt, {}, Count());
    RoutineHandle handle = Run(move);
    harness.Step(1);
    RoutineRunner::StopOne(handle);
    harness.Step(8);
    EXPECT_FLOAT_EQ(target.localPosition().x, 4.0f);
    EXPECT_EQ(completions, 0);
}

// Six frames exceed the four the move still needed, so a completion would have shown. The routine
// count of 0 proves that the operation ended itself instead of waiting on a target that is gone.
TEST_F(PositionOperation, EndsQuietlyWhenItsTargetIsDestroyed) {
    GameObject& other = GameObject::Create("Doomed");
    Actions::Position move(other.transform(), {8, 0, 0}, 1.0f, 0.0f, std::nullopt, {}, Count());
    Run(move);
    Destroy(other);
    harness.Step(6);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(move.target(), nullptr);
    EXPECT_EQ(harness.engine.routines().count(), 0u);
}

}  // namespace
