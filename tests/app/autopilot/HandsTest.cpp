// The autopilot's hands against the real input system, interface system and joystick: a wish to run becomes a
// press in the touch area and a drag to a full deflection, read by Update in the same frame; a tap lifts the one
// finger off the stick first and clicks the button; a key goes down for one frame; a stick that goes away (a
// scene load) gets the finger up, so the next stick can be pressed.
#include "app/autopilot/Hands.h"

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "tests/engine/ui/UiFixture.h"

#include <vector>

namespace {

using namespace engine;
using app::autopilot::Hands;
using app::autopilot::ScreenDirection;
using app::autopilot::StickPressPoint;

// What game code reads in Update, frame by frame.
struct StickReader : Component {
    Ref<VirtualJoystick> stick;
    std::vector<Vector2> seen;
    void Update() override { seen.push_back(stick ? stick->Direction() : Vector2(-9.0f)); }
};

void ExpectNear(Vector2 actual, Vector2 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
}

struct HandsOnStick : test::UiFixture {
    Hands hands;
    // Touch area: the lower half of the 540 x 960 screen; radius 100 pixels.
    VirtualJoystick* stick = CreateVirtualJoystick(canvas.transform()).GetComponent<VirtualJoystick>();
    StickReader& reader = GameObject::Create("Reader").AddComponent<StickReader>();
    HandsOnStick() {
        input.SetSource(&hands);
        reader.stick = stick;
    }
};

TEST_F(HandsOnStick, SteeringPressesInTheTouchAreaThenDragsToAFullDeflection) {
    hands.Steer(*stick, {1.0f, 0.0f});
    harness.Step(1);
    EXPECT_TRUE(stick->isHeld());
    ExpectNear(stick->pressPoint(), {270.0f, 240.0f}, "pressed in the middle of the touch area");
    ExpectNear(reader.seen.back(), {0.0f, 0.0f}, "a press alone deflects nothing");

    struct Case {
        const char* what;
        Vector2 wish;
        Vector2 read;
    };
    const Case cases[] = {
        {"right", {1.0f, 0.0f}, {1.0f, 0.0f}},
        {"up", {0.0f, 1.0f}, {0.0f, 1.0f}},
        {"a long wish is a full deflection", {3.0f, -4.0f}, {0.6f, -0.8f}},
        {"half way left", {-0.5f, 0.0f}, {-0.5f, 0.0f}},
        {"at rest: finger on the stick, no deflection", {0.0f, 0.0f}, {0.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        hands.Steer(*stick, c.wish);
        harness.Step(1);
        ExpectNear(reader.seen.back(), c.read, c.what);  // what Update read in that very frame
        EXPECT_TRUE(hands.holdingStick()) << c.what;
    }
    hands.LetGo();
    harness.Step(1);
    EXPECT_FALSE(stick->isHeld());
    EXPECT_FALSE(hands.holdingStick());
    ExpectNear(reader.seen.back(), {0.0f, 0.0f}, "let go");
}

TEST_F(HandsOnStick, ATapLiftsTheFingerOffTheStickClicksAndTheStickIsTakenAgain) {
    int clicks = 0;
    MakeButton("Continue", {270.0f, 800.0f}, {200.0f, 80.0f}, clicks);
    hands.Steer(*stick, {0.0f, 1.0f});
    harness.Step(2);
    ASSERT_TRUE(stick->isHeld());

    hands.Tap({270.0f, 800.0f});
    EXPECT_TRUE(hands.busy());
    harness.Step(1);
    EXPECT_FALSE(stick->isHeld()) << "one finger: off the stick first";
    harness.Step(1);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(clicks, 0);
    harness.Step(1);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(hands.busy());
    harness.Step(2);
    EXPECT_TRUE(stick->isHeld()) << "still wished for: pressed again";
    ExpectNear(reader.seen.back(), {0.0f, 1.0f}, "and deflected again");
}

TEST_F(HandsOnStick, AKeyGoesDownForOneFrameAndUpTheNext) {
    hands.PressKey(Key::C);
    harness.Step(1);
    EXPECT_TRUE(Input::GetKeyDown(Key::C));
    harness.Step(1);
    EXPECT_TRUE(Input::GetKeyUp(Key::C));
    EXPECT_FALSE(Input::GetKey(Key::C));
    EXPECT_FALSE(hands.busy());
}

TEST_F(HandsOnStick, TheFingerComesUpWhenItsStickGoesAwayAndTheNextStickIsPressed) {
    hands.Steer(*stick, {1.0f, 0.0f});
    harness.Step(2);
    ASSERT_TRUE(hands.holdingStick());
    Destroy(stick->gameObject());  // what a scene load does to it
    harness.Step(1);
    EXPECT_FALSE(ui.activeJoystick());
    harness.Step(1);
    EXPECT_FALSE(hands.holdingStick());
    EXPECT_TRUE(Input::GetMouseButtonUp(0));

    VirtualJoystick* next = CreateVirtualJoystick(canvas.transform()).GetComponent<VirtualJoystick>();
    reader.stick = next;
    hands.Steer(*next, {-1.0f, 0.0f});
    harness.Step(2);
    EXPECT_TRUE(next->isHeld()) << "a press the interface takes as a press, not as a move";
    ExpectNear(reader.seen.back(), {-1.0f, 0.0f}, "the new stick");
}

TEST_F(HandsOnStick, ThePressAvoidsAButtonOverTheTouchAreaAndWaitsWhenTheAreaIsCovered) {
    int clicks = 0;
    Button& small = MakeButton("Vibration", {270.0f, 240.0f}, {120.0f, 120.0f}, clicks);
    harness.Step(1);  // the layout is written at the start of a frame
    const std::optional<Vector2> press = StickPressPoint(*stick);
    ASSERT_TRUE(press);
    EXPECT_FALSE(UISystem::Raycast(*press).button);
    EXPECT_EQ(UISystem::Raycast(*press).joystick, stick);

    Destroy(small.gameObject());
    Button& cover = MakeButton("Cover", {270.0f, 240.0f}, {540.0f, 480.0f}, clicks);
    harness.Step(1);
    EXPECT_FALSE(StickPressPoint(*stick));
    hands.Steer(*stick, {1.0f, 0.0f});
    harness.Step(3);
    EXPECT_FALSE(stick->isHeld());
    EXPECT_EQ(clicks, 0) << "a covered stick is left alone, not pressed through the button";
    (void)cover;
}

TEST(ScreenDirection, IsTheGroundDirectionAsTheCameraShowsIt) {
    test::Harness harness;
    GameObject& behind = GameObject::Create("Behind");
    behind.transform().SetPosition({0.0f, 10.0f, -10.0f});
    behind.transform().SetEulerAngles({45.0f, 0.0f, 0.0f});  // looking down along +z
    Camera& camera = behind.AddComponent<Camera>();
    GameObject& facing = GameObject::Create("Facing");
    facing.transform().SetPosition({0.0f, 10.0f, 10.0f});
    facing.transform().SetEulerAngles({45.0f, 180.0f, 0.0f});  // looking down along -z
    Camera& turned = facing.AddComponent<Camera>();

    struct Case {
        const char* what;
        const Camera* camera;
        Vector3 to;
        Vector2 expected;
    };
    const Vector3 hero(0.0f);
    const Case cases[] = {
        {"right of the hero: right on screen", &camera, {5, 0, 0}, {1, 0}},
        {"ahead: up the screen", &camera, {0, 0, 8}, {0, 1}},
        {"behind the camera: still down the screen", &camera, {0, 0, -40}, {0, -1}},
        {"a goal floating above its spot points at the spot", &camera, {0, 3, 8}, {0, 1}},
        {"a camera from the other side mirrors it", &turned, {5, 0, 0}, {-1, 0}},
        {"no camera: the ground direction", nullptr, {3, 0, 4}, {0.6f, 0.8f}},
        {"straight above: no direction", &camera, {0, 5, 0}, {0, 0}},
    };
    for (const Case& c : cases) ExpectNear(ScreenDirection(c.camera, hero, c.to), c.expected, c.what);
}

}  // namespace
