#include "app/Runtime.h"

#include "app/FrameLoops.h"
#include "app/RunAudio.h"
#include "app/autopilot/Autopilot.h"
#include "app/autopilot/SceneView.h"
#include "content/Scenes.h"
#include "content/settings/SettingsLoader.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/haptics/Haptics.h"
#include "engine/input/Input.h"
#include "engine/input/InputRecorder.h"
#include "engine/input/InputSystem.h"
#include "engine/input/LiveInputSource.h"
#include "engine/input/ReplayInputSource.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/SdlHaptics.h"
#include "engine/platform/Window.h"
#include "engine/render/gl/GlRenderer.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/UISystem.h"
#include "utility/core/ClockRandom.h"

#include <algorithm>
#include <atomic>
#include <cctype>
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

uint64_t ClockSeed() { return static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()); }

// Bad input on the command line (a replay file, a record path): one line on stderr, exit code 2.
int Refuse(const std::string& message) {
    std::fprintf(stderr, "hero-arena: %s\n", message.c_str());
    return 2;
}

// The data folder (saves, logs), created when missing. Empty when it cannot be used.
std::optional<std::filesystem::path> PrepareDataFolder(const Options& options, std::string& problem) {
    engine::Result<std::filesystem::path> resolved = engine::DataFolder::Resolve(options.dataDir);
    if (!resolved) {
        problem = resolved.Message();
        return std::nullopt;
    }
    engine::Result<std::filesystem::path> ensured = engine::DataFolder::Ensure(*resolved);
    if (!ensured) {
        problem = ensured.Message();
        return std::nullopt;
    }
    return *ensured;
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

// The build index of the scene `--scene` names: its exact name, else the one name that matches it regardless of
// case ("showcase" for "Showcase"). -1 when none does.
int FindScene(const std::string& name) {
    engine::SceneRegistry scenes;
    content::RegisterScenes(scenes);
    if (int index = scenes.IndexOf(name); index >= 0) return index;
    auto lower = [](std::string text) {
        std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
        return text;
    };
    for (const char* known : content::kSceneNames)
        if (lower(known) == lower(name)) return scenes.IndexOf(known);
    return -1;
}

std::string SceneList() {
    std::string list;
    for (const char* known : content::kSceneNames) list += (list.empty() ? "" : ", ") + std::string(known);
    return list;
}

// The window and what draws into it, or nothing when a run cannot have one.
struct Display {
    std::unique_ptr<engine::Window> window;
    std::unique_ptr<engine::GlRenderer> renderer;
    std::string problem;
};

Display OpenDisplay(const Options& options) {
    Display display;
    engine::WindowDef def;
    if (options.window) {
        def.width = options.window->width;
        def.height = options.window->height;
    }
    engine::Result<std::unique_ptr<engine::Window>> opened = engine::Window::Open(def);
    if (!opened) {
        display.problem = opened.Message();
        return display;
    }
    engine::Result<std::unique_ptr<engine::GlRenderer>> renderer = engine::GlRenderer::Create({});
    if (!renderer) {
        display.problem = "cannot draw in the window: " + renderer.Message();
        return display;
    }
    display.renderer = std::move(*renderer);
    display.window = std::move(*opened);
    return display;
}

}  // namespace

