#include "content/mobs/MobsSettings.h"

#include "content/settings/SettingsTable.h"

namespace content {

void Describe(SettingsTable&, MobsSettings&) {}

}  // namespace content
