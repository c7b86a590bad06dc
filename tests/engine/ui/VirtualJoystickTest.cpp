// The virtual joystick through real frames: it appears under the finger in its touch area, reports a deflection
// of length at most 1 and zero in its dead zone before the frame's updates read it, returns to zero on release,
// and leaves presses on buttons and above its area alone.
#include "tests/engine/ui/UiFixture.h"

#include "engine/core/Time.h"
#include "engine/ui/VirtualJoystick.h"

#include <vector>

namespace {

using namespace engine;
using test::UiFixture;

// What game code reads in Update, frame by frame.
struct StickReader : Component {
    VirtualJoystick* stick = nullptr;
    std::vector<Vector2> seen;
    void Update() override { seen.push_back({stick->Horizontal(), stick->Vertical()}); }
};

void ExpectNear(Vector2 actual, Vector2 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
}

struct Joystick : UiFixture {
    // Touch area: the lower half of the 540 x 960 screen; radius 100 pixels, dead zone 0.1.
    GameObject& area = CreateVirtualJoystick(canvas.transform());
    VirtualJoystick& stick = *area.GetComponent<VirtualJoystick>();
    StickReader& reader = GameObject::Create("Reader").AddComponent<StickReader>();
    Joystick() { reader.stick = &stick; }

    RectTransform& Base() { return *stick.baseImage->rectTransform(); }
    RectTransform& Handle() { return *stick.handleImage->rectTransform(); }
};

TEST_F(Joystick, AppearsAtThePressAndReportsAClampedDeflectionOutsideTheDeadZone) {
    EXPECT_FALSE(stick.baseImage->gameObject().activeInHierarchy());  // hidden until pressed

    script.PressAt(2, {200.0f, 300.0f});
    harness.Step(2);
    EXPECT_TRUE(stick.isHeld());
    EXPECT_TRUE(stick.baseImage->gameObject().activeInHierarchy());
    ExpectNear(Vector2(Base().position()), {200, 300}, "base under the finger");

    struct Case {
        const char* what;
        Vector2 to;
        Vector2 direction;
        Vector2 handle;
    };
    const Case cases[] = {
        {"full radius up and right", {260, 380}, {0.6f, 0.8f}, {260, 380}},
        {"three radii right: clamped to length 1", {500, 300}, {1.0f, 0.0f}, {300, 300}},
        {"two radii down-left", {200 - 120, 300 - 160}, {-0.6f, -0.8f}, {140, 220}},
        {"half a radius down", {200, 250}, {0.0f, -0.5f}, {200, 250}},
        {"inside the dead zone: zero, handle still follows", {205, 300}, {0.0f, 0.0f}, {205, 300}},
    };
    for (const Case& k : cases) {
        script.MoveAt(Time::frameCount + 1, k.to);
        harness.Step(1);
        ExpectNear(reader.seen.back(), k.direction, k.what);  // what Update read in that very frame
        EXPECT_LE(glm::length(stick.Direction()), 1.0f + 1e-6f) << k.what;
        ExpectNear(Vector2(Handle().position()), k.handle, k.what);
    }

    script.ReleaseAt(Time::frameCount + 1, {400.0f, 300.0f});  // released away from the press point
    harness.Step(1);
    ExpectNear(reader.seen.back(), {0.0f, 0.0f}, "released");
    EXPECT_FALSE(stick.isHeld());
    EXPECT_FALSE(stick.baseImage->gameObject().activeInHierarchy());
    EXPECT_TRUE(Input::GetMouseButtonUp(0));  // the release is still a tap for game code
}

TEST_F(Joystick, APressOnAButtonOrAboveTheTouchAreaStartsNoStick) {
    int clicks = 0;
    MakeButton("Vibration", {480.0f, 60.0f}, {80.0f, 80.0f}, clicks);  // a button inside the touch area
    script.DragAt(2, {480.0f, 60.0f}, {380.0f, 60.0f}, 3);             // starts on the button
    script.DragAt(8, {270.0f, 700.0f}, {370.0f, 700.0f}, 3);           // starts in the upper half
    for (int frame = 0; frame < 12; ++frame) {
        harness.Step(1);
        EXPECT_FALSE(stick.isHeld()) << "frame " << Time::frameCount;
        ExpectNear(stick.Direction(), {0.0f, 0.0f}, "no deflection");
    }
    EXPECT_EQ(ui.activeJoystick(), nullptr);
}

TEST_F(Joystick, AStickSwitchedOffWhileHeldReportsZero) {
    script.DragAt(2, {200.0f, 300.0f}, {300.0f, 300.0f}, 2);
    harness.Step(3);
    ExpectNear(stick.Direction(), {0.5f, 0.0f}, "half way");
    area.SetActive(false);  // a frozen screen hides the stick mid-drag
    ExpectNear(stick.Direction(), {0.0f, 0.0f}, "deactivated");
    EXPECT_FALSE(stick.isHeld());
}

}  // namespace
