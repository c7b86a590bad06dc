// Rotations, scales, the two-phase bounce, the shakes and the anchored position of an interface element.
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "tests/utility/core/TimedFixture.h"
#include "utility/core/Actions/Bounce.h"
#include "utility/core/Actions/LocalRotation.h"
#include "utility/core/Actions/PositionUI.h"
#include "utility/core/Actions/Rotation.h"
#include "utility/core/Actions/RotationUI.h"
#include "utility/core/Actions/Scale.h"
#include "utility/core/Actions/Shaking.h"
#include "utility/core/Actions/ShakingUI.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using namespace engine;
namespace Actions = PlovanLibrary::Core::Actions;

using TimedOperation = test::TimedFixture;

// Signed turn about z in degrees, in (-180, 180].
float TurnZ(const Quaternion& q) { return math::DeltaAngle(0.0f, math::ToEuler(q).z); }

// From 350 to 10 degrees the short way is 20 degrees. Run turns to 355 and the next frame to 0,
// the halfway point; the long way would be at 180 there. The last three frames are two steps and
// the completion.
TEST_F(TimedOperation, RotationTurnsTheShortWayAndSetsTheEndExactly) {
    target.SetRotation(math::Euler(0, 350, 0));
    Actions::Rotation turn(target, math::Euler(0, 10, 0), 1.0f, 0.0f, {}, Count());
    Run(turn);
    harness.Step(1);
    EXPECT_NEAR(math::DeltaAngle(0.0f, target.eulerAngles().y), 0.0f, 0.01f) << "through 0, not through 180";
    harness.Step(3);
    EXPECT_LT(test::AngleBetween(target.rotation(), math::Euler(0, 10, 0)), 0.01f);
    EXPECT_EQ(completions, 1);
}

// In a quaternion product the right factor applies first, so turn * start means the start and then
// the turn. Neither operation is run, so the target keeps its 90 degrees about x and both
// constructors read the same start.
TEST_F(TimedOperation, AddedRotationsApplyTheStartFirstThenTheTurn) {
    target.SetLocalRotation(math::Euler(90, 0, 0));
    const Quaternion turn = math::Euler(0, 90, 0);
    Actions::LocalRotation local(target, turn, 1.0f, 0.0f, {}, {}, /*isAdd=*/true);
    EXPECT_LT(test::AngleBetween(local.endValue(), turn * math::Euler(90, 0, 0)), 0.01f);
    // Guards the check above: if both orders gave the same rotation, it could not tell them apart.
    EXPECT_GT(test::AngleBetween(local.endValue(), math::Euler(90, 0, 0) * turn), 1.0f) << "the order matters here";

    // Here the turn is a plain angle in degrees about z, again multiplied on the left of the
    // start.
    Actions::RotationUI ui(target, 30.0f, 1.0f, 0.0f, {}, {}, /*isAdd=*/true);
    EXPECT_LT(test::AngleBetween(ui.endValue(), math::AngleAxis(30.0f, {0, 0, 1}) * math::Euler(90, 0, 0)), 0.01f);
}

// Two operations run side by side in the same frames and share one counter, hence two completions.
// After the first quarter the scale is 1 + 2 / 4 = 1.5 and the panel is at (40 / 4, -20 / 4) =
// (10, -5). The panel starts at zero, so its added offset is also its end.
TEST_F(TimedOperation, ScaleAndAnchoredPositionInterpolateAndLandOnTheirEnds) {
    target.SetLocalScale({1, 1, 1});
    Actions::Scale grow(target, {3, 3, 3}, 1.0f, 0.0f, {}, Count());
    GameObject& canvas = CreateCanvas("Canvas");
    RectTransform& panel = *CreateUIObject("Panel", &canvas.transform()).GetComponent<RectTransform>();
    panel.SetAnchoredPosition({0, 0});
    Actions::PositionUI slide(panel, {40, -20}, 1.0f, 0.0f, {}, Count(), /*isAdd=*/true);
    Run(grow);
    Run(slide);
    test::ExpectNear(target.localScale(), {1.5f, 1.5f, 1.5f});
    EXPECT_EQ(panel.anchoredPosition(), Vector2(10, -5));
    harness.Step(4);
    test::ExpectNear(target.localScale(), {3, 3, 3});
    EXPECT_EQ(panel.anchoredPosition(), Vector2(40, -20));
    EXPECT_EQ(completions, 2);
}

