// Scene object extensions: child lookups, and CopyComponent copying the serialised fields only.
#include "utility/extensions/SceneObjectExtensions.h"

#include "engine/core/Engine.h"
#include "tests/support/Harness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace engine;

// Covers copying a component to another object and finding child transforms by index or by path.
// The component used here mixes fields named in its serialised list with fields left out of it,
// public and private in both groups, so a copy shows that the list decides and not the access
// level. Copying adds a new component to the target, which wakes with its defaults, and then
// overwrites the listed fields. The lookup test builds a small hierarchy and compares addresses.
class Mob : public Component {
public:
    float speed = 3.0f;
    std::string label = "mob";
    std::vector<int> drops;
    int level = 1;  // not serialised
    // Starts at -1 so that a hook that did not run can be told from one that saw the default
    // speed.
    int awakeSpeedSeen = -1;

    // The cast drops the fraction: the default speed gives 3, while the source's 7.5 would give 7.
    void Awake() override { awakeSpeedSeen = static_cast<int>(speed); }
    float life() const { return m_fLife; }
    void SetLife(float life) { m_fLife = life; }
    bool hasTarget() const { return m_bHasTarget; }
    void SetHasTarget(bool hasTarget) { m_bHasTarget = hasTarget; }

private:
    float m_fLife = 100.0f;
    bool m_bHasTarget = false;  // not serialised
    // Sits inside the class, so it can name the private m_fLife. A new field must be added to this
    // list if CopyComponent is to carry it over.
    HERO_SERIALIZED_FIELDS(Mob, speed, label, drops, m_fLife)
};

TEST(SceneObjectExtensions, CopyComponentCopiesTheSerialisedFieldsOnlyPublicOrNot) {
    test::Harness harness;
    GameObject& source = GameObject::Create("Source");
    Mob& original = source.AddComponent<Mob>();
    // Every field set here gets a value other than its default, so copied and untouched fields can
    // be told apart.
    original.speed = 7.5f;
    original.label = "boss";
    original.drops = {1, 2, 3};
    original.level = 9;
    original.SetLife(42.0f);
    original.SetHasTarget(true);

    GameObject& target = GameObject::Create("Target");
    Mob& copy = SceneObjectExtensions::CopyComponent(target, original);

    EXPECT_EQ(target.GetComponent<Mob>(), &copy);
    EXPECT_EQ(source.GetComponents<Mob>().size(), 1u);
    EXPECT_EQ(copy.speed, 7.5f);
    EXPECT_EQ(copy.label, "boss");
    EXPECT_EQ(copy.drops, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(copy.life(), 42.0f);
    EXPECT_EQ(copy.level, 1) << "unmarked fields keep the new component's defaults";
    EXPECT_FALSE(copy.hasTarget());
    EXPECT_EQ(copy.awakeSpeedSeen, 3) << "the copy wakes as it is added, before its fields are copied";
}

TEST(SceneObjectExtensions, GetChildByIndexAndByPath) {
    test::Harness harness;
    GameObject& canvas = GameObject::Create("Canvas");
    // Children are indexed in creation order: First is 0 and Second is 1.
    GameObject& first = GameObject::Create("First", &canvas.transform());
    GameObject& second = GameObject::Create("Second", &canvas.transform());
    GameObject& inner = GameObject::Create("Inner", &first.transform());
    EXPECT_EQ(&SceneObjectExtensions::GetChild(canvas, 1), &second.transform());
    // Each number descends one level: child 0 of the canvas is First, and child 0 of First is
    // Inner.
    EXPECT_EQ(&SceneObjectExtensions::GetChild(canvas, {0, 0}), &inner.transform());
    EXPECT_EQ(&SceneObjectExtensions::GetChild(canvas, {0}), &first.transform());
    // An empty path takes no step and returns the object's own transform. The vector type is
    // spelled out because a bare {} could also stand for an int index of 0.
    EXPECT_EQ(&SceneObjectExtensions::GetChild(canvas, std::vector<int>{}), &canvas.transform());
}

}  // namespace
