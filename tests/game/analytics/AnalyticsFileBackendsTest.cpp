// The file backends of the three services: one JSON line per call in the shape each file's reader expects, a
// "seq" that grows by one per line of a file across runs, lines that reach the disk at the app-metrics flush and
// at the end, and a file that cannot be written costing one warning and its own events, nothing else.
#include "engine/core/Log.h"
#include "game/analytics/AnalyticsFileBackends.h"
#include "tests/game/analytics/JsonLines.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

using analytics::AdAction;
using analytics::AdType;
using analytics::AnalyticsClients;
using analytics::AnalyticsFiles;
using analytics::ProgressionStatus;
using analyticstest::LinesOf;
using engine::LogLevel;

// Drives the file-backed analytics clients on real folders and checks the lines they leave.
// MakeFileClients gives three services that write to three files under one data folder. Lines are
// held back until the app-metrics flush or the end of the clients, so a test has to reach one of
// these before it reads a file. Each test has its own temporary folder and a capture of the log,
// where trouble with writing is reported.
struct FileBackends : ::testing::Test {
    test::TempFolder data;
    engine::LogCapture log;

    std::filesystem::path File(const char* name) const { return AnalyticsFiles::Folder(data.path()) / name; }
    std::vector<std::string> Lines(const char* name) const { return LinesOf(File(name)); }
};

