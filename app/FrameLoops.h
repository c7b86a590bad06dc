#pragma once
// The two ways hero-arena drives frames once everything is set up: headless (the null renderer, the fixed frame
// time, as fast as the machine goes) and in a window (events pumped into the live input, frames paced to the
// target rate and run with their measured time, or with the fixed time for screenshots, recordings and replays).

#include <atomic>
#include <filesystem>
#include <optional>

namespace engine {
class Engine;
class GlRenderer;
class LiveInputSource;
class Window;
}  // namespace engine

namespace app {

/// Drives a run that decides for itself when it is over (the autopilot): asked before every frame whether to run
/// it, and told after it how long the frame's own work took on the wall clock.
class FrameDriver {
public:
    virtual ~FrameDriver() = default;
    /// False: stop before this frame.
    virtual bool BeforeFrame() = 0;
    virtual void AfterFrame(double wallSeconds) = 0;
};

struct LoopSettings {
    /// The scene loaded before the first frame.
    int firstScene = 0;
    /// Stop after this many frames.
    std::optional<int> frameBudget;
    /// Seconds each frame counts as when the time is fixed.
    float frameTime = 1.0f / 60.0f;
    /// Run every frame with frameTime rather than the time it took (headless runs always do).
    bool fixedFrameTime = true;
    /// Write frame `screenshotFrame` to this PNG file, then stop.
    std::optional<std::filesystem::path> screenshotFile;
    int screenshotFrame = 60;
    /// Print frame-time statistics once a second and at exit.
    bool stats = false;
    /// Set from a signal handler; the loop stops after the frame it is in.
    const std::atomic<bool>* stopRequested = nullptr;
    /// Not owned; nullptr: none.
    FrameDriver* driver = nullptr;
};

/// Loads the first scene and runs frames with the null renderer; returns the process exit code.
int RunHeadless(engine::Engine& engine, const LoopSettings& settings);

/// Loads the first scene and runs frames in `window`, drawn by `renderer`, with the window's events going to
/// `liveInput` (nullptr: dropped, as in a replay); returns the process exit code.
int RunInWindow(engine::Engine& engine, engine::Window& window, engine::GlRenderer& renderer,
                engine::LiveInputSource* liveInput, const LoopSettings& settings);

}  // namespace app
