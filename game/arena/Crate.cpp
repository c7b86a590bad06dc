#include "game/arena/Crate.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/haptics/Haptics.h"
#include "game/arena/TweenAnimation.h"
#include "game/audio/GameSounds.h"
#include "game/flow/GameManager.h"
#include "game/player/PlayerController.h"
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
    // Interface not in this build yet: raise OnCrateOpen of UIManager (the reward screen), and subscribe
    // OnContinueButton to UIManager's OnContinueButton.
    // Until that screen exists nothing calls OnContinueButton, so the open lid lets the hero go: the freeze above
    // is matched by the unfreeze when the lid has turned (a crate opens once, so once), and the crate stays open
    // on its spot. When the screen lands this completion call goes, and OnContinueButton's unfreeze takes its place.
    engine::Ref<Crate> self(*this);
    auto letGo = [self] {
        if (!self) return;
        GameSounds::CrateReward();
        if (auto controller = HeroController()) controller->UnfreezePlayer();
    };
    if (topPartChest) {
        const float delay = isInLevel ? kLidDelayInLevel : 0.0f;
        PlovanTools::EulerAdd(*topPartChest, transform().right() * kLidAngle, kLidDuration, delay, {}, letGo);
    } else {
        letGo();
    }
}

void Crate::OnContinueButton() {
    if (auto controller = HeroController()) controller->UnfreezePlayer();
    // Interface not in this build yet: unsubscribe from UIManager's OnContinueButton.
    Disapear();
}

void Crate::Disapear() {
    engine::Ref<engine::GameObject> self = gameObject();
    PlovanTools::ScaleTo0(transform(), kDisappearDuration, 0.0f, false, {}, [self] {
        if (self) engine::Destroy(*self);
    });
}