int Run(const Options& options) {
    engine::Log::SetLevel(options.logLevel);
    std::signal(SIGINT, OnStopSignal);
    std::signal(SIGTERM, OnStopSignal);

    // The tuning values first: a bad settings file stops the run before anything opens (one line per problem).
    engine::Result<content::GameSettings> settings = content::LoadSettings(options.settingsFile);
    if (!settings) return Refuse(settings.Message());

    int firstScene = 0;
    if (options.scene) {
        firstScene = FindScene(*options.scene);
        if (firstScene < 0)
            return Refuse("--scene: no scene called '" + *options.scene + "' (the scenes are " + SceneList() + ")");
    }

    // Every option is checked before the window: a refusal is then the only line, never after one about the
    // display, and no window opens only to close again.
    //
    // Headless runs and screenshots are reproducible by default; a windowed run logs its seed so it can be replayed.
    std::optional<uint64_t> seed = options.seed;
    if (!seed && (options.headless || options.screenshotFile || options.autopilot.on)) seed = 0;
    float frameTime = options.frameTime;
    std::optional<int> frameBudget = options.frames;

    // Input: live events (pushed by the window), or a recording played back, optionally recorded to a file.
    engine::LiveInputSource liveInput;
    engine::ReplayInputSource replay;
    engine::InputRecorder recorder;
    engine::InputSystem input(&liveInput);
    if (options.replayFile) {
        if (engine::Status loaded = replay.Load(*options.replayFile); !loaded) return Refuse(loaded.Message());
        // A replay reproduces the recorded run: its seed and frame time, and (unless told) its length.
        if (options.seed && *options.seed != replay.header().seed)
            engine::Log::Warning("hero-arena: --seed {0} ignored; the replay was recorded with seed {1}", *options.seed,
                                 replay.header().seed);
        seed = replay.header().seed;
        frameTime = replay.header().frameTime;
        if (!frameBudget) frameBudget = replay.lastFrame();
        input.SetSource(&replay);
    }
    std::string folderProblem;
    std::optional<std::filesystem::path> dataFolder = PrepareDataFolder(options, folderProblem);
    if (!dataFolder && options.dataDir) return Refuse("--data-dir: " + folderProblem);
    // A chosen starting level needs a store of its own: it would overwrite a player's save otherwise.
    const autopilot::StartingProgress& start = options.autopilot.start;
    if (start.playerLevel && dataFolder && std::filesystem::exists(engine::DataFolder::PrefsFile(*dataFolder)))
        return Refuse("--player-level starts from a fresh store, but " +
                      engine::DataFolder::PrefsFile(*dataFolder).string() +
                      " exists already; give --data-dir an empty or new folder");
    if (options.recordFile) {
        if (!seed) seed = ClockSeed();  // a windowed run's, written before the window opens
        if (engine::Status opened = recorder.Open(*options.recordFile, {*seed, frameTime}); !opened)
            return Refuse(opened.Message());
        input.SetRecorder(&recorder);
    }

    // Sound to a file is an option like the others, checked (the file created) before the window.
    std::unique_ptr<RunAudio> audio;
    if (options.audioOutFile) {
        engine::Result<std::unique_ptr<RunAudio>> toFile = RunAudio::ToFile(*options.audioOutFile);
        if (!toFile) return Refuse("--audio-out: " + toFile.Message());
        audio = std::move(*toFile);
    }

    // A window unless told otherwise. Without a display a plain run goes on headless; a screenshot cannot.
    Display display;
    if (!options.headless) {
        display = OpenDisplay(options);
        if (!display.window) {
            if (options.screenshotFile) return Refuse("--screenshot needs a display: " + display.problem);
            engine::Log::Warning("hero-arena: {0}; running headless", display.problem);
        }
    }
    const bool headless = !display.window;
    engine::Application::isHeadless = headless;
    if (!seed) seed = headless ? 0 : ClockSeed();
    // A run that must repeat: headless, a screenshot, recorded, replayed or played by the autopilot.
    const bool repeatable =
        headless || options.screenshotFile || options.recordFile || options.replayFile || options.autopilot.on;

    if (!dataFolder) {
        engine::Log::Warning("hero-arena: no data folder ({0})", folderProblem);
    } else {
        engine::Application::persistentDataPath = dataFolder->string();
        if (!engine::Log::OpenFile(*dataFolder))
            engine::Log::Warning("hero-arena: cannot write the log file in {0}", dataFolder->string());
    }
    std::unique_ptr<engine::KeyValueStore> store = OpenStore(dataFolder);
    engine::Prefs::Use(store.get());
    autopilot::ApplyStartingProgress(start);

    engine::Log::Info("hero-arena {0}: seed {1}", engine::Application::version(), *seed);
    engine::Random::InitState(*seed);
    // The utility library's per-call generators follow the clock in play, but a run that must repeat
    // (headless, a screenshot, recorded or replayed) draws them from the seed too.
    if (repeatable) PlovanLibrary::Core::ClockRandom::SetSeed(*seed);

    // Rumble where a device offers it; the log backend otherwise.
    std::unique_ptr<engine::SdlHaptics> rumble = headless ? nullptr : engine::SdlHaptics::OpenFirstDevice();
    if (rumble) engine::Haptics::Use(rumble.get());
    // A windowed run plays through the audio device (none: one line, and the run goes on silent); headless none.
    if (!audio && !headless) audio = RunAudio::ToDevice();

    engine::Engine engine;
    engine::PhysicsWorld physics;
    engine::AnimationSystem animation;
    // The interface samples input first, then hit-tests the frame's presses before any game code runs.
    engine::UISystem ui(&input);
    engine.SetPhysics(&physics);
    engine.SetAnimation(&animation);
    engine.SetInput(&ui);
    engine::Input::Use(&input);
    content::RegisterScenes(engine.scenes(), *settings);

    // The autopilot is the input: its hands make the frame's events, as a finger and a keyboard would.
    std::unique_ptr<autopilot::Autopilot> pilot;
    if (options.autopilot.on) {
        autopilot::AutopilotSettings runs;
        runs.runs = options.autopilot.runs;
        runs.seed = *seed;
        runs.frameTime = frameTime;
        runs.reportFile = options.autopilot.reportFile;
        runs.gameScene = content::kGameScene;
        if (start.holdLevel) runs.beforeNextRun = [&start] { autopilot::ApplyStartingProgress(start); };
        pilot = std::make_unique<autopilot::Autopilot>(runs, std::make_unique<autopilot::SceneView>());
        input.SetSource(&pilot->hands());
    }

    LoopSettings loop;
    loop.firstScene = firstScene;
    loop.frameBudget = frameBudget;
    loop.frameTime = frameTime;
    // A run that must repeat counts every frame as the fixed frame time, in a window too.
    loop.fixedFrameTime = repeatable;
    loop.screenshotFile = options.screenshotFile;
    loop.screenshotFrame = options.screenshotFrame;
    loop.stats = options.stats;
    loop.stopRequested = &g_stopRequested;
    loop.driver = pilot.get();
    auto runFrames = [&] {
        return headless ? RunHeadless(engine, loop)
                        : RunInWindow(engine, *display.window, *display.renderer,
                                      options.replayFile ? nullptr : &liveInput, loop);
    };
    int exitCode = pilot ? pilot->Play(runFrames) : runFrames();
    if (pilot) {
        const std::optional<std::string> stopped =
            g_stopRequested ? std::optional<std::string>("stopped by a signal") : std::nullopt;
        exitCode = std::max(exitCode, pilot->Finish(stopped));
    }
    if (audio) {
        if (engine::Status written = audio->Finish(); !written) {
            engine::Log::Error("hero-arena: {0}", written.Message());
            exitCode = std::max(exitCode, 1);
        }
    }
    if (engine::Status closed = recorder.Close(); !closed) {
        engine::Log::Error("hero-arena: {0}", closed.Message());
        exitCode = std::max(exitCode, 1);
    }
    if (!store->Save()) exitCode = std::max(exitCode, 1);  // a clean exit flushes; a failed flush is not a success
    engine::Log::CloseFile();
    return exitCode;
}

}  // namespace app
