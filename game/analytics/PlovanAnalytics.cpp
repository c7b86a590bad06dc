/*
 * Passes each game event on to three analytics clients, holding it back until they have started.
 * The event methods capture their values in a closure and hand it to Send, which runs or queues
 * it; StartServices initialises the clients, connects attribution and then drains the queue.
 * Closures look up m_clients and instance when they run, so a queued event reaches whatever
 * clients are in place by then. The level number travels from one level to the next through the
 * stored key, which both level methods read again.
 */
#include "game/analytics/PlovanAnalytics.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/storage/Prefs.h"
#include "game/analytics/AnalyticsFileBackends.h"
#include "game/progress/SaturatingInt.h"

#include <algorithm>
#include <cmath>

using analytics::AdType;
using analytics::ProgressionStatus;

namespace {

constexpr int kGameSceneBuildIndex = 1;

// Whole seconds, truncated towards zero, as decimal text.
std::string WholeSeconds(float seconds) {
    // NaN has to be caught first: std::clamp does not bring it into range, and converting it to an
    // integer is undefined.
    if (std::isnan(seconds)) return "0";
    // The limits lie just inside the 64-bit range (about 9.22e18), so even an infinite time
    // converts. 59.9 gives "59".
    return std::to_string(static_cast<long long>(std::clamp(double(seconds), -9.0e18, 9.0e18)));
}

// The second app-metrics and the attribution event of an ad type that has one.
const char* ShowEventOf(AdType type) {
    switch (type) {
        case AdType::RewardedVideo: return "Reward_Show";
        case AdType::Interstitial: return "Interstitial_Show";
        case AdType::Banner: return "Banner_Show";
        // The null result makes AdsEvent leave out both the type-specific report and the
        // attribution event.
        default: return nullptr;
    }
}

}  // namespace

void PlovanAnalytics::Init() { engine::DontDestroyOnLoad(gameObject()); }

void PlovanAnalytics::Start() {
    if (!loadScene) return;
    if (!asksTrackingAuthorization) return Initialize();
    // The question goes through the game-analytics client, so the clients must exist before
    // StartServices would create them.
    EnsureClients();
    // The answer may come frames later, from the system's dialog, when this object may be gone.
    m_clients.gameAnalytics->RequestTrackingAuthorization(
        [self = engine::Ref<PlovanAnalytics>(this)](analytics::TrackingAuthorization answer) {
            if (self) self->OnTrackingAuthorization(answer);
        });
}

void PlovanAnalytics::Update() {
    if (countTime) timeSpend += engine::Time::deltaTime;
}

void PlovanAnalytics::OnTrackingAuthorization(analytics::TrackingAuthorization) { Initialize(); }

void PlovanAnalytics::Initialize() {
    StartServices();
    engine::SceneManager::LoadScene(kGameSceneBuildIndex);
}

void PlovanAnalytics::StartServices() {
    EnsureClients();
    m_clients.gameAnalytics->Initialize();
    m_clients.gameAnalytics->SubscribeAdRevenueReports();
    // Has to be set before ConnectAttribution, which returns at once while it is false.
    m_bClientsReady = true;
    ConnectAttribution();
    m_bServicesStarted = true;
    // What was reported before goes out now, in the order it was reported.
    std::vector<std::function<void()>> pending = std::move(m_pending);
    // A moved-from vector has no guaranteed content, so it is emptied explicitly. The loop below
    // runs over the local copy, which nothing called from it can change.
    m_pending.clear();
    for (const std::function<void()>& sends : pending) sends();
}

void PlovanAnalytics::ConnectAttribution() {
    if (!m_bClientsReady) return;
    // Each connection replaces instance, and the result may be null, which is why every
    // attribution event tests it before sending.
    instance = m_clients.attribution->GetClient(attributionApiKey);
    if (instance) instance->Connect();
}

void PlovanAnalytics::OnApplicationPause(bool pauseStatus) {
    if (!pauseStatus) ConnectAttribution();
}

void PlovanAnalytics::EnsureClients() {
    if (m_clients.complete()) return;
    analytics::AnalyticsClients files = analytics::MakeFileClients(engine::Application::persistentDataPath);
    // Only the gaps are filled: a client given through UseClients stays, even when the other two
    // come from the file backends.
    if (!m_clients.gameAnalytics) m_clients.gameAnalytics = files.gameAnalytics;
    if (!m_clients.attribution) m_clients.attribution = files.attribution;
    if (!m_clients.appMetrics) m_clients.appMetrics = files.appMetrics;
}

void PlovanAnalytics::Send(std::function<void()> sends) {
    if (m_bServicesStarted) return sends();
    // A facade that never starts its services (a scene opened without the boot scene) must not grow forever.
    if (m_pending.size() >= kMaxPendingCalls) {
        // The newest call is the one dropped; those already waiting keep their places. The flag
        // limits the warning to the first drop.
        if (!m_bPendingDropLogged)
            engine::Log::Warning(
                "PlovanAnalytics: the services have not started; events past the first {0} calls "
                "are dropped",
                kMaxPendingCalls);
        m_bPendingDropLogged = true;
        return;
    }
    m_pending.push_back(std::move(sends));
}

