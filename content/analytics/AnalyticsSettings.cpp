/*
 * Binds no keys, leaving both the table and the settings untouched.
 */
#include "content/analytics/AnalyticsSettings.h"

#include "content/settings/SettingsTable.h"

namespace content {

void Describe(SettingsTable&, AnalyticsSettings&) {}

}  // namespace content
