/*
 * Ties the three damage volume sizes to keys of the same names, with a lower bound that excludes
 * zero edges.
 */
#include "content/combat/CombatSettings.h"

#include "content/settings/SettingsTable.h"

namespace content {

void Describe(SettingsTable& table, CombatSettings& s) {
    table.Vector3("projectileVolumeSize", s.projectileVolumeSize, 0.05f, 5.0f);
    table.Vector3("meleeVolumeSize", s.meleeVolumeSize, 0.05f, 10.0f);
    table.Vector3("zoneVolumeSize", s.zoneVolumeSize, 0.05f, 10.0f);
}

}  // namespace content
