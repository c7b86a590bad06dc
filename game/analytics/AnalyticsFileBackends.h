#pragma once
// The default backends of the three analytics services: each call becomes one JSON line in a file of its own
// under <data folder>/analytics/ (JsonLinesFile gives every line its "seq"):
//
//   game-analytics.jsonl  {"seq":1,"call":"progression","status":"start","name":"3"}
//                         {"seq":2,"call":"design","id":"level_start :3"}
//   app-metrics.jsonl     {"seq":1,"call":"report","event":"level_start","params":{"level":"3"}}
//                         {"seq":2,"call":"flush"}
//   attribution.jsonl     {"seq":1,"call":"connect"}
//                         {"seq":2,"call":"event","name":"level_start","value":"3"}
//
// The app-metrics flush writes all three files to the disk; so does the end of the backends (the exit).

#include "game/analytics/AnalyticsClients.h"
#include "game/analytics/JsonLinesFile.h"

#include <filesystem>
#include <memory>

namespace analytics {

/// The three files of one data folder.
class AnalyticsFiles {
public:
    static constexpr const char* kFolderName = "analytics";
    static constexpr const char* kGameAnalyticsFile = "game-analytics.jsonl";
    static constexpr const char* kAttributionFile = "attribution.jsonl";
    static constexpr const char* kAppMetricsFile = "app-metrics.jsonl";

    /// `dataFolder`/analytics; empty when `dataFolder` is (a run without a data folder).
    static std::filesystem::path Folder(const std::filesystem::path& dataFolder);

    /// Under Folder(`dataFolder`); nothing is made on the disk before the first line.
    explicit AnalyticsFiles(const std::filesystem::path& dataFolder);

    /// Writes every buffered line of the three files to the disk.
    void Flush();

    JsonLinesFile gameAnalytics;
    JsonLinesFile attribution;
    JsonLinesFile appMetrics;
};

/// Clients that write into `dataFolder`/analytics/ (see above).
AnalyticsClients MakeFileClients(const std::filesystem::path& dataFolder);

class FileGameAnalytics final : public GameAnalyticsClient {
public:
    explicit FileGameAnalytics(std::shared_ptr<AnalyticsFiles> files) : m_files(std::move(files)) {}

    void Initialize() override;
    /// There is no one to ask: the answer is "not determined", at once.
    void RequestTrackingAuthorization(std::function<void(TrackingAuthorization)> onAnswer) override;
    void SubscribeAdRevenueReports() override;
    void NewProgressionEvent(ProgressionStatus status, const std::string& progression) override;
    void NewProgressionEvent(ProgressionStatus status, const std::string& progression, int score) override;
    void NewDesignEvent(const std::string& eventId) override;
    void NewDesignEvent(const std::string& eventId, double value) override;
    void NewAdEvent(AdAction action, AdType type, const std::string& adSdkName, const std::string& placement) override;

private:
    std::shared_ptr<AnalyticsFiles> m_files;
};

class FileAttributionClient final : public AttributionClient {
public:
    explicit FileAttributionClient(std::shared_ptr<AnalyticsFiles> files) : m_files(std::move(files)) {}

    void Connect() override;
    void SendEvent(const std::string& name) override;
    void SendEvent(const std::string& name, const std::string& value) override;

private:
    std::shared_ptr<AnalyticsFiles> m_files;
};

/// Hands out one client whatever the key; the key itself is never written.
class FileAttributionService final : public AttributionService {
public:
    explicit FileAttributionService(std::shared_ptr<AnalyticsFiles> files)
        : m_client(std::make_shared<FileAttributionClient>(std::move(files))) {}

    std::shared_ptr<AttributionClient> GetClient(const std::string& apiKey) override;

private:
    std::shared_ptr<FileAttributionClient> m_client;
};

class FileAppMetrics final : public AppMetricsClient {
public:
    explicit FileAppMetrics(std::shared_ptr<AnalyticsFiles> files) : m_files(std::move(files)) {}

    void ReportEvent(const std::string& name) override;
    /// An empty map is written as no map at all.
    void ReportEvent(const std::string& name, const EventParameters& parameters) override;
    /// Writes {"call":"flush"}, then the three files to the disk.
    void SendEventsBuffer() override;

private:
    std::shared_ptr<AnalyticsFiles> m_files;
};

}  // namespace analytics
