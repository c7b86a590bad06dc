#include "content/analytics/AnalyticsSettings.h"

#include "content/settings/SettingsTable.h"
#include "game/analytics/AttributionClient.h"

namespace content {

void Describe(SettingsTable& table, AnalyticsSettings& s) {
    table.Secret("attributionApiKey", s.attributionApiKey, analytics::kAttributionApiKeyForm,
                 &analytics::IsAttributionApiKey);
}

}  // namespace content
