/*
 * Binds the hero's tuning keys to their fields and inclusive limits; the SettingsTable passed in
 * decides whether a call fills the field or writes it out.
 */
#include "content/player/PlayerSettings.h"

#include "content/settings/SettingsTable.h"

namespace content {

void Describe(SettingsTable& table, PlayerSettings& s) {
    table.Float("agentRadius", s.agentRadius, 0.1f, 2.0f);
    table.Float("agentHeight", s.agentHeight, 0.5f, 5.0f);
    table.Float("agentBaseOffset", s.agentBaseOffset, -1.0f, 2.0f);
    table.Float("colliderRadius", s.colliderRadius, 0.1f, 2.0f);
    table.Float("colliderHeight", s.colliderHeight, 0.5f, 5.0f);
    // Scales clip lengths, so the lower limit keeps them above zero: at 1.5 the 0.6 s SwordSlash
    // lasts 0.9 s, its blow at 0.45 × 0.9 ≈ 0.4 s.
    table.Float("combatSpeed", s.combatSpeed, 0.2f, 5.0f);
    table.Float("hitLength", s.hitLength, 0.05f, 3.0f);
    table.Vector3("normalStrikeVfxOffset", s.normalStrikeVfxOffset, -10.0f, 10.0f);
    table.Float("normalStrikeVfxScale", s.normalStrikeVfxScale, 0.0f, 10.0f);
    table.Vector3("specialStrikeVfxOffset", s.specialStrikeVfxOffset, -10.0f, 10.0f);
    table.Float("specialStrikeVfxScale", s.specialStrikeVfxScale, 0.0f, 10.0f);
    table.Float("heal", s.heal, 0.0f, 10000.0f);
    table.Float("speed", s.speed, 0.0f, 100.0f);
}

}  // namespace content
