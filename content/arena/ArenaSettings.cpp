#include "content/arena/ArenaSettings.h"

#include "content/settings/SettingsTable.h"

namespace content {

void Describe(SettingsTable&, ArenaSettings&) {}

}  // namespace content
