#pragma once
// The effect templates of VFXManager, built procedurally: per theme a normal and a special attack effect (a
// VFXController at the root over a looping particle effect in the theme's colours, with a spark trail in its second
// colour), and the one-shot particle flashes of mob deaths, hits, spawns and coin pick-ups.
#include "engine/core/Template.h"
#include "game/camera/VFXManager.h"
#include "game/flow/Constants.h"

#include <string>

namespace content {

/// The name of the VFXManager field of a theme's attack effect ("DragonBall_NormalAttack"); "" for EMPTY.
std::string AttackEffectName(Constants::AnimeType theme, bool special);
/// The attack effect of `theme`: looping, started by its VFXController's ActivateVFX. [Limit: a theme, not EMPTY]
engine::Template AttackEffect(Constants::AnimeType theme, bool special);
/// The effect on the hero during strikes (PlayerVFX): a looping glow, larger for special strikes.
engine::Template StrikeAuraEffect(bool special);
/// One-shot flashes that play as soon as they are created.
engine::Template SmokePoofSoftShadeEffect();
engine::Template PowEffect();
engine::Template HitMobEffect();
engine::Template HitCoinEffect();
engine::Template NovaSpawnMobEffect();
/// Sets all 25 templates of `manager`.
void FillEffectTemplates(VFXManager& manager);

}  // namespace content
