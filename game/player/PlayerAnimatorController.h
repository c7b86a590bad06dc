#pragma once
// PlayerAnimatorController: the facade between the hero's gameplay and its animator. It switches idle and running,
// plays the hit reaction, and plays one combat animation at a time: busy from SetCombatAnimation to the next
// accepted end, it turns the animation's two clip events (the blow, the end) into events for the combat loop.

#include "engine/animation/AnimationEventReceiver.h"
#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/flow/Constants.h"

#include <string>

class PlayerAnimatorController : public engine::Component, public engine::AnimationEventReceiver {
public:
    /// Raised when the playing combat animation reaches its blow.
    engine::Event<> OnAnimationCombatStartEvent;
    /// Raised when the playing combat animation ends (its end event, or the time limit).
    engine::Event<> OnAnimationCombatEndEvent;
    /// A combat animation is playing.
    bool isCombatBusy = false;
    /// Name of the bool parameter that makes the hero run (a setting; the outfit set-up overwrites it).
    std::string animationRun = Constants::ANIM_NEUTRALRUN;

    /// Answers the clip events "OnAnimationCombatStart" and "OnAnimationCombatEnd".
    void Awake() override;
    /// Finds the animator on its own object.
    void Start() override;
    /// Ends a combat animation that has outlived its time limit.
    void Update() override;

    /// Fires the trigger `_animation` and marks the facade busy. `_timeLimit` in seconds of game time after
    /// which the facade ends the animation by itself; -1: none.
    void SetCombatAnimation(const std::string& _animation, float _timeLimit);
    /// Both run bools off, only on the change from running (or when forced); the first request always applies.
    void SetCharacterIdle(bool _force);
    /// The run bool of `animationRun` on, only on the change from idle (or when forced).
    void SetCharacterRun(bool _force);
    /// Fires "GetHit" unless it is pending already.
    void SetCharacterHit();
    /// The blow: raises OnAnimationCombatStartEvent.
    void OnAnimationCombatStart();
    /// The end: when busy, frees the facade, fires "CancelCombat" and raises OnAnimationCombatEndEvent.
    void OnAnimationCombatEnd();

private:
    engine::Ref<engine::Animator> m_mainAnimator;
    bool m_isIdle = false;
    float m_fTLimitCombatAnimation = -1.0f;
    float m_fTStartCombatAnimation = 0.0f;
    std::string m_strCombatAnimation;
};
