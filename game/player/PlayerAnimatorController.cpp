/*
 * Drives the hero's animator through bools for running and triggers for single animations.
 * SetCombatAnimation opens a busy period that closes in OnAnimationCombatEnd, reached from the
 * clip's end event or from Update once the time limit has passed. Start must have found the
 * animator before an animation is requested.
 */
#include "game/player/PlayerAnimatorController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/flow/Constants.h"

void PlayerAnimatorController::Awake() {
    isCombatBusy = false;
    AnswerAnimationEvent("OnAnimationCombatStart", [this] { OnAnimationCombatStart(); });
    AnswerAnimationEvent("OnAnimationCombatEnd", [this] { OnAnimationCombatEnd(); });
}

void PlayerAnimatorController::Start() { m_mainAnimator = gameObject().GetComponent<engine::Animator>(); }

void PlayerAnimatorController::Update() {
    // Exactly -1 switches the limit off; with a limit of 2, the first frame more than 2 s after
    // the start ends the animation.
    if (m_fTLimitCombatAnimation != -1.0f && engine::Time::time - m_fTStartCombatAnimation > m_fTLimitCombatAnimation)
        OnAnimationCombatEnd();
}

void PlayerAnimatorController::SetCombatAnimation(const std::string& _animation, float _timeLimit) {
    m_strCombatAnimation = _animation;
    isCombatBusy = true;
    m_fTLimitCombatAnimation = _timeLimit;
    m_fTStartCombatAnimation = engine::Time::time;
    m_mainAnimator->SetTrigger(_animation);
}

void PlayerAnimatorController::SetCharacterIdle(bool _force) {
    if (m_isIdle && !_force) return;
    m_isIdle = true;
    // Both are cleared because animationRun may name either one.
    m_mainAnimator->SetBool(Constants::ANIM_NEUTRALRUN, false);
    m_mainAnimator->SetBool(Constants::ANIM_NARUTORUN, false);
}

void PlayerAnimatorController::SetCharacterRun(bool _force) {
    if (!m_isIdle && !_force) return;
    m_isIdle = false;
    m_mainAnimator->SetBool(animationRun, true);
}

void PlayerAnimatorController::SetCharacterHit() {
    if (!m_mainAnimator->GetBool(Constants::ANIM_GETHIT)) m_mainAnimator->SetTrigger(Constants::ANIM_GETHIT);
}

void PlayerAnimatorController::OnAnimationCombatStart() { OnAnimationCombatStartEvent.Raise(); }

void PlayerAnimatorController::OnAnimationCombatEnd() {
    // The end event and the time limit can both arrive for one animation; the later one is dropped
    // here.
    if (!isCombatBusy) return;
    // The state is freed before the event is raised, so a listener can start the next combat
    // animation at once without this method wiping its limit.
    isCombatBusy = false;
    m_fTLimitCombatAnimation = -1.0f;
    m_mainAnimator->SetTrigger(Constants::ANIM_CANCELCOMBAT);
    OnAnimationCombatEndEvent.Raise();
}
