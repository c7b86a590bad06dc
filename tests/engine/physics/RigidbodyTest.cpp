// Rigid bodies: forces and their modes, gravity, kinematic pushing, landing on mesh floors, switching kinematic.
#include "tests/engine/physics/PhysicsFixture.h"

namespace physics_test {
namespace {

using Strings = std::vector<std::string>;

TEST_F(PhysicsTest, ForceModesChangeTheVelocityByTheirOwnRule) {
    struct Case {
        ForceMode mode;
        float expected;  // velocity after one step of a 2 kg body pushed with 4 along z
    };
    const Case cases[] = {
        {ForceMode::Force, 4.0f / 2.0f * 0.02f},
        {ForceMode::Acceleration, 4.0f * 0.02f},
        {ForceMode::Impulse, 4.0f / 2.0f},
        {ForceMode::VelocityChange, 4.0f},
    };
    std::vector<Rigidbody*> bodies;
    for (size_t i = 0; i < std::size(cases); ++i) {
        GameObject& object = Make("Body", Vector3(float(i) * 10.0f, 0.0f, 0.0f));
        AddBox(object, Vector3(1.0f));
        Rigidbody& body = AddBody(object, false, false);
        body.mass = 2.0f;
        bodies.push_back(&body);
    }
    Step(1);  // the bodies join the world
    for (size_t i = 0; i < std::size(cases); ++i) bodies[i]->AddForce(Vector3(0.0f, 0.0f, 4.0f), cases[i].mode);
    Step(1);
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_NEAR(bodies[i]->velocity().z, cases[i].expected, 1e-4f) << "mode " << int(cases[i].mode);
        EXPECT_NEAR(bodies[i]->velocity().y, 0.0f, 1e-6f) << "no gravity";
    }
    Step(1);  // a step consumes what was added before it
    EXPECT_NEAR(bodies[3]->velocity().z, 4.0f, 1e-4f);
}

TEST_F(PhysicsTest, RelativeForceActsAlongTheObjectsOwnAxes) {
    GameObject& coin = Make("Coin", Vector3(0.0f));
    coin.transform().SetEulerAngles(Vector3(0.0f, 90.0f, 0.0f));  // its forward is world +x
    AddBox(coin, Vector3(0.2f));
    Rigidbody& body = AddBody(coin, false, false);

    body.AddRelativeForce(Vector3(0.0f, 0.0f, 3.0f), ForceMode::Impulse);
    Step(1);

    EXPECT_NEAR(body.velocity().x, 3.0f, 1e-3f);
    EXPECT_NEAR(body.velocity().z, 0.0f, 1e-3f);
}

TEST_F(PhysicsTest, GravityPullsDynamicBodiesAndExtraAccelerationAddsToIt) {
    GameObject& plain = Make("Plain", Vector3(0.0f));
    AddBox(plain, Vector3(0.2f));
    Rigidbody& plainBody = AddBody(plain, false);
    GameObject& heavy = Make("Heavy", Vector3(10.0f, 0.0f, 0.0f));
    AddBox(heavy, Vector3(0.2f));
    Rigidbody& heavyBody = AddBody(heavy, false);

    for (int i = 0; i < 50; ++i) {  // one second; the extra pull is added every step, as a coin does
        heavyBody.AddForce(Physics::gravity * 1.0f, ForceMode::Acceleration);
        Step(1);
    }

    EXPECT_NEAR(plainBody.velocity().y, -9.81f, 0.05f);
    EXPECT_NEAR(heavyBody.velocity().y, -2.0f * 9.81f, 0.1f);
}

TEST_F(PhysicsTest, KinematicBodyPushesADynamicBox) {
    GameObject& floor = Make("Floor", Vector3(0.0f, -0.5f, 0.0f));
    AddBox(floor, Vector3(40.0f, 1.0f, 40.0f));
    GameObject& box = Make("Box", Vector3(0.0f, 0.5f, 0.0f));
    AddBox(box, Vector3(1.0f));
    AddBody(box, false);
    GameObject& pusher = Make("Pusher", Vector3(-2.0f, 0.5f, 0.0f));
    AddBox(pusher, Vector3(1.0f));
    AddBody(pusher, true);

    Step(150);  // three seconds at rest: both would have gone to sleep if Bullet were let
    EXPECT_NEAR(box.transform().position().x, 0.0f, 1e-3f);
    pusher.AddComponent<Mover>().velocity = Vector3(2.0f, 0.0f, 0.0f);
    Step(100);  // the pusher ends at x = 2

    EXPECT_GT(box.transform().position().x, 2.7f);              // ahead of the pusher's front face
    EXPECT_NEAR(box.transform().position().y, 0.5f, 0.05f);     // still on the floor
    EXPECT_NEAR(pusher.transform().position().x, 2.0f, 1e-3f);  // nothing pushes a kinematic body back
}

TEST_F(PhysicsTest, ImpulseThrowsABodyThatFallsAndRestsOnAMeshFloor) {
    auto ground = std::make_shared<Mesh>();
    ground->AddQuad(Vector3(-10, 0, -10), Vector3(-10, 0, 10), Vector3(10, 0, 10), Vector3(10, 0, -10));
    GameObject& floor = Make("Floor", Vector3(0.0f));
    floor.AddComponent<MeshCollider>().mesh = ground;
    GameObject& crate = Make("Crate", Vector3(0.0f, 0.25f, 0.0f));
    AddBox(crate, Vector3(0.5f));
    Rigidbody& body = AddBody(crate, false);
    body.mass = 2.0f;
    auto& log = crate.AddComponent<ContactLog>();
    Step(25);  // settled on the floor
    ASSERT_EQ(log.what(), Strings{"CollisionEnter Floor"});

    body.AddForce(Vector3(2.0f, 8.0f, 0.0f), ForceMode::Impulse);  // 1 unit/s sideways, 4 units/s up
    float highest = 0.0f;
    for (int i = 0; i < 150; ++i) {
        Step(1);
        highest = std::max(highest, crate.transform().position().y);
    }

    EXPECT_GT(highest, 0.25f + 0.7f);  // v² / 2g = 0.82 above where it started
    EXPECT_NEAR(crate.transform().position().y, 0.25f, 0.02f);
    EXPECT_GT(crate.transform().position().x, 0.5f);
    EXPECT_LT(glm::length(body.velocity()), 0.05f);
    EXPECT_EQ(log.what(), (Strings{"CollisionEnter Floor", "CollisionExit Floor", "CollisionEnter Floor"}));
}

// A slab collides the same as its triangles or as their convex hull: bodies dropped on it, one on the middle
// (where a prism's top triangles all meet) and one near an edge, come to rest on its top.
TEST_F(PhysicsTest, ABodyRestsOnAConvexMeshFloorAsOnItsTriangles) {
    for (bool convex : {false, true}) {
        SCOPED_TRACE(convex ? "convex" : "triangles");
        GameObject& floor = Make("Floor", Vector3(0.0f, -0.5f, 0.0f));
        auto& mesh = floor.AddComponent<MeshCollider>();
        mesh.mesh = MakePrism(6.0f, 1.0f, 32);
        mesh.convex = convex;
        std::vector<GameObject*> crates;
        for (float x : {0.0f, 5.0f}) {
            GameObject& crate = Make("Crate", Vector3(x, 1.0f, 0.0f));
            AddBox(crate, Vector3(0.5f));
            AddBody(crate, false);
            crates.push_back(&crate);
        }
        Step(100);
        for (GameObject* crate : crates) {
            EXPECT_NEAR(crate->transform().position().y, 0.25f, 0.02f);
            EXPECT_LT(glm::length(crate->GetComponent<Rigidbody>()->velocity()), 0.05f);
        }
        for (GameObject* object : crates) Destroy(*object);
        Destroy(floor);
        Step(1);
    }
}

// The game's breakable box: kinematic until the player touches it, then free to be pushed.
class PushableWhenTouchedByPlayer : public Component {
public:
    Vector3 normal{0.0f};
    void OnCollisionEnter(Collision& collision) override {
        if (!collision.CompareTag("Player")) return;
        ASSERT_FALSE(collision.contacts().empty());
        normal = collision.contacts().front().normal;
        gameObject().GetComponent<Rigidbody>()->isKinematic = false;
    }
};

TEST_F(PhysicsTest, KinematicBoxTouchedByAKinematicPlayerBecomesPushable) {
    GameObject& floor = Make("Floor", Vector3(0.0f, -0.5f, 0.0f));
    AddBox(floor, Vector3(40.0f, 1.0f, 40.0f));
    GameObject& box = Make("Box", Vector3(0.0f, 0.5f, 0.0f));
    AddBox(box, Vector3(1.0f));
    Rigidbody& boxBody = AddBody(box, true);
    auto& pushable = box.AddComponent<PushableWhenTouchedByPlayer>();
    GameObject& player = Make("Player", Vector3(-2.0f, 0.5f, 0.0f));
    player.tag = "Player";
    player.AddComponent<CapsuleCollider>().radius = 0.4f;
    AddBody(player, true);
    player.AddComponent<Mover>().velocity = Vector3(2.0f, 0.0f, 0.0f);

    Step(50);

    EXPECT_FALSE(boxBody.isKinematic);
    EXPECT_NEAR(pushable.normal.x, 1.0f, 0.1f);  // from the player towards the box
    EXPECT_GT(box.transform().position().x, 0.5f);
}

}  // namespace
}  // namespace physics_test
