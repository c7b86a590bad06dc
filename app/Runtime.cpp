#include "app/Runtime.h"

#include "content/Scenes.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/null/NullRenderer.h"

#include <atomic>
#include <chrono>
#include <csignal>

namespace app {
namespace {

std::atomic<bool> g_stopRequested{false};

extern "C" void OnStopSignal(int) { g_stopRequested = true; }

uint64_t ClockSeed() {
    return static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

}  // namespace

int Run(const Options& options) {
    engine::Log::SetLevel(options.logLevel);
    std::signal(SIGINT, OnStopSignal);
    std::signal(SIGTERM, OnStopSignal);

    bool headless = options.headless;
    if (!headless) {
        engine::Log::Info("hero-arena: this build has no window yet; running headless");
        headless = true;
    }
    engine::Application::isHeadless = headless;

    // Headless runs are reproducible by default; a windowed run logs its seed so it can be replayed.
    const uint64_t seed = options.seed.value_or(headless ? 0 : ClockSeed());
    engine::Random::InitState(seed);

    engine::Engine engine;
    engine::NullRenderer renderer;
    engine.SetRenderer(&renderer);
    content::RegisterScenes(engine.scenes());
    engine.scenes().LoadNow(engine.scene(), 0);

    const float frameTime = options.frameTime;
    int frames = 0;
    while (!engine.quitRequested() && !g_stopRequested && (!options.frames || frames < *options.frames)) {
        engine.RunFrame(frameTime);
        ++frames;
    }
    if (g_stopRequested) engine::Log::Info("hero-arena: stopped by a signal after {0} frames", frames);
    return 0;
}

}  // namespace app
