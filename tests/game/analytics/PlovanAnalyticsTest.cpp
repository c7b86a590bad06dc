// The analytics facade: the events of each call and their order across the three services, the level counter
// under "level_progress", the level clock, what is reported before the services start, the start-up with and
// without loadScene, and the reconnection when the application comes back from pause.
#include "engine/core/SceneManager.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/Prefs.h"
#include "game/analytics/PlovanAnalytics.h"
#include "tests/game/analytics/RecordingClients.h"
#include "tests/support/Harness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <memory>
#include <optional>
#include <string>

namespace {

using analytics::AdType;
using analyticstest::Calls;
using engine::LogLevel;
using engine::Prefs;

// One constant serves as both the facade's attributionApiKey and the expected text, so a
// comparison with kStartUp also shows that the key reaches GetClient unchanged.
constexpr const char* kKey = "0123456789ABCDEFGHIJKLMNOPQRSTUV";
// The order matters as much as the content: the analytics service is initialised and subscribed to
// ad revenue before the attribution client is fetched, and the client must exist before it can
// connect.
const Calls kStartUp{"analytics initialize", "analytics ad revenue", std::string("attribution client ") + kKey,
                     "attribution connect"};

// Takes the first list by value, so a shared constant such as kStartUp is left untouched when the
// rest is appended to the copy.
Calls Joined(Calls a, const Calls& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Runs a facade against an in-memory store and the spies. The spies keep a reference to calls, so
// calls has to be declared before them. Prefs is handed a raw pointer to the store, and the
// destructor's body clears it before the members, the store among them, are destroyed.
struct Facade : ::testing::Test {
    std::unique_ptr<engine::KeyValueStore> store = engine::KeyValueStore::OpenInMemory();
    // One step advances the game by 0.1 s, so the clock tests turn seconds into steps: 759 steps
    // are 75.9 s.
    test::Harness harness{0.1f};
    Calls calls;
    analyticstest::RecordingClients spies{calls};

    Facade() {
        Prefs::Use(store.get());
        // The scenes are registered with empty definitions, enough for a load of "Game" to go
        // through and change the active scene's name.
        harness.engine.scenes().Register("Boot", {});
        harness.engine.scenes().Register("Game", {});
    }
    ~Facade() override { Prefs::Use(nullptr); }

    /// A facade reporting to the spies; its services have not started.
    PlovanAnalytics& Make(bool loadScene = false) {
        // The options are set before the first harness.Step, which is when a facade with loadScene
        // begins its start-up. Tracking authorization is off here so that the start-up does not
        // wait for an answer; the test about tracking turns it on again after Make.
        PlovanAnalytics& facade = harness.scene().CreateObject("PlovanAnalytics").AddComponent<PlovanAnalytics>();
        facade.loadScene = loadScene;
        facade.attributionApiKey = kKey;
        facade.asksTrackingAuthorization = false;
        facade.UseClients(spies.clients());
        return facade;
    }

    /// A facade whose services have started, with the calls of the start-up forgotten.
    PlovanAnalytics& Started() {
        // Calls StartServices directly instead of stepping the harness, so no scene is opened.
        // Only the list of calls is emptied; the log and the stored values stay as they are.
        PlovanAnalytics& facade = Make();
        facade.StartServices();
        calls.clear();
        return facade;
    }
};

TEST_F(Facade, TheFirstLevelStartOnAFreshInstallReportsLevelOneAndStoresIt) {
    PlovanAnalytics& facade = Started();
    facade.StartLevelEvent();
    EXPECT_EQ(calls, (Calls{"analytics progression start 1", "analytics design level_start :1",
                            "metrics level_start level=1", "metrics flush", "attribution level_start 1"}));
    // The default of -1 cannot be mistaken for a stored level, so a missing key would fail here.
    EXPECT_EQ(Prefs::GetInt("level_progress", -1), 1);
    EXPECT_EQ(facade.level_progress, 1);
    EXPECT_TRUE(facade.countTime);
    EXPECT_EQ(harness.log.messages(LogLevel::Info), (std::vector<std::string>{"Start! Level : 0"}))
        << "the log line shows the demo's stored level, 0 when it has none";

    // "level" is a different key from "level_progress". It changes only the number in the log
    // line, while the reported level stays 1.
    Prefs::SetInt("level", 7);
    calls.clear();
    facade.StartLevelEvent();
    EXPECT_EQ(calls.front(), "analytics progression start 1") << "a start does not move the counter";
    EXPECT_TRUE(harness.log.Contains(LogLevel::Info, "Start! Level : 7"));
}

TEST_F(Facade, AWinAfterSeventyFiveSecondsReportsTheWholeSecondsAndTheNextStartReportsTheNextLevel) {
    Prefs::SetInt("level_progress", 3);
    PlovanAnalytics& facade = Started();
    facade.StartLevelEvent();
    // 759 steps of 0.1 s make 75.9 s, and the event below must say time=75: the fraction is
    // dropped, where rounding would give 76. The comparison allows 0.01 because adding 0.1f
    // hundreds of times gathers a small floating-point error.
    harness.Step(759);  // 75.9 s
    EXPECT_NEAR(facade.timeSpend, 75.9f, 0.01f);
    calls.clear();

    facade.EndLevelEvent(true);
    // The events carry the level just finished, 3, which is also the score; the stored counter is
    // already 4 when EndLevelEvent returns.
    EXPECT_EQ(calls, (Calls{"analytics progression complete 3 score 3", "analytics design level_finished :3",
                            "metrics level_finish level=3 result=win time=75 progress=100%", "metrics flush",
                            "attribution level_finish 3"}));
    EXPECT_TRUE(harness.log.Contains(LogLevel::Info, "Win! Level : 3"));
    EXPECT_EQ(Prefs::GetInt("level_progress"), 4);
    EXPECT_EQ(facade.level_progress, 4);

    // Exact equality is right here, because a stopped clock adds nothing, not even a rounding
    // error, in the 20 steps.
    const float stopped = facade.timeSpend;
    harness.Step(20);
    EXPECT_EQ(facade.timeSpend, stopped) << "the clock stands still between a level's end and the next start";

    calls.clear();
    facade.StartLevelEvent();
    EXPECT_EQ(calls.front(), "analytics progression start 4");
    // A start sets the clock back to zero, and no step has run since, so the time of level 3 does
    // not leak into level 4.
    EXPECT_EQ(facade.timeSpend, 0.0f);
}

TEST_F(Facade, ALevelEndReportsItsResultAndOnlyAWinMovesTheCounter) {
    // An empty stored means the key is absent before the call, and an empty storedAfter means it
    // must still be absent afterwards. That is a different state from a stored 0.
    struct Case {
        const char* what;
        std::optional<int> stored;
        bool win;
        Calls calls;
        const char* log;
        std::optional<int> storedAfter;
    };
    // No case starts a level or steps the harness, hence time=0 throughout. The second case
    // reports level 0 because it is StartLevelEvent that writes the first 1. In the third,
    // 2147483647 + 1 would overflow an int, so the counter must stay where it is.
    const Case cases[] = {
        {"a loss leaves the counter, so the next attempt reports the same level",
         3,
         false,
         {"analytics progression fail 3 score 3", "analytics design level_finished :3",
          "metrics level_finish level=3 result=lose time=0 progress=0%", "metrics flush", "attribution level_finish 3"},
         "Fail! Level : 3",
         3},
        {"a loss before any start reports level 0 and creates no key",
         std::nullopt,
         false,
         {"analytics progression fail 0 score 0", "analytics design level_finished :0",
          "metrics level_finish level=0 result=lose time=0 progress=0%", "metrics flush", "attribution level_finish 0"},
         "Fail! Level : 0",
         std::nullopt},
        {"a win at the largest number the store holds stays there",
         INT_MAX,
         true,
         {"analytics progression complete 2147483647 score 2147483647", "analytics design level_finished :2147483647",
          "metrics level_finish level=2147483647 result=win time=0 progress=100%", "metrics flush",
          "attribution level_finish 2147483647"},
         "Win! Level : 2147483647",
         INT_MAX},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one store. Without this, the case that needs a missing key would find
        // the 3 left by the case before it.
        Prefs::DeleteAll();
        if (c.stored) Prefs::SetInt("level_progress", *c.stored);
        PlovanAnalytics& facade = Started();
        harness.log.Clear();
        facade.EndLevelEvent(c.win);
        EXPECT_EQ(calls, c.calls);
        EXPECT_EQ(harness.log.messages(LogLevel::Info), (std::vector<std::string>{c.log}));
        // Asks for the key itself, so a loss that wrote a 0 would be noticed as well.
        EXPECT_EQ(Prefs::HasKey("level_progress"), c.storedAfter.has_value());
        if (c.storedAfter) {
            EXPECT_EQ(Prefs::GetInt("level_progress"), *c.storedAfter);
        }
    }
}

TEST_F(Facade, ACustomEventWithoutAValueSendsItsNameAndWithOneSendsCustomEvent) {
    struct Case {
        int value;
        Calls calls;
    };
    // Zero means "no value", so a caller cannot send 0 as a value; a negative number does count as
    // one. With a value, the metrics event is named custom_event and the given name becomes its
    // parameter: 5 gives "custom_event tutorial_done=5".
    const Case cases[] = {
        {0, {"analytics design tutorial_done", "metrics tutorial_done", "metrics flush", "attribution tutorial_done"}},
        {5,
         {"analytics design tutorial_done 5", "metrics custom_event tutorial_done=5", "metrics flush",
          "attribution tutorial_done 5"}},
        {-12,
         {"analytics design tutorial_done -12", "metrics custom_event tutorial_done=-12", "metrics flush",
          "attribution tutorial_done -12"}},
    };
    PlovanAnalytics& facade = Started();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        calls.clear();
        facade.CustomEvent("tutorial_done", c.value);
        EXPECT_EQ(calls, c.calls);
    }
}

TEST_F(Facade, AnAdSendsItsShowEventsAndOnlyRewardedInterstitialAndBannerSendASecondOne) {
    // Builds the two calls common to all ad types. The flush is left out because it must come
    // last, after the second event of the types that have one.
    auto shown = [](const char* type) {
        return Calls{std::string("analytics ad show ") + type + " mediation shop",
                     std::string("metrics Ads_Show type=") + type + " adSdkName=mediation placement=shop"};
    };
    struct Case {
        AdType type;
        Calls calls;
    };
    // For the types with a second event the attribution call comes before the flush, whereas level
    // and custom events flush first and then tell attribution. RewardedVideo has a second event,
    // plain Video does not.
    const Case cases[] = {
        {AdType::Video, Joined(shown("Video"), {"metrics flush"})},
        {AdType::Undefined, Joined(shown("Undefined"), {"metrics flush"})},
        {AdType::Playable, Joined(shown("Playable"), {"metrics flush"})},
        {AdType::OfferWall, Joined(shown("OfferWall"), {"metrics flush"})},
        {AdType::RewardedVideo, Joined(shown("RewardedVideo"), {"metrics Reward_Show placement=shop",
                                                                "attribution Reward_Show shop", "metrics flush"})},
        {AdType::Interstitial, Joined(shown("Interstitial"), {"metrics Interstitial_Show placement=shop",
                                                              "attribution Interstitial_Show shop", "metrics flush"})},
        {AdType::Banner, Joined(shown("Banner"), {"metrics Banner_Show placement=shop", "attribution Banner_Show shop",
                                                  "metrics flush"})},
    };
    PlovanAnalytics& facade = Started();
    for (const Case& c : cases) {
        SCOPED_TRACE(analytics::ToString(c.type));
        calls.clear();
        facade.AdsEvent(c.type, "mediation", "shop");
        EXPECT_EQ(calls, c.calls);
    }
}

TEST_F(Facade, WhatIsReportedBeforeTheServicesStartIsSentAfterThemInOrder) {
    PlovanAnalytics& facade = Make();
    facade.StartLevelEvent();
    // The win moves the stored counter from 1 to 2 while the services are still waiting.
    facade.EndLevelEvent(true);
    facade.CustomEvent("shop_opened", 0);
    EXPECT_TRUE(calls.empty());
    // The counter and the log lines do not wait.
    EXPECT_EQ(Prefs::GetInt("level_progress"), 2);
    EXPECT_EQ(harness.log.messages(LogLevel::Info), (std::vector<std::string>{"Start! Level : 0", "Win! Level : 1"}));

    facade.StartServices();
    // The waiting events keep the level they had when they were reported: the win goes out as
    // level 1 although the counter already holds 2. They follow the complete start-up, so nothing
    // reaches a service before it is initialised or connected.
    EXPECT_EQ(calls, Joined(kStartUp, {"analytics progression start 1", "analytics design level_start :1",
                                       "metrics level_start level=1", "metrics flush", "attribution level_start 1",
                                       "analytics progression complete 1 score 1", "analytics design level_finished :1",
                                       "metrics level_finish level=1 result=win time=0 progress=100%", "metrics flush",
                                       "attribution level_finish 1", "analytics design shop_opened",
                                       "metrics shop_opened", "metrics flush", "attribution shop_opened"}));
    calls.clear();
    facade.CustomEvent("shop_closed", 0);
    EXPECT_EQ(calls.size(), 4u) << "once started, events go out at once";
}

TEST_F(Facade, AFacadeWhoseServicesNeverStartKeepsTheFirstThousandCallsAndWarnsOnceAboutTheRest) {
    PlovanAnalytics& facade = Make();
    // Goes five events past the limit; all five are dropped, yet a single warning is logged.
    for (size_t i = 0; i < PlovanAnalytics::kMaxPendingCalls + 5; ++i) facade.CustomEvent("tick", 0);
    EXPECT_EQ(harness.log.messages(LogLevel::Warning).size(), 1u);
    facade.StartServices();
    // One CustomEvent makes four service calls but only one "attribution tick", so counting that
    // line counts the events kept. The limit therefore applies to calls of the facade, not to
    // calls of the services.
    EXPECT_EQ(size_t(std::count(calls.begin(), calls.end(), "attribution tick")), PlovanAnalytics::kMaxPendingCalls);
}

TEST_F(Facade, WithoutLoadSceneStartingDoesNothing) {
    PlovanAnalytics& facade = Make(false);
    harness.Step(2);
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(facade.servicesStarted());
    EXPECT_EQ(engine::SceneManager::activeSceneName(), "");
}

TEST_F(Facade, WithLoadSceneStartingStartsTheServicesAndOpensTheGameSceneAndTheFacadeStays) {
    // A Ref can be asked after the load whether its object still exists, which a plain reference
    // cannot tell. The single step covers both the start-up and the load, which takes effect at
    // the end of the frame.
    engine::Ref<PlovanAnalytics> facade(Make(true));
    harness.Step(1);
    EXPECT_EQ(calls, kStartUp);
    EXPECT_EQ(engine::SceneManager::activeSceneName(), "Game");
    EXPECT_TRUE(facade) << "the facade survives the load";
}

TEST_F(Facade, WhereTrackingIsAskedEveryAnswerStartsTheServicesAndOpensTheGameScene) {
    using analytics::TrackingAuthorization;
    for (TrackingAuthorization answer : {TrackingAuthorization::NotDetermined, TrackingAuthorization::Restricted,
                                         TrackingAuthorization::Denied, TrackingAuthorization::Authorized}) {
        SCOPED_TRACE(int(answer));
        calls.clear();
        PlovanAnalytics& facade = Make(true);
        // Set after Make, which turns it off, and before the step that starts the facade.
        facade.asksTrackingAuthorization = true;
        harness.Step(1);
        EXPECT_EQ(calls, (Calls{"analytics tracking?"})) << "nothing starts before the answer";
        EXPECT_FALSE(facade.servicesStarted());
        // Answering runs the start-up inside this call, so the calls can be checked without a
        // step. The scene is only requested at this point and becomes active with the next step.
        // Since earlier passes have opened "Game" too, the pending load is what shows that this
        // answer asked for it.
        spies.gameAnalytics->onAnswer(answer);
        EXPECT_EQ(calls, Joined({"analytics tracking?"}, kStartUp));
        EXPECT_TRUE(harness.engine.scenes().hasPendingLoad());
        harness.Step(1);
        EXPECT_EQ(engine::SceneManager::activeSceneName(), "Game");
        // The facade survives scene loads, so it has to be destroyed explicitly before the next
        // pass makes its own.
        harness.scene().DestroyAll();
    }
}

TEST_F(Facade, ComingBackFromPauseObtainsTheAttributionClientAgainAndConnectsIt) {
    PlovanAnalytics& facade = Make();
    // The argument false means the application is coming back, true that it is going into pause.
    facade.OnApplicationPause(false);
    EXPECT_TRUE(calls.empty()) << "before the services start there is nothing to reconnect";
    facade.StartServices();
    calls.clear();
    facade.OnApplicationPause(true);
    EXPECT_TRUE(calls.empty()) << "going into pause does nothing";
    facade.OnApplicationPause(false);
    // Only the attribution part of the start-up is repeated, with the same key; the analytics
    // service is not initialised a second time.
    EXPECT_EQ(calls, (Calls{std::string("attribution client ") + kKey, "attribution connect"}));
    ASSERT_TRUE(facade.instance);
}

}  // namespace
