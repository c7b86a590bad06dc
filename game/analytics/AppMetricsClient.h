#pragma once
// The app-metrics service as the game sees it: named events with an optional map of text parameters, buffered by
// the client until it is told to send them.

#include <string>
#include <utility>
#include <vector>

namespace analytics {

/// An event's parameters, in the order they are filled (the order is part of what is sent).
using EventParameters = std::vector<std::pair<std::string, std::string>>;

class AppMetricsClient {
public:
    virtual ~AppMetricsClient() = default;

    virtual void ReportEvent(const std::string& name) = 0;
    virtual void ReportEvent(const std::string& name, const EventParameters& parameters) = 0;
    /// Sends the buffered events now.
    virtual void SendEventsBuffer() = 0;
};

}  // namespace analytics
