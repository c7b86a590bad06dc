/*
 * Turns calls on the analytics interfaces into lines of text in a list that belongs to the test.
 * The spies hold that list by reference, so it must outlive their use, and a test can clear it
 * between steps without rebuilding them. RecordingClients creates the spies and passes them on as
 * interfaces through clients(), while its own typed pointers let a test reach what the interfaces
 * do not offer, such as onAnswer. Tests compare whole lines, so a change of wording here changes
 * what they must expect.
 */
#pragma once
// Spies for the three analytics services: every call any of them receives is appended, as one short line, to one
// shared list, so a test reads the exact order of the calls across the three services.
//
//   "analytics progression start 3"       "metrics level_start level=3"       "attribution level_start 3"
//   "analytics design level_start :3"     "metrics flush"                     "attribution connect"

#include "game/analytics/AnalyticsClients.h"

#include <fmt/format.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace analyticstest {

using Calls = std::vector<std::string>;

class RecordingGameAnalytics final : public analytics::GameAnalyticsClient {
public:
    explicit RecordingGameAnalytics(Calls& calls) : m_calls(calls) {}

    /// The answer callback of the last tracking question, for the test to answer.
    std::function<void(analytics::TrackingAuthorization)> onAnswer;

    void Initialize() override { m_calls.push_back("analytics initialize"); }
    // Keeps the callback without calling it, so the code under test goes on waiting until the test
    // calls onAnswer with the answer it wants.
    void RequestTrackingAuthorization(std::function<void(analytics::TrackingAuthorization)> answer) override {
        m_calls.push_back("analytics tracking?");
        onAnswer = std::move(answer);
    }
    void SubscribeAdRevenueReports() override { m_calls.push_back("analytics ad revenue"); }
    void NewProgressionEvent(analytics::ProgressionStatus status, const std::string& progression) override {
        m_calls.push_back(fmt::format("analytics progression {} {}", analytics::ToString(status), progression));
    }
    // The word "score" in the line shows which overload was called: "analytics progression
    // complete 3 score 3" against "analytics progression start 3".
    void NewProgressionEvent(analytics::ProgressionStatus status, const std::string& progression, int score) override {
        m_calls.push_back(
            fmt::format("analytics progression {} {} score {}", analytics::ToString(status), progression, score));
    }
    void NewDesignEvent(const std::string& eventId) override { m_calls.push_back("analytics design " + eventId); }
    // The value arrives as a double, but tests expect a whole number without a fraction: 5 reads
    // "analytics design tutorial_done 5".
    void NewDesignEvent(const std::string& eventId, double value) override {
        m_calls.push_back(fmt::format("analytics design {} {}", eventId, value));
    }
    void NewAdEvent(analytics::AdAction action, analytics::AdType type, const std::string& adSdkName,
                    const std::string& placement) override {
        m_calls.push_back(fmt::format("analytics ad {} {} {} {}", analytics::ToString(action),
                                      analytics::ToString(type), adSdkName, placement));
    }

private:
    Calls& m_calls;
};

// Plays both the service and the client it hands out, so one object sees the whole exchange. It
// must be owned by a shared_ptr, as RecordingClients does, because GetClient relies on
// shared_from_this.
class RecordingAttribution final : public analytics::AttributionService,
                                   public analytics::AttributionClient,
                                   public std::enable_shared_from_this<RecordingAttribution> {
public:
    explicit RecordingAttribution(Calls& calls) : m_calls(calls) {}

    std::shared_ptr<analytics::AttributionClient> GetClient(const std::string& apiKey) override {
        m_calls.push_back("attribution client " + apiKey);
        // The returned pointer shares ownership with the spy and points at its client side.
        // Repeated requests yield the same object, but each adds a line, which makes a
        // reconnection visible.
        return std::shared_ptr<analytics::AttributionClient>(shared_from_this(), this);
    }
    void Connect() override { m_calls.push_back("attribution connect"); }
    void SendEvent(const std::string& name) override { m_calls.push_back("attribution " + name); }
    void SendEvent(const std::string& name, const std::string& value) override {
        m_calls.push_back("attribution " + name + " " + value);
    }

private:
    Calls& m_calls;
};

class RecordingAppMetrics final : public analytics::AppMetricsClient {
public:
    explicit RecordingAppMetrics(Calls& calls) : m_calls(calls) {}

    void ReportEvent(const std::string& name) override { m_calls.push_back("metrics " + name); }
    void ReportEvent(const std::string& name, const analytics::EventParameters& parameters) override {
        std::string line = "metrics " + name;
        // Parameters are written in the order the container yields them, so that order is part of
        // what tests compare, as in "metrics level_finish level=3 result=win time=75
        // progress=100%".
        for (const auto& [key, value] : parameters) line += " " + key + "=" + value;
        m_calls.push_back(line);
    }
    // A flush gets a line of its own, so tests can see whether it falls before or after the
    // attribution call.
    void SendEventsBuffer() override { m_calls.push_back("metrics flush"); }

private:
    Calls& m_calls;
};

/// The three spies, writing into one list.
struct RecordingClients {
    explicit RecordingClients(Calls& calls)
        : gameAnalytics(std::make_shared<RecordingGameAnalytics>(calls)),
          attribution(std::make_shared<RecordingAttribution>(calls)),
          appMetrics(std::make_shared<RecordingAppMetrics>(calls)) {}

    // The order in the braces has to match the fields of AnalyticsClients. The receiver works with
    // the same spies that this struct keeps.
    analytics::AnalyticsClients clients() const { return {gameAnalytics, attribution, appMetrics}; }

    std::shared_ptr<RecordingGameAnalytics> gameAnalytics;
    std::shared_ptr<RecordingAttribution> attribution;
    std::shared_ptr<RecordingAppMetrics> appMetrics;
};

}  // namespace analyticstest
