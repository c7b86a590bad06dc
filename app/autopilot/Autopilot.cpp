#include "app/autopilot/Autopilot.h"

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/Prefs.h"
#include "game/flow/Constants.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>
#include <string_view>
#include <utility>

namespace app::autopilot {
namespace {

// The pilot's lab choices follow the run's seed.
PilotSettings Seeded(PilotSettings pilot, uint64_t seed) {
    pilot.seed = seed;
    return pilot;
}

std::string JoinTypes(const std::vector<std::string>& types) {
    std::string joined;
    for (const std::string& type : types) joined += (joined.empty() ? "" : ", ") + type;
    return joined;
}

}  // namespace

Autopilot::Autopilot(AutopilotSettings settings, std::unique_ptr<GameView> view)
    : m_settings(std::move(settings)),
      m_view(std::move(view)),
      m_pilot(Seeded(m_settings.pilot, m_settings.seed)),
      m_frameCost(size_t(std::max(m_settings.runs, 1)) * 4096) {
    m_report.seed = m_settings.seed;
}

bool Autopilot::BeforeFrame() {
    if (m_bDone) return false;
    if (m_phase == Phase::Starting) BeginRun();

    // The frame just run may have ended the run, or loaded the next scene: the screen shows it now.
    m_view->Observe();
    if (m_phase == Phase::Ending) {
        m_waitSeconds += m_settings.frameTime;
        if (m_view->ButtonToPress()) {
            CompleteRun();
            if (m_bDone) return false;
            m_phase = Phase::Leaving;
            m_waitSeconds = 0.0;
        } else if (m_waitSeconds >= m_settings.panelSeconds) {
            CompleteRun();
            Stuck(fmt::format("run {} ended and no result panel showed a button", m_report.runs.size() - 1));
            return false;
        } else {
            return true;
        }
    }
    if (m_phase == Phase::Leaving) {
        if (m_view->SceneToken() == m_endToken) {
            m_waitSeconds += m_settings.frameTime;
            if (m_waitSeconds >= m_settings.panelSeconds) {
                Stuck(fmt::format("the result panel's button did not lead from run {} to the next",
                                  m_report.runs.size() - 1));
                return false;
            }
            m_pilot.Think(*m_view, m_hands, float(m_runSeconds + m_waitSeconds));
            return true;
        }
        BeginRun();
        m_view->Observe();
    }

    const RunState state = m_view->State();
    if (const std::optional<float> life = m_view->HeroLife()) {
        if (m_lastLife && *life < *m_lastLife) m_run.damageTaken += *m_lastLife - *life;  // refills are no damage
        m_lastLife = life;
    }
    // Coins only go down when the player pays (card upgrades). The store is read again only after a write to it:
    // a read on every frame was a twentieth of a headless run's time.
    const engine::KeyValueStore* store = engine::Prefs::installed();
    if (store && (store != m_coinStore || store->changes() != m_coinStoreChanges)) {
        m_coinStore = store;
        m_coinStoreChanges = store->changes();
        const int coins = engine::Prefs::GetInt(Constants::KEY_PLAYER_COINS, 0);
        if (coins < m_coinsSeen) m_run.coinsSpent += m_coinsSeen - coins;
        m_coinsSeen = coins;
    }
    if (state == RunState::Won || state == RunState::Lost) {
        EndRun(state == RunState::Won ? RunResult::Win : RunResult::Lose);
        return true;
    }
    if (m_runSeconds >= m_settings.timeoutSeconds) {
        EndRun(RunResult::Timeout);
        CompleteRun();
        if (m_bDone) return false;
        // No panel ends a run that is still going: the scene is loaded again, as restarting the game would, and
        // the next run begins with the next frame.
        m_phase = Phase::Starting;
        engine::SceneManager::LoadScene(m_settings.gameScene);
        return true;
    }

    m_pilot.Think(*m_view, m_hands, float(m_runSeconds));
    ++m_runFrames;
    m_runSeconds += m_settings.frameTime;
    return true;
}

void Autopilot::AfterFrame(double wallSeconds) { m_frameCost.Add(wallSeconds); }

int Autopilot::Play(const std::function<int()>& frames) {
    try {
        return frames();
    } catch (const std::exception& e) {
        m_failure = fmt::format("the game failed: {}", e.what());
    } catch (...) {
        m_failure = "the game failed";
    }
    engine::Log::Error("hero-arena: {0}", *m_failure);
    return 1;
}

void Autopilot::BeginRun() {
    m_phase = Phase::Running;
    m_run = RunRecord{};
    m_run.index = int(m_report.runs.size());
    m_run.playerLevel = engine::Prefs::GetInt(Constants::KEY_PLAYER_LEVEL, 1);
    m_coinsBefore = engine::Prefs::GetInt(Constants::KEY_PLAYER_COINS, 0);
    m_coinsSeen = m_coinsBefore;
    m_coinStore = nullptr;  // read again at the first frame
    m_runFrames = 0;
    m_runSeconds = 0.0;
    m_waitSeconds = 0.0;
    m_lastLife.reset();
    m_pilot.Reset();
    m_view->BeginRun();
}

void Autopilot::EndRun(RunResult result) {
    m_phase = Phase::Ending;
    m_waitSeconds = 0.0;
    m_endToken = m_view->SceneToken();
    m_hands.LetGo();
    m_run.facts = m_view->Facts();
    m_run.upgrades = m_view->Upgrades();
    m_run.confirmed = m_pilot.confirmed();
    m_run.result = result;
    m_run.frames = m_runFrames;
    m_run.simSeconds = m_runSeconds;
}

void Autopilot::CompleteRun() {
    // Read now, not at the run's end: the reward and the experience of a win are saved as its panel opens.
    const int coins = engine::Prefs::GetInt(Constants::KEY_PLAYER_COINS, 0);
    m_run.coins = std::max(0, coins - m_coinsBefore + m_run.coinsSpent);
    m_run.playerLevelAfter = engine::Prefs::GetInt(Constants::KEY_PLAYER_LEVEL, 1);
    m_run.xpAfter = engine::Prefs::GetInt(Constants::KEY_PLAYER_XP, 0);
    m_report.runs.push_back(m_run);

    const RunRecord& r = m_run;
    const RunFacts& f = r.facts;
    std::string outfit;
    for (const auto& [slot, theme] : f.themes) outfit += (outfit.empty() ? ", outfit " : "/") + theme;
    std::fprintf(m_settings.out, "%s\n",
                 fmt::format("run {}: {} after {:.1f} s ({} frames), {} arena{}{}, level {} -> {}, xp {}{}", r.index,
                             RunResultName(r.result), r.simSeconds, r.frames, f.arenas, f.arenas == 1 ? "" : "s",
                             f.arenaTypes.empty() ? "" : " (" + JoinTypes(f.arenaTypes) + ")", r.playerLevel,
                             r.playerLevelAfter, r.xpAfter, outfit)
                     .c_str());
    std::fflush(m_settings.out);

    if (!WriteReportNow() || int(m_report.runs.size()) >= m_settings.runs) {
        m_bDone = true;
        return;
    }
    // The next run starts from the held progress: applied now, before the panel's button reloads the game.
    if (m_settings.beforeNextRun) m_settings.beforeNextRun();
}

void Autopilot::Stuck(const std::string& why) {
    engine::Log::Error("hero-arena: {0}", why);
    m_report.error = why;
    m_bDone = true;
    m_bStuck = true;
    WriteReportNow();
}

bool Autopilot::WriteReportNow() {
    UpdateTimes();
    if (!m_settings.reportFile || m_bReportFailed) return !m_bReportFailed;
    if (engine::Status written = WriteReport(m_report, *m_settings.reportFile); !written) {
        engine::Log::Error("hero-arena: {0}", written.Message());
        m_bReportFailed = true;
        return false;
    }
    return true;
}

void Autopilot::UpdateTimes() {
    m_report.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - m_start).count();
    const engine::FrameSummary cost = m_frameCost.Summarize(m_report.wallSeconds);
    m_report.frameCost = {cost.mean * 1000.0, cost.p99 * 1000.0, cost.worst * 1000.0};  // milliseconds to µs
}

int Autopilot::Finish(const std::optional<std::string>& stoppedBy) {
    const std::optional<std::string> reason = m_failure ? m_failure : stoppedBy;
    if (!m_bDone) m_report.error = fmt::format("{} during run {}", reason.value_or("stopped"), m_report.runs.size());
    m_bDone = true;
    if (m_bReportFailed) return 1;
    return WriteReportNow() && !m_bStuck ? 0 : 1;
}

}  // namespace app::autopilot
