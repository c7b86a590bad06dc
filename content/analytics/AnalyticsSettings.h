#pragma once
// The tuning values of analytics: the [analytics] table of the settings file. They fill PlovanAnalytics, whose
// fields they are named after. Defaults equal the shipped file's values.

#include <string>

namespace content {

class SettingsTable;

struct AnalyticsSettings {
    /// The attribution service's API key: 32 upper-case letters and digits. The shipped value is the development
    /// key; a release build's settings file holds the service's own. A secret: never logged or shown.
    std::string attributionApiKey = "HEROARENA0DEVELOPMENT0KEY0000000";
};

/// The keys of [analytics].
void Describe(SettingsTable& table, AnalyticsSettings& settings);

}  // namespace content
