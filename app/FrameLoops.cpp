#include "app/FrameLoops.h"

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/EventPump.h"
#include "engine/platform/FrameClock.h"
#include "engine/platform/FrameStats.h"
#include "engine/platform/Png.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/gl/GlRenderer.h"
#include "engine/render/null/NullRenderer.h"

#include <fmt/format.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace app {
namespace {

// Frames a second drawn while the window is in the background and the game paused.
constexpr int kBackgroundFrameRate = 10;

// `--stats`: one line a second of wall time for the second just gone, and one at exit for the whole run.
class StatsPrinter {
public:
    explicit StatsPrinter(bool on) : m_bOn(on), m_second(128), m_run(4096) {}

    /// What the renderer drew, added to each line (empty headless).
    std::string drawn;

    void Add(double frameSeconds) {
        if (!m_bOn) return;
        m_second.Add(frameSeconds);
        m_run.Add(frameSeconds);
        const Clock::time_point now = Clock::now();
        const double elapsed = std::chrono::duration<double>(now - m_secondStart).count();
        if (elapsed >= 1.0) {
            Print("stats", m_second.Summarize(elapsed), drawn);
            m_second.Reset();
            m_secondStart = now;
        }
    }

    void Finish() {
        if (!m_bOn) return;
        Print("stats (whole run)", m_run.Summarize(std::chrono::duration<double>(Clock::now() - m_runStart).count()),
              drawn);
    }

private:
    using Clock = std::chrono::steady_clock;
    static void Print(const char* what, const engine::FrameSummary& summary, const std::string& drawn) {
        std::printf("%s: %s%s\n", what, engine::Describe(summary).c_str(), drawn.c_str());
        std::fflush(stdout);
    }

    bool m_bOn;
    engine::FrameStats m_second;
    engine::FrameStats m_run;
    Clock::time_point m_runStart = Clock::now();
    Clock::time_point m_secondStart = m_runStart;
};

// Where the hero and the mobs stand in a screenshot, in pixels from its bottom-left corner: their feet and a
// point two units above them. Logged with the picture, so a check of it (or a person) knows where to look.
void LogWhereCharactersStand(const engine::Scene& scene, int frame) {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    for (const std::unique_ptr<engine::GameObject>& object : scene.objects()) {
        if (!object->activeInHierarchy() || !(object->CompareTag("Player") || object->CompareTag("Mob"))) continue;
        const engine::Vector3 feet = object->transform().position();
        const engine::Vector3 low = camera->WorldToScreenPoint(feet);
        const engine::Vector3 high = camera->WorldToScreenPoint(feet + engine::Vector3(0.0f, 2.0f, 0.0f));
        engine::Log::Info("hero-arena: frame {0}: {1} \"{2}\" stands at {3} {4} to {5} {6}", frame, object->tag,
                          object->name, int(low.x), int(low.y), int(high.x), int(high.y));
    }
}

bool ShouldRun(engine::Engine& engine, const LoopSettings& settings, int frames) {
    if (engine.quitRequested()) return false;
    if (settings.stopRequested && *settings.stopRequested) return false;
    if (settings.frameBudget && frames >= *settings.frameBudget) return false;
    return !settings.driver || settings.driver->BeforeFrame();
}

void ReportStop(const LoopSettings& settings, int frames) {
    if (settings.stopRequested && *settings.stopRequested)
        engine::Log::Info("hero-arena: stopped by a signal after {0} frames", frames);
}

}  // namespace

int RunHeadless(engine::Engine& engine, const LoopSettings& settings) {
    engine::NullRenderer renderer;
    engine.SetRenderer(&renderer);
    engine.scenes().LoadNow(engine.scene(), settings.firstScene);
    StatsPrinter stats(settings.stats);
    int frames = 0;
    while (ShouldRun(engine, settings, frames)) {
        if (!settings.stats && !settings.driver) {
            engine.RunFrame(settings.frameTime);
            ++frames;
            continue;
        }
        // The wall clock is read for the statistics only; game time stays the fixed frame time.
        const auto start = std::chrono::steady_clock::now();
        engine.RunFrame(settings.frameTime);
        ++frames;
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        stats.Add(seconds);
        if (settings.driver) settings.driver->AfterFrame(seconds);
    }
    ReportStop(settings, frames);
    stats.Finish();
    engine.SetRenderer(nullptr);
    return 0;
}

