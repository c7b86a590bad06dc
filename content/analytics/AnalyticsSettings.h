#pragma once
// The tuning values of analytics: the [analytics] table of the settings file. Defaults equal the shipped file's values.

namespace content {

class SettingsTable;

struct AnalyticsSettings {
    // No settings yet: they arrive with the subsystem's game classes.
};

/// The keys of [analytics].
void Describe(SettingsTable& table, AnalyticsSettings& settings);

}  // namespace content
