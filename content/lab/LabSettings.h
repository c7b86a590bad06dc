#pragma once
// The tuning values of the hero lab: the [lab] table of the settings file. Defaults equal the shipped file's values.

namespace content {

class SettingsTable;

struct LabSettings {
    // No settings yet: they arrive with the subsystem's game classes.
};

/// The keys of [lab].
void Describe(SettingsTable& table, LabSettings& settings);

}  // namespace content