int RunInWindow(engine::Engine& engine, engine::Window& window, engine::GlRenderer& renderer,
                engine::LiveInputSource* liveInput, const LoopSettings& settings) {
    engine.SetRenderer(&renderer);
    window.UpdateScreen();  // the Engine starts from the default screen; the window's is the one that counts
    engine::EventPump pump(liveInput, &window);
    engine.scenes().LoadNow(engine.scene(), settings.firstScene);

    // A screenshot is made as fast as frames can be drawn; anything a person watches is paced.
    const bool paced = !settings.screenshotFile;
    engine::FrameClock clock(paced ? engine::Application::targetFrameRate : 0);
    // A frame is shown when the next one starts drawing: its update then runs while the GL driver is still
    // drawing this one (a software renderer does so on its own threads), and the two cores share the work.
    bool pending = false;
    renderer.SetBeforeDraw([&] {
        if (pending) window.Present();
        pending = false;
    });
    StatsPrinter stats(settings.stats);
    std::vector<uint8_t> pixels;
    int exitCode = 0;
    bool shot = false;
    int frames = 0;
    while (ShouldRun(engine, settings, frames)) {
        pump.Poll();  // this frame's taps and keys, and resizes, before the frame samples them
        if (pump.quitRequested()) break;
        // A person's game pauses while its window is in the background: frames go on, slowly and without time
        // passing, so the window still shows the game. The autopilot plays on.
        const bool paused = paced && !settings.driver && !pump.focused();
        const int rate = paused ? kBackgroundFrameRate : engine::Application::targetFrameRate;
        if (paced && clock.targetFrameRate() != rate) clock.SetTargetFrameRate(rate);  // the game may change it too
        const float measured = clock.BeginFrame();
        engine.RunFrame(paused ? 0.0f : settings.fixedFrameTime ? settings.frameTime : measured);
        ++frames;
        if (settings.screenshotFile && frames == settings.screenshotFrame) {
            int width = 0, height = 0;
            renderer.ReadScreen(pixels, width, height);
            if (engine::Status written = engine::WritePng(*settings.screenshotFile, width, height, pixels); !written) {
                engine::Log::Error("hero-arena: {0}", written.Message());
                exitCode = 1;
            } else {
                engine::Log::Info("hero-arena: frame {0} written to {1}", frames, settings.screenshotFile->string());
                LogWhereCharactersStand(engine.scene(), frames);
            }
            shot = true;
        }
        pending = true;
        if (settings.stats) {
            const engine::gl::FrameCounters& c = renderer.counters();
            stats.drawn = fmt::format("; last frame: {} draw calls, {} meshes, {} particles, {} shadows, {} widgets",
                                      c.drawCalls, c.meshes, c.particles, c.shadows, c.graphics);
        }
        stats.Add(clock.Elapsed());  // the frame's own work: its update, its drawing and handing it over
        if (settings.driver) settings.driver->AfterFrame(clock.Elapsed());
        if (shot) break;
        if (paced) clock.WaitForNextFrame();
    }
    if (pending) window.Present();
    renderer.SetBeforeDraw(nullptr);
    if (settings.screenshotFile && !shot) {
        engine::Log::Error("hero-arena: the run ended after {0} frames, before frame {1} of --screenshot", frames,
                           settings.screenshotFrame);
        exitCode = 1;
    }
    ReportStop(settings, frames);
    stats.Finish();
    engine.SetRenderer(nullptr);
    return exitCode;
}

}  // namespace app
