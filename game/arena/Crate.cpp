#include "game/arena/Crate.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/haptics/Haptics.h"
#include "game/arena/TweenAnimation.h"
#include "game/flow/GameManager.h"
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

void Crate::OpenCrate() {
    // Hero subsystem not in this build yet: FreezePlayer() of GameManager's playerController.
    engine::Haptics::HeavyImpact();
    if (topPartChest) {
        const float delay = isInLevel ? kLidDelayInLevel : 0.0f;
        PlovanTools::EulerAdd(*topPartChest, transform().right() * kLidAngle, kLidDuration, delay);
    }
    // Interface not in this build yet: raise OnCrateOpen of UIManager (the reward screen), and subscribe
    // OnContinueButton to UIManager's OnContinueButton.
}

void Crate::OnContinueButton() {
    // Hero subsystem not in this build yet: UnfreezePlayer() of GameManager's playerController.
    // Interface not in this build yet: unsubscribe from UIManager's OnContinueButton.
    Disapear();
}

void Crate::Disapear() {
    engine::Ref<engine::GameObject> self = gameObject();
    PlovanTools::ScaleTo0(transform(), kDisappearDuration, 0.0f, false, {}, [self] {
        if (self) engine::Destroy(*self);
    });
}
