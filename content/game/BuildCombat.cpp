#include "content/game/BuildCombat.h"

#include "content/combat/CarrierTemplates.h"
#include "content/game/BuildFlow.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/flow/GameManager.h"

namespace content {

void BuildCombat(const GameSceneBuild& build) {
    // Nothing in the scene from the start: the attack kinds ride on the hero and the mobs, and their carriers are
    // made from these templates during a run, under ProjectileContainer and ZonesAttackContainer.
    engine::GameObject* managers = engine::GameObject::Find(kGameManager);
    GameManager* game = managers ? managers->GetComponent<GameManager>() : nullptr;
    if (!game) {
        engine::Log::Error("BuildCombat: no {0} object with its GameManager; attacks have no carriers", kGameManager);
        return;
    }
    const CombatSettings& s = build.settings.combat;
    game->projectileTemplate = ProjectileTemplate(s);
    game->meleeFixTemplate = MeleeFixTemplate(s);
    game->zoneFixTemplate = ZoneFixTemplate(s);
}

}  // namespace content
