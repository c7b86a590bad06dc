#pragma once
// LabCharacter: the lab's display character. Each confirmed slot makes it play the move of the confirmed theme:
// its animation controller has one trigger per theme name ("NARUTO"), set when the lab announces the theme.

#include "engine/animation/AnimationEventReceiver.h"
#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <string>

class LabCharacter : public engine::Component, public engine::AnimationEventReceiver {
public:
    /// Answers its clips' events.
    void Awake() override;
    /// Listens to the lab's confirmed themes. Each enabling adds one more subscription; none is removed (the
    /// character lives and dies with the lab, which holds the event).
    void OnEnable() override;
    /// Looks up its animation controller.
    void Start() override;

    /// Sets the trigger named `animeType`.
    void MakeAnimation(std::string animeType);
    /// Receivers of the clips' events; they do nothing.
    void OnAnimationCombatStart() {}
    void OnAnimationCombatEnd() {}

    engine::Ref<engine::Animator> animationController() const { return m_animationController; }

private:
    engine::Ref<engine::Animator> m_animationController;
};
