/*
 * Answers a hit or a death in two ways: it plays the effects listed on the mob, then makes
 * separate flashes from the templates of VFXManager, each with its own timed removal.
 */
#include "game/mobs/MobFx.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/camera/VFXManager.h"

namespace {

void PlayAll(const std::vector<engine::Ref<engine::ParticleSystem>>& effects) {
    // Empty list slots are skipped.
    for (const auto& effect : effects)
        if (effect) effect->Play();
}

}  // namespace

void MobFx::SpawnEffect(const engine::Template& effect, const engine::Vector3& position, float lifetime) {
    if (!effect) return;
    engine::GameObject& flash = engine::Instantiate(effect, position, engine::math::Identity());
    // A template without a particle system on its root is still placed and removed on time, only
    // not played from here.
    if (auto* particles = flash.GetComponent<engine::ParticleSystem>()) particles->Play();
    engine::Destroy(flash, lifetime);
}

void MobFx::OnHit() {
    engine::Log::Info("HIT");
    PlayAll(particulesHit);
    StartHitFx();
}

void MobFx::OnKill() {
    engine::Log::Info("Kill");
    PlayAll(particulesKill);
    StartDeathFx();
}

void MobFx::StartHitFx() {
    auto vfx = VFXManager::Instance();
    // When OnHit calls this, the mob's own effects have already been started, so a scene without
    // the manager loses only the flash.
    if (!vfx) return;
    SpawnEffect(vfx->HitMob, transform().position() + engine::Vector3(0.0f, kFlashHeight, 0.0f), kFlashLifetime);
}

void MobFx::StartDeathFx() {
    auto vfx = VFXManager::Instance();
    if (!vfx) return;
    const engine::Vector3 at = transform().position() + engine::Vector3(0.0f, kFlashHeight, 0.0f);
    SpawnEffect(vfx->Pow, at, kFlashLifetime);
    SpawnEffect(vfx->SmokePoofSoftShade, at, kFlashLifetime);
}
