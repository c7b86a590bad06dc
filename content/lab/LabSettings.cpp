#include "content/lab/LabSettings.h"

#include "content/settings/SettingsTable.h"

namespace content {

void Describe(SettingsTable&, LabSettings&) {}

}  // namespace content
