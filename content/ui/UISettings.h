#pragma once
// The tuning values of the game interface: the [ui] table of the settings file. Defaults equal the shipped
// file's values.

namespace content {

class SettingsTable;

struct UISettings {
    // No settings yet: they arrive with the subsystem's game classes.
};

/// The keys of [ui].
void Describe(SettingsTable& table, UISettings& settings);

}  // namespace content
