/*
 * Two flags drive the coin: canCheckDistance turns on once the fly-out time has passed, and from
 * then on Update recomputes canFollow every frame. While following, the coin closes in on the hero
 * until it is near enough for Collect, which hides it and pays out. Without a hero it never moves
 * by itself.
 */
#include "game/arena/Coin.h"

#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/haptics/Haptics.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "game/audio/GameSounds.h"
#include "game/camera/VFXManager.h"
#include "game/flow/GameManager.h"
#include "game/progress/DataPlayerManager.h"
#include "utility/extensions/DelayedCallExtensions.h"

void Coin::Start() {
    speed = 3.0f;
    if (auto gameManager = GameManager::Instance()) m_playerCur = gameManager->player;
    // The delayed call holds a reference it can test, so it does nothing if the coin is gone by
    // then.
    engine::Ref<Coin> self(*this);
    DelayedCallExtensions::Invoke(
        *this,
        [self] {
            if (self) self->canCheckDistance = true;
        },
        kFlyOutTime);
}

void Coin::Update() {
    if (!m_playerCur) return;
    const engine::Vector3 target = m_playerCur->transform().position();
    if (canCheckDistance) {
        // Tested anew each frame: a hero who gets out of range stops the coin, which keeps the
        // speed it has gained.
        canFollow = glm::distance(transform().position(), target) < distanceMax;
        if (!canFollow) return;
    } else if (!canFollow) {
        return;
    }

    // Covers a fraction of the remaining distance: at 60 frames a second and speed 3 that is 0.05,
    // or 5 percent per frame.
    transform().SetPosition(engine::math::Lerp(transform().position(), target, engine::Time::deltaTime * speed));
    speed += kSpeedGrowth;

    if (glm::distance(transform().position(), target) < kCollectDistance) Collect();
}

void Coin::Collect() {
    // With both flags off Update returns early, so the coin is not collected again while it
    // lingers.
    canFollow = false;
    canCheckDistance = false;
    for (auto* renderer : gameObject().GetComponentsInChildren<engine::Renderer>()) renderer->SetEnabled(false);
    engine::Ref<engine::GameObject> fx = StartFxCoin();
    engine::Haptics::MediumImpact();
    GameSounds::CoinPickUp();
    DelayedCallExtensions::Invoke(
        *this,
        [] {
            if (auto data = DataPlayerManager::Instance()) data->AddCoins(1);
        },
        0.0f);
    if (fx) engine::Destroy(*fx, kLinger);
    engine::Destroy(gameObject(), kLinger);
}

engine::Ref<engine::GameObject> Coin::StartFxCoin() {
    auto vfx = VFXManager::Instance();
    if (!vfx || !vfx->HitCoin || !m_playerCur) return {};
    const engine::Vector3 at = m_playerCur->transform().position() + engine::Vector3(0.0f, 2.0f, 0.0f);
    engine::GameObject& fx = engine::Instantiate(vfx->HitCoin, at, engine::math::Identity());
    if (auto* particles = fx.GetComponent<engine::ParticleSystem>()) particles->Play();
    return fx;
}
