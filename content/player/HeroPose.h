#pragma once
// HeroPose: the hero's procedural pose. The character model is one rigid piece (body, outfit and weapons), so the
// pose moves the model as a whole from what the animator plays: a forward lean and a bob while running, a twist
// through each combat animation, a flinch on a hit, and rest when idle.
#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace content {

class HeroPose : public engine::Component {
public:
    /// The object that is posed (the character model under the hero).
    engine::Ref<engine::Transform> model;
    /// Degrees of forward lean while running.
    float runLean = 12.0f;
    /// World units of the running bob.
    float runBob = 0.06f;
    /// Degrees of twist at the peak of a combat animation.
    float combatTwist = 35.0f;
    /// Degrees of backward lean at the start of a hit reaction.
    float hitFlinch = 18.0f;

    void Start() override;
    /// After the animator has advanced this frame.
    void LateUpdate() override;

private:
    engine::Ref<engine::Animator> m_animator;
};

}  // namespace content
