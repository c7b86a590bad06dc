// The smallest use of the render components: a lit box seen by a camera, with the scene's sky and ambient light.
// Nothing is drawn headless; the state is what a backend would draw.
#include "engine/core/Engine.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Shader.h"
#include "engine/render/null/NullRenderer.h"
#include "tests/support/Harness.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;

TEST(RenderHelloWorld, CameraSeesABoxInTheMiddleOfTheScreen) {
    test::Harness harness;
    NullRenderer renderer;
    harness.engine.SetRenderer(&renderer);
    RenderSettings::skybox = Material::Create("Sky", std::string(Shader::kSkyboxGradient));
    RenderSettings::ambientIntensity = 0.8f;

    GameObject& sun = GameObject::Create("Sun");
    sun.AddComponent<Light>().type = LightType::Directional;
    sun.transform().SetEulerAngles({50.0f, -30.0f, 0.0f});

    GameObject& box = GameObject::Create("Box");
    MeshRenderer& boxRenderer = box.AddComponent<MeshRenderer>();
    boxRenderer.mesh = MakeBox({1, 2, 1});
    boxRenderer.SetSharedMaterial(Material::Create("Crate"));
    box.transform().SetPosition({0, 1, 0});

    GameObject& eye = GameObject::Create("Main Camera");
    eye.tag = "MainCamera";
    eye.AddComponent<Camera>();
    eye.transform().SetPosition({0, 1, -10});

    harness.Step(3);

    Vector3 centre = Camera::main()->WorldToScreenPoint(boxRenderer.worldBounds().center);
    EXPECT_NEAR(centre.x, Screen::width / 2.0f, 1e-3f);
    EXPECT_NEAR(centre.y, Screen::height / 2.0f, 1e-3f);
    EXPECT_NEAR(centre.z, 10.0f, 1e-4f) << "ten units in front";
    EXPECT_EQ(renderer.framesDrawn(), 3u);
    RenderSettings::Reset();
}

}  // namespace
