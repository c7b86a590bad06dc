// The smallest use of the platform: a window, the GL renderer plugged into the engine, one frame of a box in
// front of a camera, and the picture read back.
#include "engine/core/Engine.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/render/gl/GlRenderer.h"
#include "tests/engine/platform/WindowFixture.h"
#include "tests/support/Harness.h"

namespace {

using namespace engine;

using PlatformHelloWorld = test::OffscreenWindow;

TEST_F(PlatformHelloWorld, AWindowShowsABoxInFrontOfTheCamera) {
    OpenWindow(200, 300);
    Result<std::unique_ptr<GlRenderer>> created = GlRenderer::Create({});
    ASSERT_TRUE(created) << created.Message();
    std::unique_ptr<GlRenderer> renderer = std::move(*created);

    test::Harness harness;
    window->UpdateScreen();  // after the engine, which starts from the default screen
    harness.engine.SetRenderer(renderer.get());
    GameObject& eye = GameObject::Create("Main Camera");
    eye.tag = "MainCamera";
    eye.AddComponent<Camera>();
    eye.transform().SetPosition({0, 0, -5});
    GameObject& box = GameObject::Create("Box");
    auto& mesh = box.AddComponent<MeshRenderer>();
    mesh.mesh = MakeBox();
    mesh.SetSharedMaterial(Material::Create("Red", std::string(Shader::kUnlit)));
    mesh.sharedMaterial()->color = {1.0f, 0.0f, 0.0f, 1.0f};
    harness.Step(1);

    std::vector<uint8_t> pixels;
    int width = 0, height = 0;
    renderer->ReadScreen(pixels, width, height);
    ASSERT_EQ(width, Screen::width);
    const uint8_t* centre = &pixels[(size_t(height / 2) * size_t(width) + size_t(width / 2)) * 4];
    EXPECT_EQ(centre[0], 255);
    EXPECT_EQ(centre[1], 0);
    EXPECT_EQ(centre[2], 0);
    harness.engine.SetRenderer(nullptr);
    Screen::Reset();
}

}  // namespace