TEST_F(FileBackends, EachCallIsOneLineOfItsFileInTheShapeItsServiceReads) {
    struct Case {
        const char* what;
        std::function<void(AnalyticsClients&)> call;
        const char* file;
        const char* line;
    };
    const Case cases[] = {
        {"start-up", [](AnalyticsClients& c) { c.gameAnalytics->Initialize(); }, AnalyticsFiles::kGameAnalyticsFile,
         R"({"seq":1,"call":"initialize"})"},
        {"ad revenue", [](AnalyticsClients& c) { c.gameAnalytics->SubscribeAdRevenueReports(); },
         AnalyticsFiles::kGameAnalyticsFile, R"({"seq":1,"call":"ad_revenue_subscription"})"},
        {"progression",
         [](AnalyticsClients& c) { c.gameAnalytics->NewProgressionEvent(ProgressionStatus::Start, "3"); },
         AnalyticsFiles::kGameAnalyticsFile, R"({"seq":1,"call":"progression","status":"start","name":"3"})"},
        {"progression with a score",
         [](AnalyticsClients& c) { c.gameAnalytics->NewProgressionEvent(ProgressionStatus::Fail, "3", 3); },
         AnalyticsFiles::kGameAnalyticsFile, R"({"seq":1,"call":"progression","status":"fail","name":"3","score":3})"},
        {"design", [](AnalyticsClients& c) { c.gameAnalytics->NewDesignEvent("level_start :3"); },
         AnalyticsFiles::kGameAnalyticsFile, R"({"seq":1,"call":"design","id":"level_start :3"})"},
        {"design with a value", [](AnalyticsClients& c) { c.gameAnalytics->NewDesignEvent("coins", 5.0); },
         AnalyticsFiles::kGameAnalyticsFile, R"({"seq":1,"call":"design","id":"coins","value":5.0})"},
        {"design whose name is not UTF-8", [](AnalyticsClients& c) { c.gameAnalytics->NewDesignEvent("a\xff"); },
         AnalyticsFiles::kGameAnalyticsFile, "{\"seq\":1,\"call\":\"design\",\"id\":\"a\xEF\xBF\xBD\"}"},
        {"ad",
         [](AnalyticsClients& c) {
             c.gameAnalytics->NewAdEvent(AdAction::Show, AdType::RewardedVideo, "mediation", "shop");
         },
         AnalyticsFiles::kGameAnalyticsFile,
         R"({"seq":1,"call":"ad","action":"show","type":"RewardedVideo","sdk":"mediation","placement":"shop"})"},
        {"report with its parameters in order",
         [](AnalyticsClients& c) {
             // These keys are not in alphabetical order, so a store that sorts them would give a
             // different line.
             c.appMetrics->ReportEvent("level_finish",
                                       {{"level", "3"}, {"result", "win"}, {"time", "75"}, {"progress", "100%"}});
         },
         AnalyticsFiles::kAppMetricsFile,
         R"({"seq":1,"call":"report","event":"level_finish","params":{"level":"3","result":"win","time":"75","progress":"100%"}})"},
        {"report without parameters", [](AnalyticsClients& c) { c.appMetrics->ReportEvent("tutorial_done"); },
         AnalyticsFiles::kAppMetricsFile, R"({"seq":1,"call":"report","event":"tutorial_done"})"},
        {"report with an empty map", [](AnalyticsClients& c) { c.appMetrics->ReportEvent("tutorial_done", {}); },
         AnalyticsFiles::kAppMetricsFile, R"({"seq":1,"call":"report","event":"tutorial_done"})"},
        {"flush", [](AnalyticsClients& c) { c.appMetrics->SendEventsBuffer(); }, AnalyticsFiles::kAppMetricsFile,
         R"({"seq":1,"call":"flush"})"},
        {"connect",
         [](AnalyticsClients& c) { c.attribution->GetClient("0123456789ABCDEFGHIJKLMNOPQRSTUV")->Connect(); },
         AnalyticsFiles::kAttributionFile, R"({"seq":1,"call":"connect"})"},
        {"event with a value", [](AnalyticsClients& c) { c.attribution->GetClient("")->SendEvent("level_start", "3"); },
         AnalyticsFiles::kAttributionFile, R"({"seq":1,"call":"event","name":"level_start","value":"3"})"},
        {"event without a value", [](AnalyticsClients& c) { c.attribution->GetClient("")->SendEvent("shop_opened"); },
         AnalyticsFiles::kAttributionFile, R"({"seq":1,"call":"event","name":"shop_opened"})"},
    };
    int round = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A folder of its own for each case keeps seq at 1; in a shared one the second call to the
        // same file would be numbered 2.
        const std::filesystem::path folder = data / std::to_string(round++);
        {
            AnalyticsClients clients = analytics::MakeFileClients(folder);
            c.call(clients);
        }  // the end of the backends writes what is buffered
        EXPECT_EQ(LinesOf(AnalyticsFiles::Folder(folder) / c.file), (std::vector<std::string>{c.line}));
        for (const char* other :
             {AnalyticsFiles::kGameAnalyticsFile, AnalyticsFiles::kAppMetricsFile, AnalyticsFiles::kAttributionFile})
            if (std::string(other) != c.file) {
                // The other two services exist but were not used, so their files must not have
                // been created.
                EXPECT_FALSE(std::filesystem::exists(AnalyticsFiles::Folder(folder) / other)) << other;
            }
    }
    EXPECT_TRUE(log.lines().empty());
}

// Both runs use the same folder and make the same calls, so the second has to carry on where the
// first one stopped: its first line in the game analytics file has number 4.
TEST_F(FileBackends, SeqGrowsByOnePerLineOfEachFileAndGoesOnInALaterRun) {
    constexpr const char* kKey = "0123456789ABCDEFGHIJKLMNOPQRSTUV";
    // The clients end with each pass, which writes their lines before the next run starts on the
    // files.
    for (int run = 0; run < 2; ++run) {
        AnalyticsClients clients = analytics::MakeFileClients(data.path());
        clients.gameAnalytics->Initialize();
        clients.gameAnalytics->NewDesignEvent("a");
        std::shared_ptr<analytics::AttributionClient> attribution = clients.attribution->GetClient(kKey);
        attribution->Connect();
        clients.appMetrics->ReportEvent("a");
        clients.appMetrics->SendEventsBuffer();
        attribution->SendEvent("a");
        clients.gameAnalytics->NewDesignEvent("b");
    }
    for (const char* file :
         {AnalyticsFiles::kGameAnalyticsFile, AnalyticsFiles::kAppMetricsFile, AnalyticsFiles::kAttributionFile}) {
        SCOPED_TRACE(file);
        const std::vector<std::string> lines = Lines(file);
        // Two runs of three calls make 6 lines for game analytics (one initialize and two designs
        // a run); the other two services get two calls a run, which makes 4.
        ASSERT_EQ(lines.size(), std::string(file) == AnalyticsFiles::kGameAnalyticsFile ? 6u : 4u);
        for (size_t i = 0; i < lines.size(); ++i) {
            EXPECT_EQ(nlohmann::json::parse(lines[i])["seq"], i + 1);
            EXPECT_EQ(lines[i].find(kKey), std::string::npos) << "the API key is never written";
        }
    }
}

