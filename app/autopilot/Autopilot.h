#pragma once
// Autopilot: plays N runs of the game one after another, as a person would, and keeps the report. Before every
// frame it reads the game through its view, lets the pilot decide and the hands make the frame's input events;
// after every frame it notes the frame's wall-clock cost. A run starts in the lab and ends when the view shows it
// won or lost, or after the time limit of game time. Once the result panel shows, one line is printed and the
// report is rewritten; the pilot then presses the panel's button, which loads the scene "Game" again, and the next
// run begins in its lab. After a timeout no panel shows: the autopilot loads the scene itself.
//
//   Autopilot autopilot(settings, std::make_unique<SceneView>());
//   input.SetSource(&autopilot.hands());
//   loop.driver = &autopilot;                // FrameLoops asks it before and tells it after every frame
//   int exitCode = RunHeadless(engine, loop);
//   exitCode = std::max(exitCode, autopilot.Finish(stopped));

#include "app/FrameLoops.h"
#include "app/autopilot/GameView.h"
#include "app/autopilot/Hands.h"
#include "app/autopilot/Pilot.h"
#include "app/autopilot/Report.h"
#include "engine/platform/FrameStats.h"

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace engine {
class KeyValueStore;
}

namespace app::autopilot {

struct AutopilotSettings {
    /// [Limit: >= 1]
    int runs = 1;
    /// Written into the report; the caller seeds the generators.
    uint64_t seed = 0;
    /// Game seconds each frame counts as.
    float frameTime = 1.0f / 60.0f;
    /// A run still going after this many game seconds ends as a timeout.
    float timeoutSeconds = 15.0f * 60.0f;
    /// Game seconds a finished run may take to show its result panel, and the panel's button to bring the next
    /// run; past them the runs stop with an error in the report (a game that leaves the player stuck).
    float panelSeconds = 60.0f;
    /// Rewritten after every run and at the end; none when empty.
    std::optional<std::filesystem::path> reportFile;
    /// Loaded again between runs.
    std::string gameScene = "Game";
    /// Where the line of each run goes.
    std::FILE* out = stdout;
    /// Called after a run's end, before the scene is loaded again for the next run; none when empty.
    std::function<void()> beforeNextRun;
    PilotSettings pilot;
};

class Autopilot final : public FrameDriver {
public:
    Autopilot(AutopilotSettings settings, std::unique_ptr<GameView> view);

    /// The input system's source while the autopilot plays.
    Hands& hands() { return m_hands; }
    const Report& report() const { return m_report; }
    /// Every run has been played, or the report could not be written.
    bool done() const { return m_bDone; }

    bool BeforeFrame() override;
    void AfterFrame(double wallSeconds) override;

    /// Runs `frames` (the frame loop, which drives this autopilot) and returns its exit code. Should the game fail
    /// with an exception, the failure is logged and kept for the report, and the code is 1: the report is still
    /// written by Finish.
    int Play(const std::function<int()>& frames);

    /// Writes the report once more with the final wall time. When runs are missing, its "error" says so, with
    /// `stoppedBy` ("stopped by a signal") as the reason. Returns the exit code: 0, or 1 when the report could not
    /// be written (the logged line names the file) or a finished run led to no next one (the error says where).
    int Finish(const std::optional<std::string>& stoppedBy = std::nullopt);

private:
    /// Where the autopilot is between two frames.
    enum class Phase {
        Starting,  ///< before the first run
        Running,   ///< a run is being played
        Ending,    ///< the run is over; its result panel is awaited
        Leaving,   ///< the run is written; the next scene is awaited
    };

    void BeginRun();
    /// The run is over (won, lost or out of time): what it did, as the screen shows it now.
    void EndRun(RunResult result);
    /// Writes the ended run with the saved figures as they stand, prints its line; done after the last.
    void CompleteRun();
    /// The next run does not come: the report says why, and the runs stop.
    void Stuck(const std::string& why);
    /// Rewrites the report file, if there is one; false when it cannot be written.
    bool WriteReportNow();
    /// The report's wall time and frame cost, as of now.
    void UpdateTimes();

    AutopilotSettings m_settings;
    std::unique_ptr<GameView> m_view;
    Hands m_hands;
    Pilot m_pilot;
    Report m_report;
    engine::FrameStats m_frameCost;
    std::chrono::steady_clock::time_point m_start = std::chrono::steady_clock::now();

    bool m_bDone = false;
    std::optional<std::string> m_failure;  // what broke the frame loop, if something did
    bool m_bReportFailed = false;
    bool m_bStuck = false;  // a finished run led nowhere
    Phase m_phase = Phase::Starting;
    RunRecord m_run;
    int m_runFrames = 0;
    double m_runSeconds = 0.0;
    double m_waitSeconds = 0.0;  // in Ending and Leaving
    uint64_t m_endToken = 0;     // the scene the run ended in
    int m_coinsBefore = 0;
    int m_coinsSeen = 0;
    const engine::KeyValueStore* m_coinStore = nullptr;  // the store m_coinsSeen was read from
    uint64_t m_coinStoreChanges = 0;                     // and its changes() then
    std::optional<float> m_lastLife;
};

}  // namespace app::autopilot
