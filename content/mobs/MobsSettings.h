#pragma once
// The tuning values of the mobs: the [mobs] table of the settings file. Defaults equal the shipped file's values.

namespace content {

class SettingsTable;

struct MobsSettings {
    // No settings yet: they arrive with the subsystem's game classes.
};

/// The keys of [mobs].
void Describe(SettingsTable& table, MobsSettings& settings);

}  // namespace content
