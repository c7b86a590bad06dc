#pragma once
// PlovanAnalytics: the one way the game reports to the three outside analytics services (game analytics,
// install attribution, app metrics). The boot scene carries it with loadScene set: when it starts it brings the
// services up and opens the game scene; it survives every scene load, so its level clock and its attribution
// client outlive the reloads of "Game". The game calls four operations:
//
//   PlovanAnalytics::Instance()->StartLevelEvent();        // a level was built
//   PlovanAnalytics::Instance()->EndLevelEvent(true);      // won (false: lost)
//   PlovanAnalytics::Instance()->CustomEvent("tutorial_done", 0);
//   PlovanAnalytics::Instance()->AdsEvent(analytics::AdType::RewardedVideo, "mediation", "shop");
//
// Each turns into fixed events of the three services, sent in a fixed order. What is reported before the services
// have started (a facade whose loadScene is not set never starts them) waits, in order, and goes out when they do.
// Its counter of levels lives under the stored key "level_progress".

#include "engine/core/Ref.h"
#include "game/analytics/AnalyticsClients.h"
#include "utility/core/SceneSingleton.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#if defined(__APPLE__)
#include <TargetConditionals.h>
#endif

namespace analytics {
/// Only iOS asks the user before a device may be tracked.
#if defined(TARGET_OS_IOS) && TARGET_OS_IOS
inline constexpr bool kAsksTrackingAuthorization = true;
#else
inline constexpr bool kAsksTrackingAuthorization = false;
#endif
}  // namespace analytics

class PlovanAnalytics : public PlovanLibrary::Core::SceneSingleton<PlovanAnalytics> {
public:
    /// Seconds spent in the current level; back to 0 at each level start.
    float timeSpend = 0.0f;
    /// timeSpend grows while set: from a level start to the level's end.
    bool countTime = false;
    /// The analytics level number, mirrored in the stored key "level_progress".
    int32_t level_progress = 0;
    /// Setting: when it starts, start the services and load the game scene (build index 1).
    bool loadScene = false;
    /// The attribution client obtained on the last connection.
    std::shared_ptr<analytics::AttributionClient> instance;
    /// Setting: the attribution service's API key (analytics::kAttributionApiKeyForm). A secret: never logged.
    std::string attributionApiKey;
    /// Setting: ask the user's tracking authorisation before starting the services (on iOS).
    bool asksTrackingAuthorization = analytics::kAsksTrackingAuthorization;

    static constexpr const char* kKeyLevelProgress = "level_progress";
    /// Written by the demo screen; the level start only logs it.
    static constexpr const char* kKeyLevel = "level";
    /// At most this many calls wait for the services to start; later ones are dropped (with one warning).
    static constexpr size_t kMaxPendingCalls = 1000;

    /// Without loadScene, nothing. Otherwise the tracking question (where asked), whose every answer starts the
    /// services, or Initialize() at once.
    void Start() override;
    /// Counts timeSpend while countTime is set.
    void Update() override;

    /// A level starts: the clock restarts, "level_progress" is read (and set to 1 the first time) and reported.
    void StartLevelEvent();
    /// A level ends: the clock stops and the level is reported with its result and whole seconds; a win moves
    /// "level_progress" on by one.
    void EndLevelEvent(bool win);
    /// A free-form event; a value of 0 is an event without a number.
    void CustomEvent(const std::string& eventName, int value);
    /// An advertisement was shown.
    void AdsEvent(analytics::AdType type, const std::string& adSdkName, const std::string& placement);

    /// Starts the services (StartServices), then loads the game scene (build index 1).
    void Initialize();
    /// Starts the three clients, connects attribution and sends what waited; no scene is loaded (the demo screen
    /// starts its facade this way). The file backends are used unless UseClients gave others.
    void StartServices();
    /// Obtains the attribution client for attributionApiKey and connects it. Before the services have started
    /// it does nothing: starting them connects.
    void ConnectAttribution();
    /// The application goes into pause (true) or comes back (false, which reconnects attribution). The platform
    /// layer calls it.
    void OnApplicationPause(bool pauseStatus);
    /// The answer to the tracking question: any answer starts the services and loads the game scene.
    void OnTrackingAuthorization(analytics::TrackingAuthorization answer);

    /// The clients to report to, instead of the file backends; to be given before the services start.
    void UseClients(analytics::AnalyticsClients clients) { m_clients = std::move(clients); }
    /// The services have started (events go out at once).
    bool servicesStarted() const { return m_bServicesStarted; }

protected:
    /// Marks its object to survive scene loads.
    void Init() override;

private:
    /// Runs `sends` now when the services have started, else keeps it for when they do.
    void Send(std::function<void()> sends);
    /// The file backends under the data folder for every client not given.
    void EnsureClients();

    analytics::AnalyticsClients m_clients;
    std::vector<std::function<void()>> m_pending;
    bool m_bClientsReady = false;     // the clients exist and have been initialised
    bool m_bServicesStarted = false;  // and what waited has gone out
    bool m_bPendingDropLogged = false;
};