// The broken line stays as it is and still counts: it holds number 2, so the new line is 3.
// Without the added line break the new text would run on from the half line, and a reader could
// parse neither.
TEST_F(FileBackends, ALineCutShortByAnEarlierRunGetsItsLineBreakBeforeTheNextLine) {
    test::WriteBytes(File(AnalyticsFiles::kAppMetricsFile), "{\"seq\":1,\"call\":\"flush\"}\n{\"seq\":2,\"ca");
    analytics::MakeFileClients(data.path()).appMetrics->SendEventsBuffer();
    EXPECT_EQ(
        Lines(AnalyticsFiles::kAppMetricsFile),
        (std::vector<std::string>{R"({"seq":1,"call":"flush"})", R"({"seq":2,"ca)", R"({"seq":3,"call":"flush"})"}));
}

TEST_F(FileBackends, LinesReachTheDiskAtTheAppMetricsFlushAndAtTheEnd) {
    AnalyticsClients clients = analytics::MakeFileClients(data.path());
    std::shared_ptr<analytics::AttributionClient> attribution = clients.attribution->GetClient("");
    clients.gameAnalytics->NewDesignEvent("a");
    clients.appMetrics->ReportEvent("a");
    attribution->SendEvent("a");
    EXPECT_EQ(test::ReadBytes(File(AnalyticsFiles::kGameAnalyticsFile)), "") << "buffered, not on the disk yet";
    EXPECT_EQ(test::ReadBytes(File(AnalyticsFiles::kAppMetricsFile)), "");

    clients.appMetrics->SendEventsBuffer();
    EXPECT_EQ(Lines(AnalyticsFiles::kGameAnalyticsFile).size(), 1u);
    // The report, and the flush, which writes a line for itself.
    EXPECT_EQ(Lines(AnalyticsFiles::kAppMetricsFile).size(), 2u);
    EXPECT_EQ(Lines(AnalyticsFiles::kAttributionFile).size(), 1u) << "the flush writes all three files";

    attribution->SendEvent("b");
    EXPECT_EQ(Lines(AnalyticsFiles::kAttributionFile).size(), 1u);
    // The test holds its own share of the attribution client, which keeps that object alive; both
    // this and the clients have to go before the last line can be expected in the file.
    attribution.reset();
    clients = {};
    EXPECT_EQ(Lines(AnalyticsFiles::kAttributionFile).size(), 2u) << "the end of the backends writes the rest";
}

// Three ways to fail go through the same 40 rounds of calls; the failing files are checked for one
// warning each, while the others must have all their lines.
TEST_F(FileBackends, AFileThatCannotBeWrittenIsOneWarningAndLosesOnlyItsOwnEvents) {
    using Files = std::vector<const char*>;
    // The order matters where all three fail, since warnings are matched by position: a round
    // starts with a design event, then a report, and ends with an attribution event.
    const Files all{AnalyticsFiles::kGameAnalyticsFile, AnalyticsFiles::kAppMetricsFile,
                    AnalyticsFiles::kAttributionFile};
    struct Case {
        const char* what;
        std::function<void(const std::filesystem::path& data)> spoil;
        size_t nameLength;  // of each design event: long lines fill a capped disk
        Files failing;      // in the order of their first line
    };
    const Case cases[] = {
        {"the analytics folder is a file",
         [](const std::filesystem::path& d) { test::WriteBytes(d / "analytics", "not a folder"); }, 1, all},
        {"its file is a folder",
         [](const std::filesystem::path& d) {
             // A folder with the file's own name blocks just that file; the other two can still be
             // made beside it.
             std::filesystem::create_directories(d / "analytics" / AnalyticsFiles::kGameAnalyticsFile);
         },
         1,
         {AnalyticsFiles::kGameAnalyticsFile}},
        {"the disk fills up", [](const std::filesystem::path&) {}, 4096, {AnalyticsFiles::kGameAnalyticsFile}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::TempFolder folder;
        c.spoil(folder.path());
        // The capture spans the whole test, so warnings from the case before have to go.
        log.Clear();
        {
            // No file may pass 64 KiB: forty long design events do, the other lines stay well below.
            test::FileSizeCap cap(64 * 1024);
            // Declared after the cap, so the clients end first and their last writes still meet
            // the limit. A long design line takes a little over 4096 bytes and the limit is 65536,
            // so the sixteenth no longer fits.
            AnalyticsClients clients = analytics::MakeFileClients(folder.path());
            for (int i = 0; i < 40; ++i) {
                clients.gameAnalytics->NewDesignEvent(std::string(c.nameLength, 'x'));
                clients.appMetrics->ReportEvent("a");
                clients.appMetrics->SendEventsBuffer();
                clients.attribution->GetClient("")->SendEvent("a");
            }
        }
        const std::filesystem::path analyticsFolder = AnalyticsFiles::Folder(folder.path());
        const std::vector<std::string> warnings = log.messages(LogLevel::Warning);
        // Stops here on a wrong count, because the loop below uses the same index in both lists.
        ASSERT_EQ(warnings.size(), c.failing.size()) << "one per file, however many events follow";
        // rfind with position 0 asks whether the message starts with this text; what follows the
        // bracket is left open.
        for (size_t i = 0; i < warnings.size(); ++i)
            EXPECT_EQ(
                warnings[i].rfind("Analytics: cannot write " + (analyticsFolder / c.failing[i]).string() + " (", 0), 0u)
                << warnings[i];
        for (const char* file : all) {
            // find compares pointers here, not characters; it works because both lists are made
            // from the same AnalyticsFiles constants.
            if (std::find(c.failing.begin(), c.failing.end(), file) != c.failing.end()) continue;
            // Each round adds a report and a flush to app metrics, 2 x 40 = 80 lines; the other
            // files get one line a round.
            const size_t expected = std::string(file) == AnalyticsFiles::kAppMetricsFile ? 80u : 40u;
            EXPECT_EQ(LinesOf(analyticsFolder / file).size(), expected) << file << " goes on";
        }
    }
}

// The clients still take calls without a folder, and three rounds of them produce one warning per
// service.
TEST_F(FileBackends, WithoutADataFolderEveryEventIsDroppedWithOneWarningPerFile) {
    {
        AnalyticsClients clients = analytics::MakeFileClients({});
        for (int i = 0; i < 3; ++i) {
            // The order of these calls sets the order of the expected warnings: game analytics,
            // attribution, then app metrics.
            clients.gameAnalytics->Initialize();
            clients.attribution->GetClient("")->Connect();
            clients.appMetrics->SendEventsBuffer();
        }
    }
    EXPECT_EQ(log.messages(LogLevel::Warning),
              (std::vector<std::string>{"Analytics: no data folder; the events of game-analytics.jsonl are dropped",
                                        "Analytics: no data folder; the events of attribution.jsonl are dropped",
                                        "Analytics: no data folder; the events of app-metrics.jsonl are dropped"}));
    // An empty path joined with the folder name would be a relative one, so this looks in the
    // working directory for a folder made by mistake.
    EXPECT_FALSE(std::filesystem::exists(AnalyticsFiles::kFolderName));
}

}  // namespace
