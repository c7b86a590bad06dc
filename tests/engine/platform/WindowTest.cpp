// Opening the window: without a display it fails with the reason instead of drawing where nobody sees it; SDL's
// offscreen driver is used when asked for, with an OpenGL ES 3 context.
#include "engine/core/Screen.h"
#include "tests/engine/platform/WindowFixture.h"

#include <epoxy/gl.h>

namespace {

using namespace engine;

TEST(Window, WithoutADisplayItFailsAndSaysSo) {
    test::ScopedEnv display("DISPLAY", std::nullopt);
    test::ScopedEnv wayland("WAYLAND_DISPLAY", std::nullopt);
    test::ScopedEnv driver("SDL_VIDEODRIVER", std::nullopt);
    Result<std::unique_ptr<Window>> opened = Window::Open({});
    ASSERT_FALSE(opened) << "opened on " << (*opened)->videoDriver();
    EXPECT_NE(opened.Message().find("no display"), std::string::npos) << opened.Message();
}

TEST(Window, ASizeOutOfRangeIsRefused) {
    Result<std::unique_ptr<Window>> opened = Window::Open({"test", 0, 960, true});
    EXPECT_FALSE(opened);
    EXPECT_NE(opened.Message().find("0x960"), std::string::npos) << opened.Message();
}

using OffscreenWindowTest = test::OffscreenWindow;

TEST_F(OffscreenWindowTest, OpensWithAGlEs3ContextAndGivesTheScreenItsSize) {
    OpenWindow(320, 480);
    EXPECT_EQ(window->videoDriver(), "offscreen");
    EXPECT_FALSE(epoxy_is_desktop_gl());
    EXPECT_GE(epoxy_gl_version(), 30);
    Screen::Reset();
    window->UpdateScreen();
    EXPECT_EQ(Screen::width, window->pixelWidth());
    EXPECT_EQ(Screen::height, window->pixelHeight());
    EXPECT_EQ(Screen::safeArea, (ScreenRect{0.0f, 0.0f, float(Screen::width), float(Screen::height)}));
    Screen::Reset();
}

}  // namespace
