#pragma once
// Runs the real hero-arena binary with extra environment settings and collects its output and exit code. Its
// default data folder lies in the temporary folder, never the user's own, and is removed after the run.

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace test {

struct Outcome {
    int exitCode;
    std::string output;  // stdout and stderr together
};

/// A folder of this test process's own (tests run side by side, each in its own process): `name` and the pid.
inline std::filesystem::path OwnTempFolder(const std::string& name) {
    return std::filesystem::temp_directory_path() / (name + "-" + std::to_string(getpid()));
}

/// `environment` goes to env(1) as it stands: removals first ("-u DISPLAY DISPLAY2=:5 LIBGL_ALWAYS_SOFTWARE=1").
inline Outcome RunHeroArena(const std::string& arguments, const std::string& environment = "") {
    const std::filesystem::path xdg = OwnTempFolder("hero-arena-window-xdg");
    const std::string command = "env " + environment + " XDG_DATA_HOME=" + xdg.string() + " " +
                                std::string(HERO_ARENA_BINARY) + " " + arguments + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return {-1, "popen failed"};
    std::string output;
    std::array<char, 4096> buffer{};
    while (size_t n = fread(buffer.data(), 1, buffer.size(), pipe)) output.append(buffer.data(), n);
    const int status = pclose(pipe);
    std::error_code ignored;
    std::filesystem::remove_all(xdg, ignored);  // a run's default data folder is its own and goes with it
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

/// No display of any kind for the program started.
inline constexpr const char* kNoDisplay = "-u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER";

}  // namespace test
