// Deep search by name: breadth-first includes the parent and prefers shallow matches, depth-first excludes the
// parent and prefers the first child's subtree.
#include "utility/extensions/TransformDeepChildExtension.h"

#include "engine/core/Engine.h"
#include "tests/support/Harness.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;
using TransformDeepChildExtension::FindDeepChildBreadth;
using TransformDeepChildExtension::FindDeepChildDepth;

// Root
//   First
//     Target          (grandchild under the first child)
//   Target            (direct second child, inactive)
//   Third
//     Deep
//       Only
struct DeepChildFixture : ::testing::Test {
    // Members are initialised in declaration order, so the harness exists before the first object
    // is created and each parent before the child whose initialiser takes its transform. Keep that
    // order when adding nodes.
    test::Harness harness;
    GameObject& root = GameObject::Create("Root");
    GameObject& first = GameObject::Create("First", &root.transform());
    GameObject& grandchild = GameObject::Create("Target", &first.transform());
    // Shares its name with the grandchild but sits one level higher and after First, which is what
    // makes the two search orders give different answers.
    GameObject& second = GameObject::Create("Target", &root.transform());
    GameObject& third = GameObject::Create("Third", &root.transform());
    GameObject& deep = GameObject::Create("Deep", &third.transform());
    GameObject& only = GameObject::Create("Only", &deep.transform());
    // Switched off so that a search that skipped inactive objects would miss it and return the
    // grandchild instead.
    DeepChildFixture() { second.SetActive(false); }
};

TEST_F(DeepChildFixture, BreadthFirstFindsTheDirectChildAndDepthFirstTheGrandchild) {
    // The visit goes Root, First, then this Target, and stops before the level that holds the
    // grandchild.
    EXPECT_EQ(FindDeepChildBreadth(root.transform(), "Target"), &second.transform());
    // Here First's subtree is finished before its sibling is looked at, so the grandchild comes up
    // first.
    EXPECT_EQ(FindDeepChildDepth(root.transform(), "Target"), &grandchild.transform());
}

TEST_F(DeepChildFixture, OnlyBreadthFirstCanReturnTheParentItself) {
    EXPECT_EQ(FindDeepChildBreadth(root.transform(), "Root"), &root.transform());
    EXPECT_EQ(FindDeepChildDepth(root.transform(), "Root"), nullptr);
}

TEST_F(DeepChildFixture, BothReachDeepDescendantsAndAnswerNothingForAnUnknownOrDifferentlyCasedName) {
    EXPECT_EQ(FindDeepChildBreadth(root.transform(), "Only"), &only.transform());
    EXPECT_EQ(FindDeepChildDepth(root.transform(), "Only"), &only.transform());
    // "only" differs from "Only" in case alone and "Onl" is a prefix of it, so a match needs the
    // whole name, letter for letter.
    for (const char* name : {"Missing", "only", "Onl", ""}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(FindDeepChildBreadth(root.transform(), name), nullptr);
        EXPECT_EQ(FindDeepChildDepth(root.transform(), name), nullptr);
    }
}

}  // namespace
