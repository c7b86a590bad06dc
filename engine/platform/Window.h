#pragma once
// Window: the game's window with its OpenGL ES 3.0 context, made current on the thread that opened it. GL
// functions are reached through libepoxy. The screen (engine/core/Screen.h) is the window's drawable area in pixels.
//
//   Result<std::unique_ptr<Window>> opened = Window::Open({});
//   if (!opened) { std::fprintf(stderr, "%s\n", opened.Message().c_str()); return 2; }
//   (*opened)->UpdateScreen();   // after the Engine exists: it resets the screen to the default

#include "engine/core/Math.h"
#include "engine/core/Screen.h"
#include "engine/core/Status.h"

#include <memory>
#include <string>

struct SDL_Window;

namespace engine {

struct WindowDef {
    std::string title = "Hero Arena";
    /// Size in window units (pixels unless the desktop scales). [Limit: 1 to 16384]
    int width = Screen::kDefaultWidth;
    int height = Screen::kDefaultHeight;
    bool resizable = true;
};

class Window {
public:
    /// Opens a window with a current OpenGL ES 3.0 context. Fails (with the reason) when there is no display: SDL's
    /// offscreen driver is used only when SDL_VIDEODRIVER asks for it.
    static Result<std::unique_ptr<Window>> Open(const WindowDef& def);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// The drawable area in pixels.
    int pixelWidth() const;
    int pixelHeight() const;
    /// The window's size in window units (what SDL's mouse positions are given in).
    int width() const;
    int height() const;
    /// Writes the drawable size into Screen (size, and the safe area as the whole screen).
    void UpdateScreen() const;
    /// Shows the frame just drawn.
    void Present();
    /// The SDL video driver in use ("x11", "wayland", "offscreen" …).
    const std::string& videoDriver() const { return m_videoDriver; }
    /// The GL renderer string ("llvmpipe (LLVM 15.0.6, 256 bits)" …).
    const std::string& glRenderer() const { return m_glRenderer; }
    SDL_Window* handle() const { return m_window; }

private:
    Window() = default;

    SDL_Window* m_window = nullptr;
    void* m_context = nullptr;  // SDL_GLContext
    std::string m_videoDriver;
    std::string m_glRenderer;
};

}  // namespace engine
