#pragma once
// The tuning values of combat: the [combat] table of the settings file. Defaults equal the shipped file's values.

namespace content {

class SettingsTable;

struct CombatSettings {
    // No settings yet: they arrive with the subsystem's game classes.
};

/// The keys of [combat].
void Describe(SettingsTable& table, CombatSettings& settings);

}  // namespace content
