#include "content/game/BuildPlayer.h"

#include "content/camera/EffectTemplates.h"
#include "content/game/BuildCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/camera/VFXManager.h"
#include "game/player/PlayerManager.h"

namespace content {

void BuildPlayer(const GameSceneBuild& build) {
    auto& player = build.scene.CreateObject(kPlayerManager).AddComponent<PlayerManager>();
    player.heal = build.settings.player.heal;
    player.speed = build.settings.player.speed;
    // GameManager (game/flow) is not in this build yet: its playerTemplate = HeroTemplate(build.settings.player),
    // and PlayerManager::gameOver = [] { GameManager::Instance()->OnGameOver(); }.

    // The effects manager's object comes with the cameras; its templates are the hero's effects and the mobs'.
    if (engine::GameObject* effects = engine::GameObject::Find(kVFXManager))
        FillEffectTemplates(effects->AddComponent<VFXManager>());
    else
        engine::Log::Error("BuildPlayer: no {0} object; the attacks have no effects", kVFXManager);
}

}  // namespace content
