// Cameras project world points to pixels from the bottom-left with z the distance in front, in the engine's
// left-handed axes, and back again; Camera::main is the first enabled camera tagged "MainCamera".
#include "engine/core/Engine.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "tests/support/Harness.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace engine;

void ExpectPoint(const Vector3& actual, const Vector3& expected, const char* name) {
    EXPECT_NEAR(actual.x, expected.x, 1e-2f) << name;
    EXPECT_NEAR(actual.y, expected.y, 1e-2f) << name;
    EXPECT_NEAR(actual.z, expected.z, 1e-4f) << name;
}

TEST(Camera, WorldToScreenPointOfKnownPoints) {
    test::Harness harness;  // a 540 x 960 screen
    // At 10 units in front a 60-degree view reaches tan(30°) × 10 up and that times 540/960 sideways.
    const float up = std::tan(30.0f * math::kDegToRad) * 10.0f;
    const float side = up * 540.0f / 960.0f;
    struct Case {
        const char* name;
        Vector3 cameraPosition, cameraEuler, world;
        Vector3 screen;
    };
    const Case cases[] = {
        {"straight ahead", {0, 0, -10}, {0, 0, 0}, {0, 0, 0}, {270, 480, 10}},
        {"top edge", {0, 0, -10}, {0, 0, 0}, {0, up, 0}, {270, 960, 10}},
        {"bottom-left corner", {0, 0, -10}, {0, 0, 0}, {-side, -up, 0}, {0, 0, 10}},
        {"right edge: x is right in a left-handed world", {0, 0, -10}, {0, 0, 0}, {side, 0, 0}, {540, 480, 10}},
        {"depth along the view axis, not the distance", {0, 0, -10}, {0, 0, 0}, {side / 2, 0, 0}, {405, 480, 10}},
        // Turned to look along +x, the camera's right is -z.
        {"camera turned a quarter right", {0, 0, 0}, {0, 90, 0}, {10, 0, -side}, {540, 480, 10}},
        // Looking down 90 degrees from above, the camera's up is +z.
        {"camera looking down", {0, 10, 0}, {90, 0, 0}, {0, 0, up}, {270, 960, 10}},
        {"behind the camera", {0, 0, -10}, {0, 0, 0}, {0, 0, -15}, {270, 480, -5}},
    };
    for (const Case& c : cases) {
        GameObject& object = GameObject::Create(c.name);
        Camera& camera = object.AddComponent<Camera>();
        object.transform().SetPosition(c.cameraPosition);
        object.transform().SetEulerAngles(c.cameraEuler);
        ExpectPoint(camera.WorldToScreenPoint(c.world), c.screen, c.name);
    }
}

TEST(Camera, ScreenToWorldPointUndoesWorldToScreenPointAndIgnoresScale) {
    test::Harness harness;
    Screen::SetSize(1080, 1920);
    GameObject& rig = GameObject::Create("Rig");
    rig.transform().SetLocalScale({3, 3, 3});  // a scaled parent must not stretch the view
    GameObject& object = GameObject::Create("Game Camera", &rig.transform());
    Camera& camera = object.AddComponent<Camera>();
    camera.fieldOfView = 40.0f;
    object.transform().SetPosition({2, 12, -8});
    object.transform().SetEulerAngles({55, 20, 0});

    for (const Vector3& world : {Vector3(0, 0, 0), Vector3(3, 1, 4), Vector3(-6, 0, 10)}) {
        const Vector3 screen = camera.WorldToScreenPoint(world);
        EXPECT_GT(screen.z, 0.0f);
        const Vector3 back = camera.ScreenToWorldPoint(screen);
        EXPECT_NEAR(glm::length(back - world), 0.0f, 1e-3f);
    }
    const Vector3 middle = camera.ScreenToWorldPoint({540, 960, 5});
    EXPECT_NEAR(glm::length(middle - (object.transform().position() + object.transform().forward() * 5.0f)), 0.0f,
                1e-4f);
}

TEST(Camera, MainIsTheFirstEnabledCameraTaggedMainCamera) {
    test::Harness harness;
    GameObject& lab = GameObject::Create("Lab Camera");
    lab.tag = "MainCamera";
    Camera& labCamera = lab.AddComponent<Camera>();
    GameObject& game = GameObject::Create("Game Camera");
    game.tag = "MainCamera";
    Camera& gameCamera = game.AddComponent<Camera>();
    GameObject::Create("Minimap").AddComponent<Camera>();

    EXPECT_EQ(Camera::main(), &labCamera);
    labCamera.SetEnabled(false);  // the game switches cameras by their enabled flags
    EXPECT_EQ(Camera::main(), &gameCamera);
    EXPECT_EQ(Camera::allCameras().size(), 2u);
    game.SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
}

}  // namespace
