// The run loop against a stand-in game: runs end when the view shows a win or a loss, or at the time limit;
// each run gets its line and its record (frames, game time, stored level and experience, life lost, coins paid)
// once its result panel shows, the panel's button (a tap, which the stand-in game answers by loading the scene
// again) leads to the next run, a timeout loads the scene itself, and the report is rewritten after every run. A
// finished run whose panel never leads on stops the runs with the reason; a report that cannot be written stops
// them, names the file and gives exit code 1; runs cut short (a signal, a failing game) are said to be missing,
// with the reason.
#include "app/autopilot/Autopilot.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/Prefs.h"
#include "tests/app/autopilot/FakeView.h"
#include "tests/support/Harness.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <stdexcept>

namespace {

using namespace app::autopilot;
using engine::GameObject;

// The stand-in game: counts its frames; the view reads the count and the script says what it shows. Once its run
// is over, a tap is its result panel's button: the scene is loaded again.
struct FakeGame : engine::Component {
    int frames = 0;
    bool over = false;
    void Update() override {
        ++frames;
        if (over && engine::Input::GetMouseButtonDown(0)) engine::SceneManager::LoadScene("Game");
    }
};

struct ScriptedView : test::FakeView {
    /// What the screen shows in run `run` after `frames` frames of it.
    std::function<void(ScriptedView&, int run, int frames)> script;
    int* builds = nullptr;

    /// Whether a run that is over shows its panel's button.
    bool panelButton = true;

    void Refresh() {
        GameObject* game = GameObject::Find("FakeGame");
        if (!game || !script) return;
        FakeGame& fake = *game->GetComponent<FakeGame>();
        script(*this, *builds - 1, fake.frames);
        fake.over = state != RunState::Playing;
        if (fake.over && panelButton) button = engine::Vector2(270.0f, 200.0f);
        else button.reset();
    }
    RunState State() const override {
        const_cast<ScriptedView*>(this)->Refresh();
        return state;
    }
    std::optional<engine::Vector2> ButtonToPress() const override {
        const_cast<ScriptedView*>(this)->Refresh();
        return button;
    }
    uint64_t SceneToken() const override { return uint64_t(*builds); }
};

struct RunLoop : ::testing::Test {
    test::Harness harness;
    engine::InputSystem input;
    std::unique_ptr<engine::KeyValueStore> store = engine::KeyValueStore::OpenInMemory();
    int builds = 0;
    std::FILE* lines = std::tmpfile();
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("hero-arena-autopilot-" + std::to_string(getpid()));

    RunLoop() {
        harness.engine.SetInput(&input);
        engine::Input::Use(&input);
        engine::Prefs::Use(store.get());
        harness.engine.scenes().Register("Game", [this](engine::Scene&) {
            ++builds;
            GameObject::Create("FakeGame").AddComponent<FakeGame>();
        });
        std::filesystem::create_directories(folder);
    }
    ~RunLoop() override {
        engine::Input::Use(nullptr);
        engine::Prefs::Use(nullptr);
        std::fclose(lines);
        std::filesystem::remove_all(folder);
    }

    AutopilotSettings Settings(int runs) {
        AutopilotSettings settings;
        settings.runs = runs;
        settings.seed = 7;
        settings.timeoutSeconds = 2.0f;
        settings.out = lines;
        return settings;
    }

    /// Plays as FrameLoops does: asks before each frame, tells after it. Returns the frames run.
    int Play(Autopilot& autopilot, int mostFrames = 10000) {
        input.SetSource(&autopilot.hands());
        harness.engine.scenes().LoadNow(harness.scene(), 0);
        int frames = 0;
        while (frames < mostFrames && autopilot.BeforeFrame()) {
            harness.Step(1);
            autopilot.AfterFrame(0.001);
            ++frames;
        }
        return frames;
    }

