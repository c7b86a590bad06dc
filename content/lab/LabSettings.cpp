#include "content/lab/LabSettings.h"

#include "content/settings/SettingsTable.h"

namespace content {

void Describe(SettingsTable& table, LabSettings& s) {
    // A drag must move the strip, and a full swipe should not fling it past more than a row of items.
    table.Float("sensitivity", s.sensitivity, 0.5f, 50.0f);
    // The snap divides by the spacing.
    table.Float("offsetX", s.offsetX, 0.1f, 20.0f);
    table.Float("snapSpeed", s.snapSpeed, 0.5f, 100.0f);
    // One item at least, and no more than the themes a row holds.
    table.Int("nbClothesToDisplay", s.nbClothesToDisplay, 1, 10);
}

}  // namespace content
