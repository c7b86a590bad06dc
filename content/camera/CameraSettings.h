#pragma once
// The tuning values of the cameras and effects: the [camera] table of the settings file. Defaults equal the shipped
// file's values.

namespace content {

class SettingsTable;

struct CameraSettings {
    // No settings yet: they arrive with the subsystem's game classes.
};

/// The keys of [camera].
void Describe(SettingsTable& table, CameraSettings& settings);

}  // namespace content
