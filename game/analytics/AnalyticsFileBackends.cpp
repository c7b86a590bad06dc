/*
 * Records analytics calls as JSON lines instead of sending them to a service. The clients made by
 * MakeFileClients share one AnalyticsFiles, and each appends to its own file in it. Appended lines
 * are buffered until a flush, and SendEventsBuffer of the app-metrics client flushes all three
 * files together.
 */
#include "game/analytics/AnalyticsFileBackends.h"

namespace analytics {

using Line = nlohmann::ordered_json;

// An empty folder stays empty: joining the name to it would give the relative path "analytics",
// which lies in the working directory.
std::filesystem::path AnalyticsFiles::Folder(const std::filesystem::path& dataFolder) {
    return dataFolder.empty() ? std::filesystem::path() : dataFolder / kFolderName;
}

AnalyticsFiles::AnalyticsFiles(const std::filesystem::path& dataFolder)
    : gameAnalytics(Folder(dataFolder), kGameAnalyticsFile),
      attribution(Folder(dataFolder), kAttributionFile),
      appMetrics(Folder(dataFolder), kAppMetricsFile) {}

void AnalyticsFiles::Flush() {
    gameAnalytics.Flush();
    attribution.Flush();
    appMetrics.Flush();
}

AnalyticsClients MakeFileClients(const std::filesystem::path& dataFolder) {
    // Shared ownership keeps the files alive until the last client that holds them is gone,
    // whichever of the three that is.
    auto files = std::make_shared<AnalyticsFiles>(dataFolder);
    return {std::make_shared<FileGameAnalytics>(files), std::make_shared<FileAttributionService>(files),
            std::make_shared<FileAppMetrics>(files)};
}

// ---- game analytics --------------------------------------------------------------------------------------

void FileGameAnalytics::Initialize() { m_files->gameAnalytics.Append({{"call", "initialize"}}); }

// The callback runs inside this call, after the line is appended, so the caller must be ready for
// the answer before it asks. An empty callback is skipped, since calling one would throw.
void FileGameAnalytics::RequestTrackingAuthorization(std::function<void(TrackingAuthorization)> onAnswer) {
    m_files->gameAnalytics.Append({{"call", "tracking_authorization"}});
    if (onAnswer) onAnswer(TrackingAuthorization::NotDetermined);
}

void FileGameAnalytics::SubscribeAdRevenueReports() {
    m_files->gameAnalytics.Append({{"call", "ad_revenue_subscription"}});
}

void FileGameAnalytics::NewProgressionEvent(ProgressionStatus status, const std::string& progression) {
    m_files->gameAnalytics.Append({{"call", "progression"}, {"status", ToString(status)}, {"name", progression}});
}

// Same "progression" call as the overload without a score; only the extra "score" key tells the
// lines apart.
void FileGameAnalytics::NewProgressionEvent(ProgressionStatus status, const std::string& progression, int score) {
    m_files->gameAnalytics.Append(
        {{"call", "progression"}, {"status", ToString(status)}, {"name", progression}, {"score", score}});
}

void FileGameAnalytics::NewDesignEvent(const std::string& eventId) {
    m_files->gameAnalytics.Append({{"call", "design"}, {"id", eventId}});
}

void FileGameAnalytics::NewDesignEvent(const std::string& eventId, double value) {
    m_files->gameAnalytics.Append({{"call", "design"}, {"id", eventId}, {"value", value}});
}

void FileGameAnalytics::NewAdEvent(AdAction action, AdType type, const std::string& adSdkName,
                                   const std::string& placement) {
    m_files->gameAnalytics.Append({{"call", "ad"},
                                   {"action", ToString(action)},
                                   {"type", ToString(type)},
                                   {"sdk", adSdkName},
                                   {"placement", placement}});
}

// ---- attribution -----------------------------------------------------------------------------------------

void FileAttributionClient::Connect() { m_files->attribution.Append({{"call", "connect"}}); }

void FileAttributionClient::SendEvent(const std::string& name) {
    m_files->attribution.Append({{"call", "event"}, {"name", name}});
}

// The "value" key is present even when the text is empty, unlike in the overload without a value.
void FileAttributionClient::SendEvent(const std::string& name, const std::string& value) {
    m_files->attribution.Append({{"call", "event"}, {"name", name}, {"value", value}});
}

std::shared_ptr<AttributionClient> FileAttributionService::GetClient(const std::string&) { return m_client; }

// ---- app metrics -----------------------------------------------------------------------------------------

void FileAppMetrics::ReportEvent(const std::string& name) {
    m_files->appMetrics.Append({{"call", "report"}, {"event", name}});
}

void FileAppMetrics::ReportEvent(const std::string& name, const EventParameters& parameters) {
    if (parameters.empty()) return ReportEvent(name);
    // An ordered object, so the parameters are written in the order they were filled. A repeated
    // key keeps its first place and takes the last value: a=1, b=2, a=3 becomes {"a":"3","b":"2"}.
    Line params = Line::object();
    for (const auto& [key, value] : parameters) params[key] = value;
    m_files->appMetrics.Append({{"call", "report"}, {"event", name}, {"params", params}});
}

void FileAppMetrics::SendEventsBuffer() {
    // Appended before the flush, so the marker reaches the disk along with the events it follows.
    m_files->appMetrics.Append({{"call", "flush"}});
    m_files->Flush();
}

}  // namespace analytics
