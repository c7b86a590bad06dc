// Two runs of the real game on a fresh data folder, the way hero-arena starts: the boot scene's facade brings the
// services up and opens "Game", which in the debug start-up goes straight into a run. The first run is walked to the
// end platform, the second ends in the hero's death; the event files under <data folder>/analytics/ then tell both
// runs.
#include "content/Scenes.h"
#include "engine/core/Application.h"
#include "engine/core/SceneManager.h"
#include "game/analytics/AnalyticsFileBackends.h"
#include "game/analytics/PlovanAnalytics.h"
#include "game/arena/Arena.h"
#include "game/arena/Bridge.h"
#include "game/arena/EndArena.h"
#include "game/arena/StartArena.h"
#include "game/arena/ZoneDetector.h"
#include "game/flow/GameManager.h"
#include "tests/game/GameFixture.h"
#include "tests/game/analytics/JsonLines.h"
#include "tests/support/TempFolder.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace {

using analytics::AnalyticsFiles;
using nlohmann::json;

std::vector<json> JsonLinesOf(const std::filesystem::path& file) {
    std::vector<json> lines;
    for (const std::string& line : analyticstest::LinesOf(file)) lines.push_back(json::parse(line));
    return lines;
}

struct TwoRuns : gametest::GameFixture {
    test::TempFolder data;
    std::string previousDataPath = engine::Application::persistentDataPath;

    TwoRuns() {
        engine::Application::persistentDataPath = data.path().string();
        content::GameSettings settings;
        settings.flow.isDebugMode = true;  // no lab: the run at once, in the debug themes
        content::RegisterScenes(harness.engine.scenes(), settings);
    }
    ~TwoRuns() override { engine::Application::persistentDataPath = previousDataPath; }

    /// After a load of "Game" has been asked for: builds it, puts in the stand-in hero, and starts the run.
    void StartRun() {
        harness.Step(1);  // the load takes effect at the end of this frame
        ASSERT_EQ(engine::SceneManager::activeSceneName(), content::kGameScene);
        GameManager::Instance()->playerTemplate = HeroTemplate(true);
        GameManager::Instance()->mobTemplatesMelee.clear();  // a walk across the arenas, without fighting
        GameManager::Instance()->mobTemplatesRange.clear();
        GameManager::Instance()->mobTemplatesZone.clear();
        harness.Step(2);  // the run starts and builds its level; then the start zone starts
        ASSERT_TRUE(GameManager::Instance()->player);
    }

    /// Takes the hero into every detector in the order the level opens them, ending on the end platform.
    void WalkToTheEnd() {
        LevelManager& level = *LevelManager::Instance();
        Enter(*level.startArena()->zoneDetector);
        for (const engine::Ref<Arena>& arena : level.arenas()) {
            Enter(*arena->mobsSpawnDetector());
            Enter(*arena->exitBridge()->exitZoneDetector);
        }
        Enter(*level.endArena()->zoneDetector);
    }

    void Enter(const ZoneDetector& detector) {
        PutAt(*GameManager::Instance()->player, detector.transform().position() - engine::Vector3(0.0f, 0.9f, 0.0f));
    }

    std::vector<json> Lines(const char* file) const { return JsonLinesOf(AnalyticsFiles::Folder(data.path()) / file); }
};

// The calls of a file without their "seq", after checking that it counts the lines from 1.
std::vector<json> Calls(std::vector<json> lines) {
    for (size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i]["seq"], i + 1) << lines[i].dump();
        lines[i].erase("seq");
    }
    return lines;
}

TEST_F(TwoRuns, TheAppMetricsFileHoldsALevelStartAndALevelFinishForEachRun) {
    EXPECT_TRUE(engine::SceneManager::LoadScene(content::kBootScene));
    harness.Step(1);  // Boot is built; its facade starts, asks for "Game"
    StartRun();
    WalkToTheEnd();
    EXPECT_EQ(harness.log.messages(engine::LogLevel::Info).back(), "Win! Level : 1");

    GameManager::Instance()->ReloadGame();  // the win panel's button
    StartRun();
    GameManager::Instance()->OnGameOver();  // what the hero's death calls

    harness.scene().DestroyAll();  // the end of the application: every buffered line reaches the disk

    const std::vector<json> metrics = Calls(Lines(AnalyticsFiles::kAppMetricsFile));
    ASSERT_EQ(metrics.size(), 8u);
    EXPECT_EQ(metrics[0], json::parse(R"({"call":"report","event":"level_start","params":{"level":"1"}})"));
    EXPECT_EQ(metrics[1], json::parse(R"({"call":"flush"})"));
    EXPECT_EQ(metrics[2]["event"], "level_finish");
    EXPECT_EQ(metrics[2]["params"]["level"], "1");
    EXPECT_EQ(metrics[2]["params"]["result"], "win");
    EXPECT_EQ(metrics[2]["params"]["progress"], "100%");
    EXPECT_EQ(metrics[4], json::parse(R"({"call":"report","event":"level_start","params":{"level":"2"}})"))
        << "the win moved the counter on";
    EXPECT_EQ(metrics[6]["params"]["level"], "2");
    EXPECT_EQ(metrics[6]["params"]["result"], "lose");
    EXPECT_EQ(metrics[6]["params"]["progress"], "0%");
    EXPECT_EQ(metrics[7], json::parse(R"({"call":"flush"})"));
    // The parameters in the order they are filled.
    std::vector<std::string> keys;
    for (const auto& [key, value] : metrics[2]["params"].items()) keys.push_back(key);
    EXPECT_EQ(keys.size(), 4u);

    const std::vector<json> gameAnalytics = Calls(Lines(AnalyticsFiles::kGameAnalyticsFile));
    ASSERT_EQ(gameAnalytics.size(), 10u);
    EXPECT_EQ(gameAnalytics[0]["call"], "initialize");
    EXPECT_EQ(gameAnalytics[1]["call"], "ad_revenue_subscription");
    EXPECT_EQ(gameAnalytics[2], json::parse(R"({"call":"progression","status":"start","name":"1"})"));
    EXPECT_EQ(gameAnalytics[4], json::parse(R"({"call":"progression","status":"complete","name":"1","score":1})"));
    EXPECT_EQ(gameAnalytics[9], json::parse(R"({"call":"design","id":"level_finished :2"})"));

    const std::vector<json> attribution = Calls(Lines(AnalyticsFiles::kAttributionFile));
    ASSERT_EQ(attribution.size(), 5u);
    EXPECT_EQ(attribution[0], json::parse(R"({"call":"connect"})"));
    EXPECT_EQ(attribution[4], json::parse(R"({"call":"event","name":"level_finish","value":"2"})"))
        << "written at the end, after the last flush";

    const std::string key = content::AnalyticsSettings{}.attributionApiKey;
    for (const char* file :
         {AnalyticsFiles::kGameAnalyticsFile, AnalyticsFiles::kAppMetricsFile, AnalyticsFiles::kAttributionFile})
        EXPECT_EQ(test::ReadBytes(AnalyticsFiles::Folder(data.path()) / file).find(key), std::string::npos) << file;
    for (const std::string& line : harness.log.messages()) EXPECT_EQ(line.find(key), std::string::npos) << line;
}

}  // namespace