// isFrom0 replaces the current scale of 5 with a start of zero. The durations follow the values:
// 0.5 s to reach 2, then 1 s to settle on 1. These steps are exact in binary, which is why the
// readings can be compared without a tolerance.
TEST_F(TimedOperation, BounceFromZeroPassesValue1ThenSettlesOnValue2) {
    target.SetLocalScale({5, 5, 5});
    Actions::Bounce bounce(target, {2, 2, 2}, {1, 1, 1}, 0.5f, 1.0f, 0.0f, {}, Count(), /*isFrom0=*/true);
    test::ExpectNear(bounce.startValue(), {0, 0, 0});
    Run(bounce);
    // The first reading is taken before any frame runs, because Run has already made a step.
    std::vector<float> scales{target.localScale().x};
    for (int i = 0; i < 7; ++i) {
        harness.Step(1);
        scales.push_back(target.localScale().x);
    }
    // Phase 1 in two steps (1, 2); phase 2 starts in the frame phase 1 ends (2 -> 1.75) and takes four steps.
    EXPECT_EQ(scales, (std::vector<float>{1.0f, 2.0f, 1.75f, 1.5f, 1.25f, 1.0f, 1.0f, 1.0f}));
    EXPECT_EQ(completions, 1);
}

// Two seconds are eight steps, four out and four back, so 20 degrees change by 5 a step around the
// rest of 10. The ninth reading belongs to the completion frame.
TEST_F(TimedOperation, ShakingWithOneSwingGoesToOneSideInHalfTheDurationAndBackInTheOther) {
    const Quaternion rest = math::Euler(0, 0, 10);
    target.SetLocalRotation(rest);
    Actions::Shaking shake(target, {0, 0, 1}, {0, 0, 20}, 1, 2.0f, 0.0f, {}, Count());
    Run(shake);
    std::vector<float> turns{TurnZ(target.localRotation())};
    for (int i = 0; i < 8; ++i) {
        harness.Step(1);
        turns.push_back(TurnZ(target.localRotation()));
    }
    // 1 s out to 10 + 20, 1 s back to 10, then the exact rest and the completion.
    const std::vector<float> expected{15, 20, 25, 30, 25, 20, 15, 10, 10};
    // Has to be an assertion that stops the test, since the loop below indexes expected by the
    // size of turns.
    ASSERT_EQ(turns.size(), expected.size());
    for (size_t i = 0; i < turns.size(); ++i) EXPECT_NEAR(turns[i], expected[i], 0.1f) << "step " << i;
    EXPECT_EQ(completions, 1);
    // Much tighter than the 0.1 allowed on the way: the rest rotation must be restored, not just
    // approached.
    EXPECT_LT(test::AngleBetween(target.localRotation(), rest), 0.001f);
}

TEST_F(TimedOperation, ShakingUIAlternatesSidesAboutTheScreenAxisAndComesBackToRest) {
    Actions::ShakingUI shake(target, 12.0f, 3, 3.0f, 0.0f, {}, Count());
    Run(shake);
    // Both start at the rest angle of 0, so a shake to one side only would leave the other at 0
    // and fail.
    float most = 0.0f, least = 0.0f;
    std::vector<float> sides;  // the sign of each extreme, in order
    // The limit of 40 frames is 10 s, far beyond the 3 s shake, and keeps a missing completion
    // from looping forever.
    for (int i = 0; i < 40 && completions == 0; ++i) {
        const float turn = TurnZ(target.localRotation());
        most = std::max(most, turn);
        least = std::min(least, turn);
        // A peak counts only if its sign differs from the last one recorded, so several frames
        // near the same extreme add one entry. The margin below 12 allows for rounding in the
        // conversion to Euler angles.
        if (std::abs(turn) > 11.99f && (sides.empty() || (turn > 0) != (sides.back() > 0))) sides.push_back(turn);
        harness.Step(1);
    }
    EXPECT_NEAR(most, 12.0f, 0.01f);
    EXPECT_NEAR(least, -12.0f, 0.01f);
    // Stops the test before the three entries are indexed.
    ASSERT_EQ(sides.size(), 3u);
    EXPECT_GT(sides[0], 0.0f);
    EXPECT_LT(sides[1], 0.0f);
    EXPECT_GT(sides[2], 0.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_NEAR(TurnZ(target.localRotation()), 0.0f, 0.001f);
}

}  // namespace
