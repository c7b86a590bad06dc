#pragma once
// MobFx: a mob's particle feedback. A hit plays the mob's own hit effects and a red flash over it; a death plays
// its death effects, a "pow" flash and a smoke puff. The flashes are made from the scene's shared effect
// templates and live on their own, so they finish where they were made after the mob is gone.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/render/ParticleSystem.h"

#include <vector>

class MobFx : public engine::Component {
public:
    /// Effects on the mob played on every hit, in list order.
    std::vector<engine::Ref<engine::ParticleSystem>> particulesHit;
    /// Effects on the mob played on its death, in list order.
    std::vector<engine::Ref<engine::ParticleSystem>> particulesKill;

    /// World units above the mob's position where the hit and death flashes appear.
    static constexpr float kFlashHeight = 2.0f;
    /// Seconds the hit and death flashes live.
    static constexpr float kFlashLifetime = 2.0f;

    /// Logs "HIT", plays the hit effects, then StartHitFx.
    void OnHit();
    /// Logs "Kill", plays the death effects, then StartDeathFx.
    void OnKill();
    /// A HitMob flash over the mob.
    void StartHitFx();
    /// A Pow flash and a SmokePoofSoftShade puff over the mob.
    void StartDeathFx();

    /// Makes `effect` at `position` (unturned, at the scene root), plays it and destroys it `lifetime` seconds
    /// later; nothing for an empty template.
    static void SpawnEffect(const engine::Template& effect, const engine::Vector3& position, float lifetime);
};
