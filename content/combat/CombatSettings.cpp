#include "content/combat/CombatSettings.h"

#include "content/settings/SettingsTable.h"

namespace content {

void Describe(SettingsTable&, CombatSettings&) {}

}  // namespace content
