#pragma once
// The hero's joints and key poses, for the PosedFigure on the hero. The character model is built of rigid parts
// (body, outfit pieces, weapons in the hands); the joints turn them: a spine at the hips carrying the head and the
// arms, and a leg at each hip. Idle breathes, each run has its gait (the neutral one swings the arms, the Naruto
// run leans in with the arms trailing), each combat animation winds up before its blow and follows through after
// it, and the hit reaction, on its own layer, is a flinch added to whatever plays.
//
//   figure.poses = HeroPoses();
#include "engine/animation/PosedFigure.h"

#include <memory>

namespace content {

/// The hero's joints, in the pose set's order.
enum HeroJoint { kHeroFigure, kHeroSpine, kHeroHead, kHeroArmLeft, kHeroArmRight, kHeroLegLeft, kHeroLegRight };

/// Shoulders of the character model: where the arms turn and where HeroTemplate hangs them.
inline constexpr float kShoulderY = 1.40f;
inline constexpr float kShoulderX = 0.31f;

/// One set shared by every hero.
std::shared_ptr<const engine::PoseSet> HeroPoses();

}  // namespace content
