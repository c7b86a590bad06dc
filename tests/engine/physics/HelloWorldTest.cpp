// The smallest use of physics: a ball falls onto a floor, lands, and tells its components when it does.
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "tests/support/Harness.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;

class LandingCounter : public Component {
public:
    int landings = 0;
    std::string landedOn;
    void OnCollisionEnter(Collision& collision) override {
        ++landings;
        landedOn = collision.gameObject().name;
    }
};

TEST(HelloWorld, BallFallsOntoTheFloorAndReportsLanding) {
    test::Harness harness;
    PhysicsWorld world;
    harness.engine.SetPhysics(&world);

    GameObject& floor = GameObject::Create("Floor");
    floor.AddComponent<BoxCollider>().size = Vector3(10.0f, 1.0f, 10.0f);  // static: no Rigidbody
    floor.transform().SetPosition(Vector3(0.0f, -0.5f, 0.0f));             // top face at y = 0

    GameObject& ball = GameObject::Create("Ball");
    ball.transform().SetPosition(Vector3(0.0f, 3.0f, 0.0f));
    ball.AddComponent<SphereCollider>().radius = 0.5f;
    ball.AddComponent<Rigidbody>().mass = 2.0f;
    auto& counter = ball.AddComponent<LandingCounter>();

    harness.Step(180);  // three seconds

    EXPECT_NEAR(ball.transform().position().y, 0.5f, 0.02f);  // resting on the floor
    EXPECT_EQ(counter.landings, 1);
    EXPECT_EQ(counter.landedOn, "Floor");
}

}  // namespace
