// The smallest use of the engine: a component that moves its object a little every frame.
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "tests/support/Harness.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;

class Mover : public Component {
public:
    float speed = 1.0f;  // world units per second
    void Update() override { transform().Translate(Vector3(0, 0, speed * Time::deltaTime)); }
};

TEST(HelloWorld, ComponentMovesItsObjectEveryFrame) {
    test::Harness harness;
    GameObject& box = GameObject::Create("Box");
    box.AddComponent<Mover>().speed = 2.0f;

    harness.Step(60);  // one second: Start and the first Update come in the first frame

    EXPECT_NEAR(box.transform().position().z, 2.0f, 1e-4f);
}

}  // namespace
