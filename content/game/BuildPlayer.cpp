#include "content/game/BuildPlayer.h"

#include "content/camera/EffectTemplates.h"
#include "content/game/BuildCamera.h"
#include "content/game/BuildFlow.h"
#include "content/player/HeroTemplate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/camera/VFXManager.h"
#include "game/flow/GameManager.h"
#include "game/player/PlayerManager.h"

namespace content {

void BuildPlayer(const GameSceneBuild& build) {
    auto& player = build.scene.CreateObject(kPlayerManager).AddComponent<PlayerManager>();
    player.heal = build.settings.player.heal;
    player.speed = build.settings.player.speed;
    // The game flow creates the hero from this template when a run starts.
    engine::GameObject* managers = engine::GameObject::Find(kGameManager);
    if (GameManager* game = managers ? managers->GetComponent<GameManager>() : nullptr)
        game->playerTemplate = HeroTemplate(build.settings.player);
    else engine::Log::Error("BuildPlayer: no {0} object; a run starts without a hero", kGameManager);
    // The hook outlives scene loads, so it looks the manager up at the call and captures nothing.
    PlayerManager::gameOver = [] {
        if (auto game = GameManager::Instance()) game->OnGameOver();
    };

    // The effects manager's object comes with the cameras; its templates are the hero's effects and the mobs'.
    if (engine::GameObject* effects = engine::GameObject::Find(kVFXManager))
        FillEffectTemplates(effects->AddComponent<VFXManager>());
    else engine::Log::Error("BuildPlayer: no {0} object; the attacks have no effects", kVFXManager);
}

}  // namespace content
