#include "app/Runtime.h"

#include "content/Scenes.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputRecorder.h"
#include "engine/input/InputSystem.h"
#include "engine/input/LiveInputSource.h"
#include "engine/input/ReplayInputSource.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/null/NullRenderer.h"
#include "engine/ui/UISystem.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/Prefs.h"
#include "utility/core/ClockRandom.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace app {
namespace {

std::atomic<bool> g_stopRequested{false};

extern "C" void OnStopSignal(int) { g_stopRequested = true; }

uint64_t ClockSeed() {
    return static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

// Bad input on the command line (a replay file, a record path): one line on stderr, exit code 2.
int Refuse(const std::string& message) {
    std::fprintf(stderr, "hero-arena: %s\n", message.c_str());
    return 2;
}

// The data folder (saves, logs), created when missing. Empty when it cannot be used.
std::optional<std::filesystem::path> PrepareDataFolder(const Options& options, std::string& problem) {
    engine::DataFolderResult resolved = engine::DataFolder::Resolve(options.dataDir);
    if (!resolved) {
        problem = resolved.message;
        return std::nullopt;
    }
    engine::DataFolderResult ensured = engine::DataFolder::Ensure(resolved.path);
    if (!ensured) {
        problem = ensured.message;
        return std::nullopt;
    }
    return ensured.path;
}

// The saved progress. A damaged file has been moved aside by Open (and logged); a file that cannot be opened at
// all is left untouched and the run keeps its progress in memory only.
std::unique_ptr<engine::KeyValueStore> OpenStore(const std::optional<std::filesystem::path>& folder) {
    if (folder) {
        engine::OpenResult opened = engine::KeyValueStore::Open(engine::DataFolder::PrefsFile(*folder));
        if (opened.store) return std::move(opened.store);
        engine::Log::Error("{0}", opened.message);
    }
    engine::Log::Warning("hero-arena: progress of this run is kept in memory only and will not be saved");
    return engine::KeyValueStore::OpenInMemory();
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
    uint64_t seed = options.seed.value_or(headless ? 0 : ClockSeed());
    float frameTime = options.frameTime;
    std::optional<int> frameBudget = options.frames;

    // Input: live events (pushed by the window), or a recording played back, optionally recorded to a file.
    engine::LiveInputSource liveInput;
    engine::ReplayInputSource replay;
    engine::InputRecorder recorder;
    engine::InputSystem input(&liveInput);
    if (options.replayFile) {
        if (engine::InputFileResult loaded = replay.Load(*options.replayFile); !loaded) return Refuse(loaded.message);
        // A replay reproduces the recorded run: its seed and frame time, and (unless told) its length.
        if (options.seed && *options.seed != replay.header().seed)
            engine::Log::Warning("hero-arena: --seed {0} ignored; the replay was recorded with seed {1}", *options.seed,
                                 replay.header().seed);
        seed = replay.header().seed;
        frameTime = replay.header().frameTime;
        if (!frameBudget) frameBudget = replay.lastFrame();
        input.SetSource(&replay);
    }
    if (options.recordFile) {
        if (engine::InputFileResult opened = recorder.Open(*options.recordFile, {seed, frameTime}); !opened)
            return Refuse(opened.message);
        input.SetRecorder(&recorder);
    }
    std::string folderProblem;
    std::optional<std::filesystem::path> dataFolder = PrepareDataFolder(options, folderProblem);
    if (!dataFolder) {
        if (options.dataDir) return Refuse("--data-dir: " + folderProblem);
        engine::Log::Warning("hero-arena: no data folder ({0})", folderProblem);
    } else {
        engine::Application::persistentDataPath = dataFolder->string();
        if (!engine::Log::OpenFile(*dataFolder))
            engine::Log::Warning("hero-arena: cannot write the log file in {0}", dataFolder->string());
    }
    std::unique_ptr<engine::KeyValueStore> store = OpenStore(dataFolder);
    engine::Prefs::Use(store.get());

    engine::Log::Info("hero-arena {0}: seed {1}", engine::Application::version(), seed);
    engine::Random::InitState(seed);
    // The utility library's per-call generators follow the clock in play, but a run that must repeat
    // (headless, recorded or replayed) draws them from the seed too.
    if (headless || options.recordFile || options.replayFile) PlovanLibrary::Core::ClockRandom::SetSeed(seed);

    engine::Engine engine;
    engine::NullRenderer renderer;
    engine::PhysicsWorld physics;
    engine::AnimationSystem animation;
    // The interface samples input first, then hit-tests the frame's presses before any game code runs.
    engine::UISystem ui(&input);
    engine.SetRenderer(&renderer);
    engine.SetPhysics(&physics);
    engine.SetAnimation(&animation);
    engine.SetInput(&ui);
    engine::Input::Use(&input);
    content::RegisterScenes(engine.scenes());
    engine.scenes().LoadNow(engine.scene(), 0);

    int frames = 0;
    while (!engine.quitRequested() && !g_stopRequested && (!frameBudget || frames < *frameBudget)) {
        engine.RunFrame(frameTime);
        ++frames;
    }
    if (g_stopRequested) engine::Log::Info("hero-arena: stopped by a signal after {0} frames", frames);
    int exitCode = 0;
    if (engine::InputFileResult closed = recorder.Close(); !closed) {
        engine::Log::Error("hero-arena: {0}", closed.message);
        exitCode = 1;
    }
    if (!store->Save()) exitCode = 1;  // a clean exit flushes; a failed flush is not a success
    engine::Log::CloseFile();
    return exitCode;
}

}  // namespace app
