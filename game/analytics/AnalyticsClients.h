#pragma once
// The three outside services PlovanAnalytics reports to, as one bundle: the game-analytics client, the
// attribution service (which hands out the attribution client for an API key) and the app-metrics client.

#include "game/analytics/AppMetricsClient.h"
#include "game/analytics/AttributionClient.h"
#include "game/analytics/GameAnalyticsClient.h"

#include <memory>

namespace analytics {

struct AnalyticsClients {
    std::shared_ptr<GameAnalyticsClient> gameAnalytics;
    std::shared_ptr<AttributionService> attribution;
    std::shared_ptr<AppMetricsClient> appMetrics;

    bool complete() const { return gameAnalytics && attribution && appMetrics; }
};

}  // namespace analytics
