// Analytics' content: the attribution key of the settings file and its refusal, the boot scene's facade, the
// demo screen, and both as the command line reaches them.
#include "content/Scenes.h"
#include "content/analytics/AnalyticsDemoScene.h"
#include "content/analytics/AnalyticsObject.h"
#include "content/settings/SettingsLoader.h"
#include "engine/core/Application.h"
#include "engine/core/SceneManager.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/analytics/AnalyticsFileBackends.h"
#include "game/analytics/PlovanAnalytics.h"
#include "tests/app/BinaryRun.h"
#include "tests/game/analytics/JsonLines.h"
#include "tests/support/Harness.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using analyticstest::LinesOf;
using engine::GameObject;

// The attribution key is followed from the settings text to the facade, and the facade's calls to
// the files they end in. The first test works on ParseSettings alone; the fixture then runs the
// boot and demo scenes in a harness with a temporary data folder and an in-memory store; the last
// two start the real binary. Game analytics calls are buffered until a flush, while the app
// metrics lines can be read while the scene still runs. The constant is the end of the refusal
// message, shared by the parser test and the command line test.
constexpr const char* kForm = "is not 32 upper-case letters and digits";

TEST(AnalyticsSettings, TheAttributionKeyIsThirtyTwoUpperCaseLettersAndDigitsAndARefusalNeverShowsTheValue) {
    // 26 letters and 6 digits make the 32 characters the rule asks for.
    engine::Result<content::GameSettings> good =
        content::ParseSettings("[analytics]\nattributionApiKey = \"ZYXWVUTSRQPONMLKJIHGFEDCBA987654\"\n", "my.toml");
    ASSERT_TRUE(good) << good.Message();
    EXPECT_EQ(good->analytics.attributionApiKey, "ZYXWVUTSRQPONMLKJIHGFEDCBA987654");

    struct Case {
        const char* what;
        const char* value;  // as written in the file
        const char* shown;  // a part of it that a message must not show
    };
    // Most rows break one part of the rule. The one with a space still has 32 characters, so the
    // length alone cannot refuse it. In the row after it, 31 valid characters are followed by one
    // letter of two UTF-8 bytes: 32 characters but 33 bytes. The last two are valid TOML of the
    // wrong type.
    const Case cases[] = {
        {"lower-case letters", "\"zyxwvutsrqponmlkjihgfedcba987654\"", "zyxwvutsrq"},
        {"one character short", "\"ZYXWVUTSRQPONMLKJIHGFEDCBA98765\"", "ZYXWVUTSRQ"},
        {"one character too many", "\"ZYXWVUTSRQPONMLKJIHGFEDCBA9876543\"", "ZYXWVUTSRQ"},
        {"a space inside", "\"ZYXWVUTSRQPONMLK JIHGFEDCBA98765\"", "ZYXWVUTSRQ"},
        {"a letter outside A to Z", "\"ZYXWVUTSRQPONMLKJIHGFEDCBA98765\xC3\x89\"", "ZYXWVUTSRQ"},
        {"empty", "\"\"", "\"\""},
        {"a number", "123456789", "123456789"},
        {"a list", "[\"ZYXWVUTSRQPONMLKJIHGFEDCBA987654\"]", "ZYXWVUTSRQ"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::Result<content::GameSettings> read =
            content::ParseSettings(std::string("[analytics]\nattributionApiKey = ") + c.value + "\n", "my.toml");
        ASSERT_FALSE(read);
        // The whole message is compared, so nothing can be added to it unnoticed. The setting
        // stands on the second line of the text, hence the 2.
        EXPECT_EQ(read.Message(), std::string("my.toml:2: analytics.attributionApiKey: ") + kForm);
        EXPECT_EQ(read.Message().find(c.shown), std::string::npos);
    }

    // A value the TOML parser cannot read at all: the parser's own message would quote it.
    engine::Result<content::GameSettings> unreadable =
        content::ParseSettings("[analytics]\nattributionApiKey = 12345678901234567890123456789012\n", "my.toml");
    ASSERT_FALSE(unreadable);
    // The number is too large for a 64-bit integer, so the parser itself gives up. Column 53 is
    // just past the value: 20 characters up to and including the space after the equals sign, then
    // 32 digits.
    EXPECT_EQ(unreadable.Message(), "my.toml:2:53: the value of attributionApiKey is not TOML (it is not shown)");
    // The same number under another setting shows that only the key's value is held back.
    engine::Result<content::GameSettings> other =
        content::ParseSettings("[flow]\nnormalAttackRepeat = 12345678901234567890123456789012\n", "my.toml");
    ASSERT_FALSE(other);
    EXPECT_NE(other.Message().find("12345678901234567890123456789012"), std::string::npos)
        << "other settings keep the parser's message";
}

// Points the global data path and Prefs at this test's own folder and store. The previous path is
// read while the members are initialised, before the constructor's body replaces it. The store is
// declared before the harness and is therefore destroyed after it.
struct AnalyticsScenes : ::testing::Test {
    test::TempFolder data;
    std::string previousDataPath = engine::Application::persistentDataPath;
    std::unique_ptr<engine::KeyValueStore> store = engine::KeyValueStore::OpenInMemory();
    test::Harness harness;
    content::GameSettings settings;

    AnalyticsScenes() {
        engine::Application::persistentDataPath = data.path().string();
        engine::Prefs::Use(store.get());
        settings.analytics.attributionApiKey = "ZYXWVUTSRQPONMLKJIHGFEDCBA987654";
        settings.flow.isDebugMode = true;
        settings.flow.isStartGame = false;
    }
    // Runs before the members are destroyed, so Prefs lets go of the store while it still exists
    // and later tests find the old data path.
    ~AnalyticsScenes() override {
        engine::Prefs::Use(nullptr);
        engine::Application::persistentDataPath = previousDataPath;
    }

    // Reads the file anew at each call, so the same name can be asked for before and after a
    // flush.
    std::vector<std::string> Lines(const char* file) const {
        return LinesOf(analytics::AnalyticsFiles::Folder(data.path()) / file);
    }
    // The object and its Button must exist: both are dereferenced without a check, so the scene
    // has to be built first.
    engine::Button& ButtonNamed(const char* name) { return *GameObject::Find(name)->GetComponent<engine::Button>(); }
};

TEST_F(AnalyticsScenes, BootCarriesTheFacadeThatStartsTheServicesAndOpensGameWhichKeepsIt) {
    content::RegisterScenes(harness.engine.scenes(), settings);
    ASSERT_TRUE(engine::SceneManager::LoadScene(content::kBootScene));
    harness.Step(1);
    ASSERT_NE(content::FindAnalytics(), nullptr);
    // Kept as a Ref across the change of scene, so the check after it can ask whether the object
    // still exists.
    engine::Ref<PlovanAnalytics> facade(content::FindAnalytics());
    EXPECT_TRUE(facade->loadScene);
    EXPECT_EQ(facade->attributionApiKey, settings.analytics.attributionApiKey);

    // One step brought Boot up; two more carry the flow on to Game without any input.
    harness.Step(2);
    EXPECT_EQ(engine::SceneManager::activeSceneName(), content::kGameScene);
    EXPECT_TRUE(facade);
    EXPECT_EQ(content::FindAnalytics(), facade.get()) << "Game makes no facade of its own after Boot";
    EXPECT_TRUE(facade->servicesStarted());
    EXPECT_EQ(Lines(analytics::AnalyticsFiles::kGameAnalyticsFile).size(), 0u) << "buffered until a flush";
    // Destroying the objects is what flushes the buffer: the file has no lines before this call
    // and two after it, in the order the calls were made.
    harness.scene().DestroyAll();
    EXPECT_EQ(Lines(analytics::AnalyticsFiles::kGameAnalyticsFile),
              (std::vector<std::string>{R"({"seq":1,"call":"initialize"})",
                                        R"({"seq":2,"call":"ad_revenue_subscription"})"}));
}

TEST_F(AnalyticsScenes, TheDemoScreenShowsItsLevelAndItsButtonsReportThroughTheFacade) {
    // Built directly, without Boot, so the facade found below comes from the demo scene itself.
    content::BuildAnalyticsDemoScene(harness.scene(), settings);
    harness.Step(1);
    const engine::Text& label = *GameObject::Find(content::kDemoLevelText)->GetComponent<engine::Text>();
    EXPECT_EQ(label.text, "Level 1");
    EXPECT_EQ(engine::Prefs::GetInt("level"), 1) << "a first launch stores level 1";
    ASSERT_TRUE(PlovanAnalytics::Instance());
    EXPECT_TRUE(PlovanAnalytics::Instance()->servicesStarted()) << "the demo starts the services itself";
    EXPECT_FALSE(harness.engine.scenes().hasPendingLoad()) << "and stays on its screen";

    // Raising the event stands in for a press, so no pointer input or layout is involved.
    ButtonNamed(content::kDemoStartButton).onClick.Raise();
    EXPECT_TRUE(harness.log.Contains(engine::LogLevel::Info, "Start! Level : 1"));
    ButtonNamed(content::kDemoWinButton).onClick.Raise();
    EXPECT_EQ(label.text, "Level 2");
    EXPECT_EQ(engine::Prefs::GetInt("level"), 2);
    // This second start is at level 2, the level the win has just stored.
    ButtonNamed(content::kDemoStartButton).onClick.Raise();
    ButtonNamed(content::kDemoFailButton).onClick.Raise();
    EXPECT_EQ(label.text, "Level 2") << "a loss keeps the level";
    EXPECT_TRUE(harness.log.Contains(engine::LogLevel::Info, "Fail! Level : 2"));

    const std::vector<std::string> metrics = Lines(analytics::AnalyticsFiles::kAppMetricsFile);
    // Start, win, start and fail are four presses and eight lines, which fits two lines a press.
    // The fourth press then begins at index 3 x 2 = 6, where the loss is looked for.
    ASSERT_EQ(metrics.size(), 8u);
    EXPECT_EQ(metrics[0], R"({"seq":1,"call":"report","event":"level_start","params":{"level":"1"}})");
    // Matched in part, so the sequence number and anything after the result are left open.
    EXPECT_NE(metrics[6].find(R"("event":"level_finish","params":{"level":"2","result":"lose")"), std::string::npos)
        << metrics[6];
}

TEST(AnalyticsCommandLine, TheDemoScreenOpensWithItsNameAndWritesIntoTheDataFolder) {
    test::TempFolder data;
    // Ten frames are enough for the demo to start the services; the file is read after the process
    // has ended, when the buffered calls have been written.
    test::Outcome run = test::RunHeroArena(
        "--headless --scene analytics-demo --frames 10 --log-level warning "
        "--data-dir " +
        data.path().string());
    EXPECT_EQ(run.exitCode, 0) << run.output;
    // At this log level ordinary information is not printed, so any output at all would be a
    // warning or worse.
    EXPECT_EQ(run.output, "") << "nothing to warn about";
    const std::vector<std::string> lines =
        LinesOf(analytics::AnalyticsFiles::Folder(data.path()) / analytics::AnalyticsFiles::kGameAnalyticsFile);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], R"({"seq":1,"call":"initialize"})");
}

TEST(AnalyticsCommandLine, AKeyOfAnotherFormStopsTheStartWithALineNamingTheSettingAndNotTheValue) {
    test::TempFolder data;
    // The value is wrong both in length, 30 characters, and in its lower-case letters and hyphens.
    const std::filesystem::path settings =
        test::WriteBytes(data / "mine.toml", "[analytics]\nattributionApiKey = \"not-a-key-of-the-service-00000\"\n");
    test::Outcome run = test::RunHeroArena("--headless --frames 1 --settings " + settings.string() + " --data-dir " +
                                           (data / "d").string());
    EXPECT_EQ(run.exitCode, 2) << run.output;
    EXPECT_NE(run.output.find(std::string("mine.toml:2: analytics.attributionApiKey: ") + kForm), std::string::npos)
        << run.output;
    // Only the beginning of the value is searched for, so a message quoting a shortened form would
    // fail too.
    EXPECT_EQ(run.output.find("not-a-key"), std::string::npos) << run.output;
    // The data folder is kept apart from the settings file, so an analytics folder in it could
    // only come from a started service.
    EXPECT_FALSE(std::filesystem::exists(data / "d" / "analytics")) << "nothing starts";
}

}  // namespace
