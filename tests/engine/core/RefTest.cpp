// Ref<T>: reads empty once its target is destroyed, and is safe to copy, compare and keep in containers.
#include "engine/core/Engine.h"
#include "tests/support/Harness.h"

#include <gtest/gtest.h>

#include <set>
#include <unordered_set>

namespace {

using namespace engine;

// Follows references to objects, components and transforms through destruction, which takes effect
// only when the harness steps to the end of a frame. A Ref is checked by its truth value, by get()
// and by comparison with nullptr or with other refs. The harness comes first in each test, since
// the objects are created under it.
class Health : public Component {
public:
    int points = 3;
};

TEST(Ref, ReadsEmptyOnceDestroyTakesEffectAndCopiesAgree) {
    test::Harness harness;
    GameObject& object = GameObject::Create("Mob");
    Health& health = object.AddComponent<Health>();
    Ref<GameObject> objectRef(object);
    Ref<Health> healthRef(health);
    Ref<Transform> transformRef(object.transform());
    Ref<Health> copy = healthRef;
    // Converts to a ref to the base class; As turns it back, and the result still compares equal
    // to the original.
    Ref<Component> upcast = healthRef;

    EXPECT_EQ(healthRef->points, 3);
    EXPECT_EQ(copy, healthRef);
    EXPECT_EQ(upcast.As<Health>(), healthRef);

    Destroy(object);
    EXPECT_TRUE(copy) << "alive until the end of the frame";
    harness.Step(1);
    // Destroying the object alone empties all five: its component and its transform go with it,
    // and copies see this without being told.
    for (bool alive : {bool(objectRef), bool(healthRef), bool(transformRef), bool(copy), bool(upcast)})
        EXPECT_FALSE(alive);
    EXPECT_TRUE(copy == nullptr);
    EXPECT_EQ(copy.get(), nullptr);
}

TEST(Ref, ANewObjectInTheSameSlotDoesNotReviveAnOldRef) {
    test::Harness harness;
    Ref<GameObject> old(GameObject::Create("First"));
    Destroy(*old);
    harness.Step(1);
    GameObject& second = GameObject::Create("Second");  // reuses the freed registry slot
    // A ref that knew only its slot would now point at Second; it must stay empty and differ from
    // a ref made for the new object.
    EXPECT_FALSE(old);
    EXPECT_NE(old, Ref<GameObject>(second));
}

TEST(Ref, WorksAsAKeyOfOrderedAndHashedContainers) {
    test::Harness harness;
    GameObject& a = GameObject::Create("A");
    GameObject& b = GameObject::Create("B");
    std::set<Ref<GameObject>> ordered{Ref<GameObject>(a), Ref<GameObject>(b), Ref<GameObject>(a)};
    std::unordered_set<Ref<GameObject>> hashed{Ref<GameObject>(a), Ref<GameObject>(b), Ref<GameObject>(b)};
    // Three refs went in but two name the same object, so equal refs must also order and hash as
    // equal for the duplicate to be dropped.
    EXPECT_EQ(ordered.size(), 2u);
    EXPECT_EQ(hashed.size(), 2u);
    EXPECT_TRUE(hashed.contains(Ref<GameObject>(a)));
}

TEST(Ref, AsOfTheWrongTypeAndDefaultRefsAreEmpty) {
    test::Harness harness;
    GameObject& object = GameObject::Create("A");
    Ref<Component> component(object.AddComponent<Health>());
    // No component of this type is ever added, so the cast below has to fail and give an empty
    // ref.
    class Other : public Component {};
    EXPECT_FALSE(component.As<Other>());
    EXPECT_FALSE(Ref<GameObject>());
    EXPECT_EQ(Ref<GameObject>(), nullptr);
}

}  // namespace
