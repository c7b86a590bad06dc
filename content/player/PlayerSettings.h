#pragma once
// The tuning values of the hero: the [player] table of the settings file. Defaults equal the shipped file's values.

namespace content {

class SettingsTable;

struct PlayerSettings {
    // No settings yet: they arrive with the subsystem's game classes.
};

/// The keys of [player].
void Describe(SettingsTable& table, PlayerSettings& settings);

}  // namespace content
