// Transform extensions: one-axis setters keep the other two axes, the reset goes to the world origin under a moved
// parent, and child paths.
#include "utility/extensions/TransformExtensions.h"

#include "engine/core/Engine.h"
#include "tests/support/Harness.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace engine;

// Compares axis by axis with a tolerance, because positions and angles that pass through a turned
// and scaled parent come back with small rounding errors. The separate checks also show which axis
// is off.
void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

// One row of the table below: a setter, the getter that reads the same property in the same space,
// and the index of the one axis that the setter may change.
struct AxisSetter {
    const char* name;
    void (*set)(Transform&, float);
    // Pointer to a const member function, called as (t.*s.read)(), so that one loop can serve
    // position, rotation and scale in either space.
    Vector3 (Transform::*read)() const;
    int axis;
};

TEST(TransformExtensions, EachSetterReplacesOneAxisAndKeepsTheOtherTwo) {
    // World setters are paired with world getters and local setters with local ones. A wrong
    // pairing would compare values of different spaces, which differ here because of the parent.
    // Scale has local rows only.
    const AxisSetter setters[] = {
        {"setPosX", TransformExtensions::setPosX, &Transform::position, 0},
        {"setPosY", TransformExtensions::setPosY, &Transform::position, 1},
        {"setPosZ", TransformExtensions::setPosZ, &Transform::position, 2},
        {"setPosLocX", TransformExtensions::setPosLocX, &Transform::localPosition, 0},
        {"setPosLocY", TransformExtensions::setPosLocY, &Transform::localPosition, 1},
        {"setPosLocZ", TransformExtensions::setPosLocZ, &Transform::localPosition, 2},
        {"setRotX", TransformExtensions::setRotX, &Transform::eulerAngles, 0},
        {"setRotY", TransformExtensions::setRotY, &Transform::eulerAngles, 1},
        {"setRotZ", TransformExtensions::setRotZ, &Transform::eulerAngles, 2},
        {"setRotLocX", TransformExtensions::setRotLocX, &Transform::localEulerAngles, 0},
        {"setRotLocY", TransformExtensions::setRotLocY, &Transform::localEulerAngles, 1},
        {"setRotLocZ", TransformExtensions::setRotLocZ, &Transform::localEulerAngles, 2},
        {"setScaleX", TransformExtensions::setScaleX, &Transform::localScale, 0},
        {"setScaleY", TransformExtensions::setScaleY, &Transform::localScale, 1},
        {"setScaleZ", TransformExtensions::setScaleZ, &Transform::localScale, 2},
    };
    test::Harness harness;
    // Under a moved, turned and scaled parent, so that world and local values differ on every axis.
    GameObject& parent = GameObject::Create("Parent");
    parent.transform().SetPosition({5, -2, 7});
    parent.transform().SetEulerAngles({0, 30, 0});
    // The scale is the same on the three axes, so turning the child under it causes no shear that
    // would blur its world rotation.
    parent.transform().SetLocalScale({2, 2, 2});
    for (const AxisSetter& s : setters) {
        SCOPED_TRACE(s.name);
        // Each row gets a fresh object, so a value written by one setter can't end up in what the
        // next row expects.
        GameObject& object = GameObject::Create("Object", &parent.transform());
        Transform& t = object.transform();
        t.SetLocalPosition({1, 2, 3});
        t.SetLocalEulerAngles({10, 20, 30});
        t.SetLocalScale({1.5f, 2.5f, 3.5f});
        // Read before the write, so the two untouched axes are whatever the getter reports in its
        // own space. For setPosLocY the local (1, 2, 3) becomes an expected (1, 40, 3).
        Vector3 expected = (t.*s.read)();
        // The value 40 serves for angles too: it stays under 90 degrees, beyond which the same
        // rotation can read back as a different set of three angles.
        expected[s.axis] = 40.0f;
        s.set(t, 40.0f);
        ExpectNear((t.*s.read)(), expected);
    }
}

TEST(TransformExtensions, SettingTheLocalXOfAStripKeepsItsLocalYAndZ) {
    test::Harness harness;
    GameObject& holder = GameObject::Create("Holder");
    holder.transform().SetPosition({0, 3, 0});
    GameObject& strip = GameObject::Create("Strip", &holder.transform());
    strip.transform().SetLocalPosition({-4.5f, 0.25f, 1});
    TransformExtensions::setPosLocX(strip.transform(), 0);
    // The strip's world y is 3 + 0.25 = 3.25, so a setter that carried world values over into the
    // local position would show up in y.
    EXPECT_EQ(strip.transform().localPosition(), Vector3(0, 0.25f, 1));
}

TEST(TransformExtensions, ResetUnderAMovedParentPutsTheObjectAtTheWorldOrigin) {
    test::Harness harness;
    GameObject& parent = GameObject::Create("Parent");
    parent.transform().SetPosition({3, 4, -5});
    parent.transform().SetEulerAngles({0, 90, 0});
    parent.transform().SetLocalScale({2, 2, 2});
    GameObject& child = GameObject::Create("Child", &parent.transform());
    child.transform().SetLocalPosition({1, 1, 1});
    child.transform().SetLocalEulerAngles({0, 45, 10});
    child.transform().SetLocalScale({3, 1, 0.5f});

    TransformExtensions::ResetTransformation(child.transform());
    // Only the position is reset in world space, and it is compared with a tolerance because it
    // passes back through the parent's turn and scale.
    ExpectNear(child.transform().position(), Vector3(0.0f));
    // Rotation and scale are reset in local space, so the child still takes on the parent's 90
    // degree turn and its scale of 2.
    EXPECT_EQ(child.transform().localRotation(), math::Identity());
    EXPECT_EQ(child.transform().localScale(), Vector3(1.0f));
    // To land on the world origin the child has to undo its parent's offset. Its local y, for one,
    // is (0 - 4) / 2 = -2, since a turn about y leaves y alone.
    EXPECT_NE(child.transform().localPosition(), Vector3(0.0f)) << "the origin of the world, not of the parent";
}

TEST(TransformExtensions, GetChildFollowsThePathAndAnEmptyPathIsTheTransformItself) {
    test::Harness harness;
    GameObject& panel = GameObject::Create("Panel");
    // A and B0 occupy index 0 of their parents, so a path that steps to index 1 has to pass over a
    // sibling.
    GameObject::Create("A", &panel.transform());
    GameObject& b = GameObject::Create("B", &panel.transform());
    GameObject::Create("B0", &b.transform());
    GameObject& b1 = GameObject::Create("B1", &b.transform());
    GameObject& b10 = GameObject::Create("B10", &b1.transform());

    // Each number is a child index one level further down: child 1 of Panel is B, child 1 of B is
    // B1, and child 0 of B1 is B10.
    EXPECT_EQ(&TransformExtensions::GetChild(panel.transform(), {1, 1, 0}), &b10.transform());
    std::vector<int> path{1, 1};
    // One step shorter than the path above, so it ends at B1. Addresses are compared, which means
    // the result has to be the transform in the scene and not a copy.
    EXPECT_EQ(&TransformExtensions::GetChild(panel.transform(), path), &b1.transform());
    // With no step to take, the starting transform comes back.
    EXPECT_EQ(&TransformExtensions::GetChild(panel.transform(), std::vector<int>{}), &panel.transform());
}

}  // namespace
