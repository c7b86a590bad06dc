#pragma once
// The tuning values of the hero lab: the [lab] table of the settings file. They fill the outfit strip's
// ClothSelectionHandler, whose fields they are named after. Defaults equal the shipped file's values.

namespace content {

class SettingsTable;

struct LabSettings {
    /// Strip units the strip moves for a drag across the whole screen width.
    float sensitivity = 6.0f;
    /// Strip units between two items of a row.
    float offsetX = 2.0f;
    /// Share of the way to the snap target covered per second (times the frame time).
    float snapSpeed = 12.0f;
    /// Items shown per row; the rest of a row is hidden.
    int nbClothesToDisplay = 10;
};

/// The keys of [lab].
void Describe(SettingsTable& table, LabSettings& settings);

}  // namespace content
