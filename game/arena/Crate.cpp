#include "game/arena/Crate.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/haptics/Haptics.h"
#include "game/arena/TweenAnimation.h"
#include "game/audio/GameSounds.h"
#include "game/flow/GameManager.h"
#include "game/player/PlayerController.h"
#include "game/ui/UIManager.h"
#include "utility/core/PlovanTools.h"

using PlovanLibrary::Core::PlovanTools;

engine::Ref<Crate> Crate::CreateOn(engine::Transform& spot) {
    auto gameManager = GameManager::Instance();
    if (!gameManager || !gameManager->crateTemplate) return {};
    // Made where the template puts it, then moved onto the spot keeping its world placement, then set exactly.
    engine::GameObject& crate = engine::Instantiate(gameManager->crateTemplate);
    crate.transform().SetParent(&spot, true);
    crate.transform().SetLocalPosition(kSpotOffset);
    crate.transform().SetLocalRotation(engine::math::Identity());
    return crate.GetComponent<Crate>();
}

void Crate::SpawnCrate() {
    if (chestBody) chestBody->gameObject().SetActive(true);
    if (_tweenAnimation) _tweenAnimation->Play();
}

void Crate::OnTriggerEnter(engine::Collider& other) {
    if (!other.CompareTag("Player") || isOpen) return;
    OpenCrate();
    isOpen = true;
}

namespace {
engine::Ref<PlayerController> HeroController() {
    auto gameManager = GameManager::Instance();
    return gameManager ? gameManager->playerController : engine::Ref<PlayerController>();
}
}  // namespace

void Crate::OpenCrate() {
    if (auto controller = HeroController()) controller->FreezePlayer();
    engine::Haptics::HeavyImpact();
    GameSounds::CrateOpen();
    const float delay = isInLevel ? kLidDelayInLevel : 0.0f;
    if (topPartChest)
        PlovanTools::EulerAdd(*topPartChest, transform().right() * kLidAngle, kLidDuration, delay, {},
                              [] { GameSounds::CrateReward(); });
    // The reward screen; its continue action lets the hero go. Without an interface in the scene there is no
    // such action, and the hero goes on by itself so that no crate leaves it frozen.
    if (auto ui = UIManager::Instance()) {
        ui->OnCrateOpen.Raise();
        ui->OnContinueButton.Add(this, &Crate::OnContinueButton);
    } else if (auto controller = HeroController()) {
        controller->UnfreezePlayer();
    }
}

void Crate::OnContinueButton() {
    if (auto controller = HeroController()) controller->UnfreezePlayer();
    if (auto ui = UIManager::Instance()) ui->OnContinueButton.Remove(this, &Crate::OnContinueButton);
    Disapear();
}

void Crate::Disapear() {
    engine::Ref<engine::GameObject> self = gameObject();
    PlovanTools::ScaleTo0(transform(), kDisappearDuration, 0.0f, false, {}, [self] {
        if (self) engine::Destroy(*self);
    });
}
