// Colliders and bodies that appear, move between bodies and go away while the world runs.
#include "tests/engine/physics/PhysicsFixture.h"

namespace physics_test {
namespace {

using Strings = std::vector<std::string>;

TEST_F(PhysicsTest, RigidbodyAddedAtRunTimeTakesOverTheCollidersOfItsObject) {
    GameObject& zone = Make("Zone", Vector3(0.0f));
    AddBox(zone, Vector3(2.0f), true);
    auto& zoneLog = zone.AddComponent<ContactLog>();
    GameObject& crate = Make("Crate", Vector3(0.0f));
    AddBox(crate, Vector3(0.5f));
    Step(2);
    EXPECT_TRUE(zoneLog.entries.empty());  // two static colliders

    Rigidbody& body = AddBody(crate, true);
    Step(1);
    EXPECT_EQ(zoneLog.what(), Strings{"TriggerEnter Crate"});

    Destroy(body);
    Step(2);  // the body goes at the end of the first frame; the next step finds the pair gone
    EXPECT_EQ(zoneLog.what(), (Strings{"TriggerEnter Crate", "TriggerStay Crate", "TriggerExit Crate"}));
}

TEST_F(PhysicsTest, SolidColliderMovedWithinItsBodyIsFollowed) {
    GameObject& hero = Make("Hero", Vector3(0.0f));
    AddBody(hero, true);
    GameObject& arm = GameObject::Create("Arm", &hero.transform());
    AddBox(arm, Vector3(0.5f));
    GameObject& zone = Make("Zone", Vector3(3.0f, 0.0f, 0.0f));
    AddBox(zone, Vector3(1.0f), true);
    auto& zoneLog = zone.AddComponent<ContactLog>();
    Step(2);
    EXPECT_TRUE(zoneLog.entries.empty());

    arm.transform().SetLocalPosition(Vector3(3.0f, 0.0f, 0.0f));  // the body stays where it is
    Step(1);
    EXPECT_EQ(zoneLog.what(), Strings{"TriggerEnter Arm"});
}

// A subtree re-parented under a moving body: its colliders move with the body however deep they sit, and go
// back to the static world when the subtree is taken out again.
class SubtreeUnderBody : public PhysicsTest, public ::testing::WithParamInterface<int> {};

TEST_P(SubtreeUnderBody, CollidersAnyDepthBelowAReParentedObjectMoveWithTheBody) {
    const int depth = GetParam();
    GameObject& platform = Make("Platform", Vector3(0.0f));
    AddBox(platform, Vector3(0.5f));
    AddBody(platform, true);
    GameObject& rack = Make("Rack", Vector3(0.0f, 0.0f, 3.0f));
    GameObject* holder = &rack;
    for (int level = 1; level < depth; ++level) holder = &GameObject::Create("Shelf", &holder->transform());
    holder->name = "Crate";
    AddBox(*holder, Vector3(0.5f));
    GameObject& zone = Make("Zone", Vector3(4.0f, 0.0f, 3.0f));
    AddBox(zone, Vector3(1.0f), true);
    auto& zoneLog = zone.AddComponent<ContactLog>();
    Step(2);  // the crate is static so far

    rack.transform().SetParent(&platform.transform());
    auto& mover = platform.AddComponent<Mover>();
    mover.velocity = Vector3(2.0f, 0.0f, 0.0f);
    Step(100);  // the platform carries the crate to x = 4, into the zone
    ASSERT_EQ(zoneLog.Count("TriggerEnter Crate"), 1);

    mover.velocity = Vector3(0.0f);
    rack.transform().SetParent(nullptr);  // static again: a static pair does not report
    Step(1);
    EXPECT_EQ(zoneLog.what().back(), "TriggerExit Crate");
}

INSTANTIATE_TEST_SUITE_P(Depths, SubtreeUnderBody, ::testing::Values(1, 2, 3),
                         [](const auto& info) { return "Depth" + std::to_string(info.param); });

TEST_F(PhysicsTest, SwitchingIsTriggerWhileTouchingEndsOneKindOfContactAndBeginsTheOther) {
    GameObject& pad = Make("Pad", Vector3(0.0f));
    BoxCollider& padBox = AddBox(pad, Vector3(2.0f), true);
    auto& padLog = pad.AddComponent<ContactLog>();
    GameObject& hero = Make("Hero", Vector3(0.0f, 1.2f, 0.0f));
    AddBox(hero, Vector3(0.5f));
    AddBody(hero, true);
    Step(1);

    padBox.isTrigger = false;
    Step(1);

    EXPECT_EQ(padLog.what(), (Strings{"TriggerEnter Hero", "TriggerExit Hero", "CollisionEnter Hero"}));
}

// Every way a collider or body can change under a running world, one after the other, with the world checked
// in between. Run under the sanitizers, this is where a stale Bullet shape or entry would show.
TEST_F(PhysicsTest, WorldStaysConsistentAsCollidersAndBodiesComeAndGo) {
    GameObject& floor = Make("Floor", Vector3(0.0f, -0.5f, 0.0f));
    AddBox(floor, Vector3(20.0f, 1.0f, 20.0f));
    GameObject& zone = Make("Zone", Vector3(0.0f, 1.0f, 0.0f));
    AddBox(zone, Vector3(6.0f, 2.0f, 6.0f), true);
    auto& zoneLog = zone.AddComponent<ContactLog>();

    GameObject& cart = Make("Cart", Vector3(0.0f, 1.0f, 0.0f));
    Rigidbody& cartBody = AddBody(cart, false);
    GameObject& left = GameObject::Create("Left", &cart.transform());
    left.transform().SetLocalPosition(Vector3(-0.5f, 0.0f, 0.0f));
    AddBox(left, Vector3(0.5f));
    GameObject& right = GameObject::Create("Right", &cart.transform());
    right.transform().SetLocalPosition(Vector3(0.5f, 0.0f, 0.0f));
    AddBox(right, Vector3(0.5f));
    GameObject& loose = Make("Loose", Vector3(2.0f, 0.25f, 0.0f));
    AddBox(loose, Vector3(0.5f));

    Step(50);
    EXPECT_EQ(world.colliderCount(), 5u);
    EXPECT_EQ(world.bodyCount(), 1u);
    EXPECT_NEAR(cart.transform().position().y, 0.25f, 0.02f);  // landed on its two boxes

    Destroy(right);  // the body's compound loses a child
    Step(5);
    EXPECT_EQ(world.colliderCount(), 4u);

    loose.transform().SetParent(&cart.transform());  // a static collider joins the body
    Step(5);
    left.SetActive(false);  // and a child goes quiet without being destroyed
    Step(5);
    EXPECT_EQ(world.colliderCount(), 3u);

    cartBody.isKinematic = true;  // the body is rebuilt around the same colliders
    Step(2);
    Destroy(cartBody);  // its colliders stay, static
    Step(2);
    EXPECT_EQ(world.bodyCount(), 0u);
    EXPECT_EQ(world.colliderCount(), 3u);

    left.SetActive(true);
    Destroy(cart);  // the whole tree at once
    Step(2);
    EXPECT_EQ(world.colliderCount(), 2u);
    EXPECT_EQ(world.touchingPairCount(), 0u);

    // Through all of it the zone heard one enter per collider and exits only for pairs that ended while
    // both sides were still there.
    EXPECT_EQ(zoneLog.Count("TriggerEnter Left"), 1);
    EXPECT_EQ(zoneLog.Count("TriggerEnter Right"), 1);
    EXPECT_EQ(zoneLog.Count("TriggerExit Right"), 0);
    EXPECT_EQ(zoneLog.Count("TriggerEnter Loose"), 1);
    EXPECT_EQ(zoneLog.Count("TriggerExit Loose"), 1);  // the cart's body went away under it
}

}  // namespace
}  // namespace physics_test