// Every call below sends the game-analytics events first, then the app-metrics reports and their flush, then
// the attribution event (an ad sends its attribution event before the flush).

void PlovanAnalytics::StartLevelEvent() {
    timeSpend = 0.0f;
    countTime = true;
    if (engine::Prefs::HasKey(kKeyLevelProgress)) {
        level_progress = engine::Prefs::GetInt(kKeyLevelProgress, 0);
    } else {
        level_progress = 1;
        engine::Prefs::SetInt(kKeyLevelProgress, level_progress);
    }

    const std::string n = std::to_string(level_progress);
    // The number is captured as text because a queued call may run after later levels have changed
    // level_progress.
    Send([this, n] {
        m_clients.gameAnalytics->NewProgressionEvent(ProgressionStatus::Start, n);
        m_clients.gameAnalytics->NewDesignEvent("level_start :" + n);
        m_clients.appMetrics->ReportEvent("level_start", {{"level", n}});
        m_clients.appMetrics->SendEventsBuffer();
        if (instance) instance->SendEvent("level_start", n);
    });
    engine::Log::Info("Start! Level : {0}", engine::Prefs::GetInt(kKeyLevel, 0));
}

void PlovanAnalytics::EndLevelEvent(bool win) {
    countTime = false;
    // Read from the store, not from the field. If no level start has written the key yet, this
    // reports level 0, and a win then stores 1.
    level_progress = engine::Prefs::GetInt(kKeyLevelProgress, 0);
    if (win) engine::Log::Info("Win! Level : {0}", level_progress);
    else engine::Log::Info("Fail! Level : {0}", level_progress);

    const std::string n = std::to_string(level_progress);
    const int score = level_progress;
    analytics::EventParameters parameters{{"level", n},
                                          {"result", win ? "win" : "lose"},
                                          {"time", WholeSeconds(timeSpend)},
                                          {"progress", win ? "100%" : "0%"}};
    // The parameters were built before this call, so a queued event still carries the time at
    // which its own level ended, though the next level start sets timeSpend back to 0.
    Send([this, n, score, win, parameters = std::move(parameters)] {
        m_clients.gameAnalytics->NewProgressionEvent(win ? ProgressionStatus::Complete : ProgressionStatus::Fail, n,
                                                     score);
        m_clients.gameAnalytics->NewDesignEvent("level_finished :" + n);
        m_clients.appMetrics->ReportEvent("level_finish", parameters);
        m_clients.appMetrics->SendEventsBuffer();
        if (instance) instance->SendEvent("level_finish", n);
    });

    if (win) {
        // Moves on only after the finished level's number has been captured: winning level 7
        // reports "7" and stores 8, while losing it leaves 7 to be played again.
        level_progress = progress::SaturatingAdd(level_progress, 1);
        engine::Prefs::SetInt(kKeyLevelProgress, level_progress);
    }
}

// The value decides the shape of the app-metrics report. ("tutorial_done", 0) reports an event
// named "tutorial_done"; ("coins", 5) reports "custom_event" with the parameter "coins" set to
// "5". The other two services get the event's own name in both cases.
void PlovanAnalytics::CustomEvent(const std::string& eventName, int value) {
    if (value == 0) {
        Send([this, eventName] {
            m_clients.gameAnalytics->NewDesignEvent(eventName);
            m_clients.appMetrics->ReportEvent(eventName);
            m_clients.appMetrics->SendEventsBuffer();
            if (instance) instance->SendEvent(eventName);
        });
        return;
    }
    const std::string text = std::to_string(value);
    Send([this, eventName, value, text] {
        m_clients.gameAnalytics->NewDesignEvent(eventName, double(value));
        m_clients.appMetrics->ReportEvent("custom_event", {{eventName, text}});
        m_clients.appMetrics->SendEventsBuffer();
        if (instance) instance->SendEvent(eventName, text);
    });
}

void PlovanAnalytics::AdsEvent(AdType type, const std::string& adSdkName, const std::string& placement) {
    Send([this, type, adSdkName, placement] {
        m_clients.gameAnalytics->NewAdEvent(analytics::AdAction::Show, type, adSdkName, placement);
        m_clients.appMetrics->ReportEvent(
            "Ads_Show", {{"type", analytics::ToString(type)}, {"adSdkName", adSdkName}, {"placement", placement}});
        // A rewarded video therefore gives two app-metrics reports, "Ads_Show" and "Reward_Show",
        // while a playable ad gives only the first and no attribution event.
        if (const char* name = ShowEventOf(type)) {
            m_clients.appMetrics->ReportEvent(name, {{"placement", placement}});
            if (instance) instance->SendEvent(name, placement);
        }
        m_clients.appMetrics->SendEventsBuffer();
    });
}
