#pragma once
// The tuning values of the arena world: the [arena] table of the settings file. Defaults equal the shipped
// file's values.

namespace content {

class SettingsTable;

struct ArenaSettings {
    // No settings yet: they arrive with the subsystem's game classes.
};

/// The keys of [arena].
void Describe(SettingsTable& table, ArenaSettings& settings);

}  // namespace content
