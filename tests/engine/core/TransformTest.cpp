// Transform: local and world placement, Euler angles in the engine's convention, rotation about own and world
// axes, and conversions, checked against values worked out by hand for a child of a moved, turned, scaled parent.
#include "engine/core/Engine.h"
#include "tests/support/Harness.h"

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include <cmath>
#include <functional>
#include <string>

namespace {

using namespace engine;

// Positions, directions and angles are compared component by component within 1e-4, since
// rotations and matrix products leave small rounding errors. TransformFixture supplies a parent
// and child whose placement makes scale, turn and offset each visible in the result. Many tests
// are tables of rows run in a loop, with the row's text passed along to name the one that failed.
// For the kept world values, PositionUpTheChain computes the same position independently from
// local values, so a stale one cannot agree with itself.
void ExpectNear(const Vector3& actual, const Vector3& expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

struct TransformFixture : ::testing::Test {
    // Declared first because members are initialised in order: the engine has to exist before the
    // Create calls below run, and it is destroyed after them.
    test::Harness harness;
    // Parent at (10, 0, 0), turned 90 degrees to the right (+z towards +x), scaled 2.
    GameObject& parent = GameObject::Create("Parent");
    // Uses the parent's transform in its initialiser, so it has to stay below the parent.
    GameObject& child = GameObject::Create("Child", &parent.transform());
    void SetUp() override {
        parent.transform().SetPosition({10, 0, 0});
        parent.transform().SetEulerAngles({0, 90, 0});
        parent.transform().SetLocalScale({2, 2, 2});
        // In the world this becomes (10, 0, -2): scaling by 2 gives (2, 0, 0), the turn takes +x
        // to -z and gives (0, 0, -2), and the parent's position adds 10 to x.
        child.transform().SetLocalPosition({1, 0, 0});
    }
};

// The three kinds of conversion differ in what they apply. For (0, 0, 1), a point is scaled,
// turned and moved to (12, 0, 0), a vector is scaled and turned to (2, 0, 0), and a direction is
// only turned to (1, 0, 0). Each inverse row feeds the result back and expects the input.
TEST_F(TransformFixture, WorldValuesOfAChildAndConversionsMatchHandWorkedValues) {
    Transform& p = parent.transform();
    Transform& c = child.transform();
    struct Case {
        const char* what;
        // Holds a call, not a value, so the transform is read inside the loop next to the check
        // that names it.
        std::function<Vector3()> actual;
        Vector3 expected;
    };
    // clang-format off
    const Case cases[] = {
        {"child position", [&] { return c.position(); }, {10, 0, -2}},
        {"child forward", [&] { return c.forward(); }, {1, 0, 0}},
        {"child right", [&] { return c.right(); }, {0, 0, -1}},
        {"child up", [&] { return c.up(); }, {0, 1, 0}},
        {"child lossy scale", [&] { return c.lossyScale(); }, {2, 2, 2}},
        {"child euler angles", [&] { return c.eulerAngles(); }, {0, 90, 0}},
        {"child local euler angles", [&] { return c.localEulerAngles(); }, {0, 0, 0}},
        {"parent TransformPoint", [&] { return p.TransformPoint({0, 0, 1}); }, {12, 0, 0}},
        {"parent InverseTransformPoint", [&] { return p.InverseTransformPoint({12, 0, 0}); }, {0, 0, 1}},
        {"parent TransformDirection (no scale)", [&] { return p.TransformDirection({0, 0, 1}); }, {1, 0, 0}},
        {"parent TransformVector (scaled)", [&] { return p.TransformVector({0, 0, 1}); }, {2, 0, 0}},
        {"parent InverseTransformDirection", [&] { return p.InverseTransformDirection({1, 0, 0}); }, {0, 0, 1}},
        {"parent InverseTransformVector", [&] { return p.InverseTransformVector({2, 0, 0}); }, {0, 0, 1}},
    };
    // clang-format on
    for (const Case& k : cases) ExpectNear(k.actual(), k.expected, k.what);
}

TEST_F(TransformFixture, SettingTheWorldPositionOfAChildSolvesItsLocalPosition) {
    // Subtracting the parent's position leaves (0, 4, 0), undoing a turn about y does not change
    // it, and dividing by the scale of 2 gives the local (0, 2, 0).
    child.transform().SetPosition({10, 4, 0});
    ExpectNear(child.transform().localPosition(), {0, 2, 0}, "local");
    ExpectNear(child.transform().position(), {10, 4, 0}, "world");
}

TEST_F(TransformFixture, SetParentKeepsTheWorldPlacementOrTheLocalValuesAsAsked) {
    GameObject& kept = GameObject::Create("Kept");
    kept.transform().SetPosition({5, 5, 5});
    kept.transform().SetEulerAngles({0, 45, 0});
    // With true, the local values are solved so that the object stays put. (5, 5, 5) less (10, 0,
    // 0) is (-5, 5, 5), turning back by 90 degrees gives (-5, 5, -5), and halving gives (-2.5,
    // 2.5, -2.5). The local scale becomes 1/2 to cancel the parent's 2.
    kept.transform().SetParent(&parent.transform(), true);
    ExpectNear(kept.transform().position(), {5, 5, 5}, "world position kept");
    ExpectNear(kept.transform().eulerAngles(), {0, 45, 0}, "world rotation kept");
    ExpectNear(kept.transform().localPosition(), {-2.5f, 2.5f, -2.5f}, "local solved");
    ExpectNear(kept.transform().localScale(), {0.5f, 0.5f, 0.5f}, "scale compensated");

    GameObject& moved = GameObject::Create("Moved");
    moved.transform().SetPosition({5, 5, 5});
    // With false, the local (5, 5, 5) is kept and read in the parent's space: scaled to (10, 10,
    // 10), turned to (10, 10, -10), then moved by 10 along x to (20, 10, -10).
    moved.transform().SetParent(&parent.transform(), false);
    ExpectNear(moved.transform().localPosition(), {5, 5, 5}, "local kept");
    ExpectNear(moved.transform().position(), {20, 10, -10}, "world follows the parent");
}

TEST_F(TransformFixture, RotateAboutOwnAxesDiffersFromRotateAboutWorldAxes) {
    GameObject& own = GameObject::Create("Own", &parent.transform());
    GameObject& world = GameObject::Create("World", &parent.transform());
    // Both objects start out facing world +x because of the parent's turn. Their own x axis
    // therefore points along world -z, and the same 90 degrees has a different effect in each
    // space.
    own.transform().Rotate(Vector3(1, 0, 0), 90.0f, Space::Self);
    world.transform().Rotate(Vector3(1, 0, 0), 90.0f, Space::World);
    ExpectNear(own.transform().forward(), {0, -1, 0}, "own x: the nose pitches down");
    ExpectNear(world.transform().forward(), {1, 0, 0}, "world x is the forward axis itself");
    // This overload takes Euler angles. A roll turns about the object's own z axis, which is its
    // forward, so the nose stays where the pitch left it.
    own.transform().Rotate(Vector3(0, 0, 90), Space::Self);
    ExpectNear(own.transform().forward(), {0, -1, 0}, "roll keeps the forward");
}

// The world position worked out from the local values up the chain, without the transforms' kept world values.
Vector3 PositionUpTheChain(const Transform& t) {
    // The fourth component is 1 so that the translations take effect; with 0 they would drop out.
    Vector4 point(0, 0, 0, 1);
    // Goes from the object up to its root, and at each level applies scale first, then rotation,
    // then translation, which carries the point into the space of the next parent.
    for (const Transform* at = &t; at; at = at->parent())
        point = glm::translate(Matrix4(1.0f), at->localPosition()) * glm::mat4_cast(at->localRotation()) *
                glm::scale(Matrix4(1.0f), at->localScale()) * point;
    return Vector3(point);
}

// The changes build on each other and are not undone between rows, so their order matters: the
// child has to move under Other before the row that puts it back, and the last row only reaches
// the grandchild because the row before it put the parent under Other.
TEST_F(TransformFixture, KeptWorldValuesFollowEveryChangeAboveAfterTheyWereRead) {
    GameObject& grandchild = GameObject::Create("Grandchild", &child.transform());
    GameObject& other = GameObject::Create("Other");
    // Kept away from the origin, so that moving something under it with its local values kept
    // gives a visibly different world position.
    other.transform().SetPosition({0, 3, 0});
    grandchild.transform().SetLocalPosition({0, 0, 1});
    struct Case {
        const char* what;
        std::function<void()> change;
    };
    // clang-format off
    const Case cases[] = {
        {"parent moved", [&] { parent.transform().SetPosition({-4, 1, 2}); }},
        {"parent moved by Translate", [&] { parent.transform().Translate({1, 0, 0}); }},
        {"parent turned", [&] { parent.transform().SetLocalEulerAngles({0, 30, 0}); }},
        {"parent turned about a point", [&] { parent.transform().RotateAround({0, 0, 0}, {0, 1, 0}, 45.0f); }},
        {"parent scaled", [&] { parent.transform().SetLocalScale({1, 3, 1}); }},
        {"child moved in world space", [&] { child.transform().SetPosition({7, 7, 7}); }},
        {"child re-parented, local kept", [&] { child.transform().SetParent(&other.transform(), false); }},
        {"child put back, world kept", [&] { child.transform().SetParent(&parent.transform(), true); }},
        {"parent put under a moved object", [&] { parent.transform().SetParent(&other.transform(), false); }},
        {"the object above moved", [&] { other.transform().SetPosition({2, -1, 5}); }},
    };
    // clang-format on
    for (const Case& k : cases) {
        // Read first, so that the values are kept, then change something above and read again.
        (void)grandchild.transform().position();
        (void)grandchild.transform().localToWorldMatrix();
        // Noted after the reads, so that whatever those reads compute is not mistaken for the
        // effect of the change.
        const uint64_t noted = grandchild.transform().worldChanges();
        k.change();
        const Transform& g = grandchild.transform();
        // Only a difference is required, not a step of exactly one, so a single change may be
        // counted several times.
        EXPECT_NE(g.worldChanges(), noted) << k.what << ", counted as a change";
        ExpectNear(g.position(), PositionUpTheChain(g), k.what);
        // In a glm matrix column 3 holds the translation, so the matrix is checked apart from the
        // position that is kept beside it.
        ExpectNear(Vector3(g.localToWorldMatrix()[3]), PositionUpTheChain(g), std::string(k.what) + ", matrix");
        // The object's own world position must map back to its local origin, which fails if the
        // inverse was left over from before the change.
        ExpectNear(g.InverseTransformPoint(g.position()), {0, 0, 0}, std::string(k.what) + ", inverse");
        // Builds the expected rotation from the grandparent's world rotation and the two local
        // ones below it, so the grandchild's own kept rotation is not used to check itself.
        const Quaternion up = g.parent()->parent()
                                  ? g.parent()->parent()->rotation() * g.parent()->localRotation() * g.localRotation()
                                  : g.parent()->localRotation() * g.localRotation();
        // A quaternion and its negative stand for the same rotation, so the dot product may be 1
        // or -1, and the absolute value accepts both.
        EXPECT_NEAR(std::abs(glm::dot(g.rotation(), glm::normalize(up))), 1.0f, 1e-5f) << k.what << ", rotation";
    }
    const uint64_t noted = grandchild.transform().worldChanges();
    (void)grandchild.transform().position();
    (void)grandchild.transform().rotation();
    (void)grandchild.transform().lossyScale();
    (void)grandchild.transform().worldToLocalMatrix();
    EXPECT_EQ(grandchild.transform().worldChanges(), noted) << "reads alone never count";
}

// The rows with two angles fix the order. For (0, 90, 90) on +x, the roll comes first and gives
// +y, which the yaw leaves alone; yaw first would give -z, which the roll leaves alone, and the
// row would fail.
TEST(Transform, EulerAnglesFollowTheEngineConvention) {
    struct Case {
        Vector3 euler;
        Vector3 localVector;
        Vector3 expected;
    };
    // clang-format off
    const Case cases[] = {
        {{0, 90, 0}, {0, 0, 1}, {1, 0, 0}},    // yaw turns +z towards +x
        {{90, 0, 0}, {0, 0, 1}, {0, -1, 0}},   // pitch turns forward down
        {{0, 0, 90}, {1, 0, 0}, {0, 1, 0}},    // roll turns right up
        {{90, 90, 0}, {0, 0, 1}, {0, -1, 0}},  // z, then x, then y
        {{0, 90, 90}, {1, 0, 0}, {0, 1, 0}},
        {{90, 0, 90}, {1, 0, 0}, {0, 0, 1}},
    };
    // clang-format on
    for (const Case& k : cases)
        ExpectNear(
            math::Euler(k.euler) * k.localVector, k.expected,
            "euler " + std::to_string(k.euler.x) + "," + std::to_string(k.euler.y) + "," + std::to_string(k.euler.z));
}

TEST(Transform, EulerAnglesReadBackInZeroTo360) {
    test::Harness harness;
    Transform& t = GameObject::Create("T").transform();
    // Each row is the angles set and the angles read back: -30 returns as 330, 370 as 10 and -10
    // as 350. The pitches all stay well within 90 degrees of level, where a rotation has only one
    // such reading.
    const Vector3 cases[][2] = {
        {{30, 45, 60}, {30, 45, 60}},
        {{-30, 0, 0}, {330, 0, 0}},
        {{0, -90, 0}, {0, 270, 0}},
        {{10, 370, -10}, {10, 10, 350}},
    };
    for (const auto& k : cases) {
        t.SetEulerAngles(k[0]);
        ExpectNear(t.eulerAngles(), k[1], "round trip");
    }
}

TEST(Transform, LookAtTurnsTheForwardTowardsThePoint) {
    test::Harness harness;
    Transform& t = GameObject::Create("T").transform();
    t.SetPosition({1, 0, 1});
    // The point lies at (1, 0, 1) from the object, and equal x and z make a yaw of 45 degrees with
    // no pitch.
    t.LookAt({2, 0, 2});
    ExpectNear(t.eulerAngles(), {0, 45, 0}, "yaw of atan2(x, z)");
    // Turning 90 degrees about y takes +x to -z and +z to +x, so (1, 0, 1) lands on (1, 0, -1).
    t.RotateAround({0, 0, 0}, {0, 1, 0}, 90);
    ExpectNear(t.position(), {1, 0, -1}, "moved around the origin");
}

// Carries no data, since the test only compares its address with what the lookup returns.
class Marker : public Component {};

TEST(TransformChildAt, FollowsChildPositionsAndNamesAMissingOne) {
    test::Harness harness;
    GameObject& card = GameObject::Create("Card");
    GameObject& face = GameObject::Create("Face", &card.transform());
    GameObject::Create("Frame", &face.transform());
    // Frame already holds index 0 under Face, so this is child 1, and the path 0, 1, 0 runs from
    // Card through Face and PortraitHolder to Portrait.
    GameObject& holder = GameObject::Create("PortraitHolder", &face.transform());
    Marker& portrait = GameObject::Create("Portrait", &holder.transform()).AddComponent<Marker>();
    face.SetActive(false);  // inactive children are still found

    // An empty path takes no step and gives the starting transform itself.
    EXPECT_EQ(card.transform().ChildAt({}), &card.transform());
    EXPECT_EQ(card.transform().ComponentAt<Marker>({0, 1, 0}), &portrait);
    // A path that exists but lacks the component is an ordinary null answer; the next line checks
    // that it logs no error.
    EXPECT_EQ(card.transform().ComponentAt<Marker>({0, 1}), nullptr) << "the child is there, the component not";
    EXPECT_TRUE(harness.log.messages(LogLevel::Error).empty());

    // Face has only children 0 and 1, so the path breaks at its second step, yet the message names
    // the whole path as it was asked for.
    EXPECT_EQ(card.transform().ChildAt({0, 2, 0}), nullptr);
    // A negative index counts as a missing child, and ComponentAt adds no second error line to the
    // one for the path.
    EXPECT_EQ(card.transform().ComponentAt<Marker>({-1}), nullptr);
    EXPECT_EQ(harness.log.messages(LogLevel::Error),
              (std::vector<std::string>{"Transform: 'Card' has no child at 0 / 2 / 0",
                                        "Transform: 'Card' has no child at -1"}));
}

}  // namespace
