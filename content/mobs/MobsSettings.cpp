/*
 * Ties each key of the mobs' table to its field in `s`, along with the lowest and highest value
 * for it; a new field needs its own line here to be described.
 */
#include "content/mobs/MobsSettings.h"

#include "content/settings/SettingsTable.h"

namespace content {

void Describe(SettingsTable& table, MobsSettings& s) {
    table.Float("speedMelee", s.speedMelee, 0.0f, 20.0f);
    table.Float("speedRange", s.speedRange, 0.0f, 20.0f);
    table.Float("speedZone", s.speedZone, 0.0f, 20.0f);
    table.Float("freqenceAttackMelee", s.freqenceAttackMelee, 0.1f, 30.0f);
    table.Float("freqenceAttackRange", s.freqenceAttackRange, 0.1f, 30.0f);
    table.Float("freqenceAttackZone", s.freqenceAttackZone, 0.1f, 30.0f);
    table.Float("distanceAttackMelee", s.distanceAttackMelee, 0.1f, 20.0f);
    table.Int("frequencyRefreshMelee", s.frequencyRefreshMelee, 0, 30);
    table.Float("distanceFromPlayerRange", s.distanceFromPlayerRange, 0.0f, 50.0f);
    table.Float("delayAttackRange", s.delayAttackRange, 0.0f, 10.0f);
    table.Int("frequencyRefreshZone", s.frequencyRefreshZone, 0, 30);
    table.Float("delayAttackZone", s.delayAttackZone, 0.0f, 10.0f);
    table.Float("warningZone", s.warningZone, 0.0f, 10.0f);
    // Added to warningZone to make the zone's timeOut, 0.8 + 0.6 = 1.4 seconds by default, so a
    // value above zero leaves time after the warning.
    table.Float("hurtZone", s.hurtZone, 0.05f, 10.0f);
    table.Float("scaleZone", s.scaleZone, 0.5f, 10.0f);
    table.Float("agentRadius", s.agentRadius, 0.1f, 3.0f);
    table.Float("agentHeight", s.agentHeight, 0.2f, 5.0f);
    table.Float("colliderRadius", s.colliderRadius, 0.1f, 3.0f);
    // Also sizes the drawn figure: 0.2 scales a level 1 body by 0.1, and zero would flatten it to
    // nothing.
    table.Float("colliderHeight", s.colliderHeight, 0.2f, 5.0f);
    table.Int("coinsPerMob", s.coinsPerMob, 0, 50);
}

}  // namespace content
