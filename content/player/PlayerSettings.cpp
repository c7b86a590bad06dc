#include "content/player/PlayerSettings.h"

#include "content/settings/SettingsTable.h"

namespace content {

void Describe(SettingsTable&, PlayerSettings&) {}

}  // namespace content
