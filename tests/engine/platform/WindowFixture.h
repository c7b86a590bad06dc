#pragma once
// A window on SDL's offscreen driver (EGL, no display needed) for tests that draw; they skip when the machine
// cannot make one. The environment is put back as it was afterwards.

#include "engine/platform/Window.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

namespace test {

/// Sets (or, with nullopt, removes) an environment variable for the life of the object.
class ScopedEnv {
public:
    ScopedEnv(const char* name, std::optional<std::string> value) : m_name(name) {
        if (const char* old = std::getenv(name)) m_old = old;
        if (value) setenv(name, value->c_str(), 1);
        else unsetenv(name);
    }
    ~ScopedEnv() {
        if (m_old) setenv(m_name, m_old->c_str(), 1);
        else unsetenv(m_name);
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    const char* m_name;
    std::optional<std::string> m_old;
};

struct OffscreenWindow : ::testing::Test {
    ScopedEnv driver{"SDL_VIDEODRIVER", "offscreen"};
    std::unique_ptr<engine::Window> window;

    void OpenWindow(int width, int height) {
        engine::Result<std::unique_ptr<engine::Window>> opened = engine::Window::Open({"test", width, height, false});
        if (!opened) GTEST_SKIP() << "no offscreen GL ES 3 window on this machine: " << opened.Message();
        window = std::move(*opened);
    }
};

}  // namespace test
