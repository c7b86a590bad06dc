/*
 * Registers no keys, as UISettings has no fields to fill.
 */
#include "content/ui/UISettings.h"

#include "content/settings/SettingsTable.h"

namespace content {

void Describe(SettingsTable&, UISettings&) {}

}  // namespace content
