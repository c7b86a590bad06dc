#pragma once
// The hero's template: a character on the hero's navigation surface (agent of hero type), with a kinematic body
// and a capsule tagged "Player", its animator and the animation facade, movement and its freeze switch, the
// combat fields and tap input, the outfit set-up with the catalogue of all thirty pieces and one weapon per theme,
// and the two strike effects. The game flow creates it, then dresses and arms it by outfit.
//
//   engine::Template hero = HeroTemplate(settings.player);   // the loaded [player] table
#include "content/player/PlayerSettings.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Template.h"

#include <span>

namespace content {

/// One authored combat animation: its trigger, clip length in seconds, and the moments (fractions of the clip) of
/// its blow and end events.
struct CombatClip {
    const char* name;
    float length;
    float blow;
    float end;
};

/// The hero's combat animations, one per animation name of the outfit tables.
std::span<const CombatClip> HeroCombatClips();

/// Idle, the two runs on their bools, "GetHit" on a layer of its own, and one combat state per clip, entered from
/// any state on its trigger and left on "CancelCombat".
engine::AnimatorControllerPtr HeroAnimatorController(const PlayerSettings& settings = {});

/// Bare arms under a character model (the shoulders of HeroPose), for outfits that leave them showing.
void AddArms(engine::Transform& model);

/// The template "Player".
engine::Template HeroTemplate(const PlayerSettings& settings = {});

}  // namespace content
