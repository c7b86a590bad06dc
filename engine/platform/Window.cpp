/*
 * Opens the game window on a real display, gives it an OpenGL ES 3 context and reports its size.
 * Open runs in a fixed order: video driver, GL attributes, window, context, version check. The
 * Window object exists from the moment video has started, so a failure at any later step is undone
 * by its destructor. Sizes are asked from SDL at each call, and UpdateScreen passes the pixel size
 * on to Screen.
 */
#include "engine/platform/Window.h"

#include "engine/core/Log.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <cstring>
#include <string_view>

namespace engine {
namespace {

// SDL falls back to these when no display answers (evdev reads input devices only); a game window on them would
// draw where nobody sees it, so they are used only when SDL_VIDEODRIVER names them.
bool IsStandInDriver(std::string_view name) { return name == "offscreen" || name == "dummy" || name == "evdev"; }

// Starts SDL's video with the first driver that has a display.
Status StartVideo() {
    // A driver named in the environment is the only one tried, with no fallback to others; an
    // empty value counts as not set.
    const char* forced = SDL_getenv("SDL_VIDEODRIVER");
    if (forced && *forced) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) return Status::Ok();
        return Status::Failure(fmt::format("cannot start the '{}' video driver: {}", forced, SDL_GetError()));
    }
    std::string tried;
    for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
        const char* name = SDL_GetVideoDriver(i);
        if (!name || IsStandInDriver(name)) continue;
        // The hint narrows the next start to this one driver, so that each failure can be recorded
        // under its own name.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, name);
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) return Status::Ok();
        // Collects "name: error" pairs joined by "; ", so the final message tells why each driver
        // was refused.
        tried += fmt::format("{}{}: {}", tried.empty() ? "" : "; ", name, SDL_GetError());
    }
    // Clears the hint, so that a later start of SDL's video is not tied to the last driver that
    // failed.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, nullptr);
    return Status::Failure(
        fmt::format("no display to open a window on ({})", tried.empty() ? "no video driver" : tried));
}

}  // namespace

Result<std::unique_ptr<Window>> Window::Open(const WindowDef& def) {
    // Checked before SDL is touched, so there is nothing to undo on this return.
    if (def.width < 1 || def.height < 1 || def.width > 16384 || def.height > 16384)
        return Status::Failure(fmt::format("window size {}x{} is out of range", def.width, def.height));
    if (Status started = StartVideo(); !started) return started;
    // From here on an early return destroys this object, which frees whatever has been created so
    // far and shuts the video subsystem down.
    std::unique_ptr<Window> window(new Window());
    window->m_videoDriver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";

    // SDL reads these attributes when it creates the window and the context; set later, they would
    // not affect either.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    // With high DPI allowed, the drawable area can be larger than the window: 1280x720 units on a
    // desktop scaled by 2 may give 2560x1440 pixels. Hence the separate pixelWidth and width.
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (def.resizable) flags |= SDL_WINDOW_RESIZABLE;
    window->m_window = SDL_CreateWindow(def.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, def.width,
                                        def.height, flags);
    if (!window->m_window) {
        return Status::Failure(fmt::format("cannot open a window on '{}': {}", window->m_videoDriver, SDL_GetError()));
    }
    window->m_context = SDL_GL_CreateContext(window->m_window);
    if (!window->m_context) {
        return Status::Failure(fmt::format("cannot create an OpenGL ES 3.0 context: {}", SDL_GetError()));
    }
    // The attributes are only a request, so the context actually received is checked. epoxy gives
    // the version as ten times major plus minor, so 30 means 3.0. This needs the context to be
    // current, which creating it has done.
    if (epoxy_is_desktop_gl() || epoxy_gl_version() < 30) {
        return Status::Failure(fmt::format("the GL context is not OpenGL ES 3 (version {})", epoxy_gl_version()));
    }
    // The frame clock paces frames itself; waiting for the display as well would halve the rate on a late frame.
    SDL_GL_SetSwapInterval(0);
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    // glGetString may return null, which must not reach std::string.
    window->m_glRenderer = renderer ? renderer : "";
    Log::Info("Window: {0}x{1} pixels on '{2}', {3}", window->pixelWidth(), window->pixelHeight(),
              window->m_videoDriver, window->m_glRenderer);
    return window;
}

// Tears down in the reverse order of Open: the context belongs to the window, and both need the
// video subsystem. The null checks cover a window that was only partly opened.
Window::~Window() {
    if (m_context) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(m_context));
    if (m_window) SDL_DestroyWindow(m_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

int Window::pixelWidth() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(m_window, &w, &h);
    // An empty drawable area counts as 1 pixel, so code that divides by the screen's size does not
    // divide by zero.
    return std::max(w, 1);
}

int Window::pixelHeight() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(m_window, &w, &h);
    return std::max(h, 1);
}

int Window::width() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(m_window, &w, &h);
    return std::max(w, 1);
}

int Window::height() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(m_window, &w, &h);
    return std::max(h, 1);
}

// Open does not call this, so the caller does it after opening and again whenever the window's
// size changes.
void Window::UpdateScreen() const { Screen::SetSize(pixelWidth(), pixelHeight()); }

void Window::Present() { SDL_GL_SwapWindow(m_window); }

}  // namespace engine