    std::string Printed() {
        std::rewind(lines);
        std::string text;
        char buffer[512];
        while (std::fgets(buffer, sizeof buffer, lines)) text += buffer;
        return text;
    }
};

TEST_F(RunLoop, EndsEachRunOnItsResultOrTheTimeLimitAndLoadsTheSceneAgainBetweenRuns) {
    auto view = std::make_unique<ScriptedView>();
    view->builds = &builds;
    view->script = [](ScriptedView& v, int run, int frames) {
        v.state = RunState::Playing;
        v.facts = {};
        v.life = 100.0f;
        if (run == 0) {
            // Pays for an upgrade, is hit twice, refilled, hit again, then wins: the experience is stored at the
            // win.
            if (frames == 2) engine::Prefs::SetInt("PLAYER_COINS", 500);
            if (frames == 3) engine::Prefs::SetInt("PLAYER_COINS", 200);
            v.life = frames < 5 ? 100.0f : frames < 10 ? 60.0f : frames < 15 ? 100.0f : 90.0f;
            v.facts.arenas = 1;
            v.facts.arenaTypes = {"circle"};
            if (frames >= 30) {
                engine::Prefs::SetInt("PLAYER_XP", 100);
                v.state = RunState::Won;
            }
        }
        if (run == 1 && frames >= 10) v.state = RunState::Lost;
    };
    Autopilot autopilot(Settings(3), std::move(view));
    Play(autopilot);
    ASSERT_TRUE(autopilot.done());
    EXPECT_EQ(builds, 3) << "the first load, then the win's and the loss's buttons";

    const Report& report = autopilot.report();
    ASSERT_EQ(report.runs.size(), 3u);
    struct Expected {
        RunResult result;
        int frames;
        double damage;
        int xp;
    };
    const Expected expected[] = {
        {RunResult::Win, 30, 50.0, 100}, {RunResult::Lose, 10, 0.0, 100}, {RunResult::Timeout, 120, 0.0, 100}};
    for (int i = 0; i < 3; ++i) {
        const RunRecord& run = report.runs[i];
        EXPECT_EQ(run.index, i);
        EXPECT_EQ(run.result, expected[i].result) << i;
        EXPECT_EQ(run.frames, expected[i].frames) << i;
        EXPECT_NEAR(run.simSeconds, expected[i].frames / 60.0, 1e-4) << i;
        EXPECT_DOUBLE_EQ(run.damageTaken, expected[i].damage) << i;
        EXPECT_EQ(run.xpAfter, expected[i].xp) << i;
        EXPECT_EQ(run.playerLevel, 1) << i;
    }
    EXPECT_EQ(report.runs[0].facts.arenaTypes, std::vector<std::string>{"circle"});
    EXPECT_EQ(report.runs[0].coinsSpent, 300);
    EXPECT_EQ(report.runs[0].coins, 500) << "gained, whatever was paid";
    EXPECT_EQ(report.runs[1].coinsSpent, 0);
    EXPECT_EQ(report.seed, 7u);
    EXPECT_EQ(Printed(),
              "run 0: win after 0.5 s (30 frames), 1 arena (circle), level 1 -> 1, xp 100\n"
              "run 1: lose after 0.2 s (10 frames), 0 arenas, level 1 -> 1, xp 100\n"
              "run 2: timeout after 2.0 s (120 frames), 0 arenas, level 1 -> 1, xp 100\n");
    EXPECT_EQ(autopilot.Finish(), 0);
    EXPECT_FALSE(autopilot.report().error);
    EXPECT_NEAR(autopilot.report().frameCost.mean, 1000.0, 1e-6) << "a millisecond a frame, in microseconds";
}

TEST_F(RunLoop, AFinishedRunWhosePanelShowsNoButtonStopsTheRunsAndSaysSo) {
    auto view = std::make_unique<ScriptedView>();
    view->builds = &builds;
    view->panelButton = false;
    view->script = [](ScriptedView& v, int, int frames) {
        v.state = frames >= 10 ? RunState::Lost : RunState::Playing;
    };
    AutopilotSettings settings = Settings(3);
    settings.panelSeconds = 1.0f;
    Autopilot autopilot(settings, std::move(view));
    Play(autopilot);
    EXPECT_TRUE(autopilot.done());
    ASSERT_EQ(autopilot.report().runs.size(), 1u) << "the run is written, then the runs stop";
    EXPECT_EQ(autopilot.report().runs[0].result, RunResult::Lose);
    EXPECT_EQ(autopilot.report().error, "run 0 ended and no result panel showed a button");
    EXPECT_EQ(builds, 1);
    EXPECT_EQ(autopilot.Finish(), 1);
}

TEST_F(RunLoop, RewritesTheReportAfterEveryRunAndSaysWhichRunsAreMissingWhenStopped) {
    AutopilotSettings settings = Settings(5);
    settings.reportFile = folder / "r.json";
    Autopilot autopilot(settings, std::make_unique<test::FakeView>());  // never ends: every run times out
    Play(autopilot, 121 + 121 + 50);                                    // two runs and a part of the third
    ASSERT_TRUE(std::filesystem::exists(*settings.reportFile));
    std::ifstream written(*settings.reportFile);
    EXPECT_EQ(nlohmann::ordered_json::parse(written)["runs"].size(), 2u);

    EXPECT_EQ(autopilot.Finish("stopped by a signal"), 0);
    std::ifstream final(*settings.reportFile);
    const nlohmann::ordered_json json = nlohmann::ordered_json::parse(final);
    EXPECT_EQ(json["runs"].size(), 2u);
    EXPECT_EQ(json["error"], "stopped by a signal during run 2");
    EXPECT_EQ(json["seed"], 7);
}

TEST_F(RunLoop, AGameThatFailsMidRunStillGetsItsReportWithTheReason) {
    AutopilotSettings settings = Settings(3);
    settings.reportFile = folder / "r.json";
    Autopilot autopilot(settings, std::make_unique<test::FakeView>());
    const int code = autopilot.Play([&] {
        Play(autopilot, 121 + 30);  // one run and a part of the next
        throw std::runtime_error("a builder broke");
        return 0;
    });
    EXPECT_EQ(code, 1);
    EXPECT_EQ(autopilot.Finish(), 0);
    std::ifstream written(*settings.reportFile);
    const nlohmann::ordered_json json = nlohmann::ordered_json::parse(written);
    EXPECT_EQ(json["runs"].size(), 1u);
    EXPECT_EQ(json["error"], "the game failed: a builder broke during run 1");
    EXPECT_TRUE(harness.log.Contains(engine::LogLevel::Error, "hero-arena: the game failed: a builder broke"));
}

TEST_F(RunLoop, AReportThatCannotBeWrittenStopsTheRunsNamesTheFileAndGivesExitCodeOne) {
    AutopilotSettings settings = Settings(3);
    settings.reportFile = folder / "absent" / "r.json";
    Autopilot autopilot(settings, std::make_unique<test::FakeView>());
    Play(autopilot);
    EXPECT_TRUE(autopilot.done());
    EXPECT_EQ(autopilot.report().runs.size(), 1u) << "no point playing runs nobody will see";
    EXPECT_EQ(autopilot.Finish(), 1);
    const std::vector<std::string> errors = harness.log.messages(engine::LogLevel::Error);
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors.back().find(settings.reportFile->string()), std::string::npos) << errors.back();
}

}  // namespace
