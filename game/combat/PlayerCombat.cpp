/*
 * Attacks pass through three stages: the Add methods append entries, FixedUpdate hands the front
 * one to the animation facade, and the facade's start and end events drive the strikes. The entry
 * in hand stays in m_currentAttackData until the next one replaces it, while its strike routine
 * works on its own copy and may run past the animation's end. A tap-queued entry must raise
 * OnControlledAnimationAttackDone however it finishes, and m_bControlledPending keeps that to one
 * raise.
 */
#include "game/combat/PlayerCombat.h"

#include "engine/core/GameObject.h"
#include "engine/haptics/Haptics.h"
#include "game/audio/GameSounds.h"
#include "game/combat/PlayerAutoTarget.h"
#include "game/flow/GameManager.h"
#include "game/player/PlayerAnimatorController.h"
#include "game/player/PlayerVFX.h"
#include "utility/core/RoutineRunner.h"

using PlovanLibrary::Core::RoutineRunner;

namespace {

int NormalAttackRepeat() {
    const engine::Ref<GameManager> game = GameManager::Instance();
    // With 0 the auto-target's cycle consists of special attacks alone.
    return game ? game->normalAttackRepeat : 0;
}

}  // namespace

void PlayerCombat::Awake() {
    m_playerAnimatorController = gameObject().GetComponent<PlayerAnimatorController>();
    m_playerAutotarget = gameObject().GetComponent<PlayerAutoTarget>();
    m_iCptAutoTargetAnimations = 0;
    m_queueCombatAnimations.clear();
}

void PlayerCombat::OnEnable() {
    if (m_playerAnimatorController) {
        m_playerAnimatorController->OnAnimationCombatStartEvent.Add(this, &PlayerCombat::OnAnimationCombatStart);
        m_playerAnimatorController->OnAnimationCombatEndEvent.Add(this, &PlayerCombat::OnAnimationCombatEnd);
    }
    if (m_playerAutotarget) {
        m_playerAutotarget->OnAutoTargetDetectTrue.Add(this, &PlayerCombat::OnAutoTargetDetect);
        m_playerAutotarget->OnAutoTargetDetectFalse.Add(this, &PlayerCombat::OnAutoTargetNoDetect);
    }
}

void PlayerCombat::OnDisable() {
    if (m_playerAnimatorController) {
        m_playerAnimatorController->OnAnimationCombatStartEvent.Remove(this, &PlayerCombat::OnAnimationCombatStart);
        m_playerAnimatorController->OnAnimationCombatEndEvent.Remove(this, &PlayerCombat::OnAnimationCombatEnd);
    }
    if (m_playerAutotarget) {
        m_playerAutotarget->OnAutoTargetDetectTrue.Remove(this, &PlayerCombat::OnAutoTargetDetect);
        m_playerAutotarget->OnAutoTargetDetectFalse.Remove(this, &PlayerCombat::OnAutoTargetNoDetect);
    }
}

void PlayerCombat::FixedUpdate() {
    if (!m_queueCombatAnimations.empty() && m_playerAnimatorController && !m_playerAnimatorController->isCombatBusy)
        ProcessCurrentCombatAnimation();
}

void PlayerCombat::AddNormalAttack(bool _isControlled) {
    m_queueCombatAnimations.emplace_back(normalAttackAnimation, true, _isControlled, normalAttackRepeater);
}

void PlayerCombat::AddSpecialAttack(bool _isControlled) {
    m_queueCombatAnimations.emplace_back(specialAttackAnimation, false, _isControlled, specialAttackRepeater);
}

void PlayerCombat::AddNextAnimationsAutoTarget() {
    const int repeat = NormalAttackRepeat();
    if (m_iCptAutoTargetAnimations < repeat) AddNormalAttack(false);
    else AddSpecialAttack(false);
    // The position runs from 0 to repeat inclusive. With repeat 2, positions 0 and 1 queue normal
    // attacks and position 2 a special; the increment then gives 3, which wraps to 0.
    if (++m_iCptAutoTargetAnimations > repeat) m_iCptAutoTargetAnimations = 0;
}

void PlayerCombat::OnAutoTargetDetect() {
    m_iCptAutoTargetAnimations = 0;
    AddNextAnimationsAutoTarget();
}

void PlayerCombat::ProcessCurrentCombatAnimation() {
    // The entry and the cleared blow flag must be in place before the facade is told to play,
    // because the start and end handlers read both. The caller has checked that the queue is not
    // empty and the facade exists.
    m_currentAttackData = m_queueCombatAnimations.front();
    m_queueCombatAnimations.pop_front();
    m_bBlowReached = false;
    m_playerAnimatorController->SetCombatAnimation(m_currentAttackData->attackAnimation, combatAnimationTimeLimit);
}

void PlayerCombat::OnAnimationCombatStart() {
    if (!m_currentAttackData) return;  // a blow with nothing played: nothing to strike with
    // One schedule runs at a time. The previous one can still be waiting between strikes when the
    // next animation reaches its blow; its remaining strikes are dropped.
    if (m_coCurrentAttack) {
        RoutineRunner::StopOne(m_coCurrentAttack);
        m_coCurrentAttack = {};
    }
    // A tap-queued schedule cut short never reaches its last strike; release the tap input now rather than never.
    ReleaseControlledSchedule();
    m_bBlowReached = true;
    // Set only after the release above, which would otherwise report this new entry as done before
    // it has struck.
    m_bControlledPending = m_currentAttackData->isControlled;
    m_coCurrentAttack = RoutineRunner::Instance().StartRoutine(StartAttack(*m_currentAttackData));
}

void PlayerCombat::ReleaseControlledSchedule() {
    if (!m_bControlledPending) return;
    // Lowered before raising, so a listener that leads back here cannot cause a second raise.
    m_bControlledPending = false;
    if (!OnControlledAnimationAttackDone.empty()) OnControlledAnimationAttackDone.Raise();
}

engine::Routine PlayerCombat::StartAttack(AttackData _attackData) {
    // The routine runs on the runner: the hero may be gone by the time a wait ends.
    const engine::Ref<PlayerCombat> self(this);
    engine::Haptics::MediumImpact();
    // Copied, so later edits to the shared schedule do not affect a running one. An entry without
    // a schedule makes no strikes.
    const AttackRepeater schedule = _attackData.attackRepeater ? *_attackData.attackRepeater : AttackRepeater(0, 0, 0);
    int n = schedule.repeat;
    co_await engine::Wait(schedule.delay);
    if (!self) co_return;
    if (n <= 0) {
        // No strike at all: for a tap-queued entry this is its "last strike".
        self->ReleaseControlledSchedule();
        co_return;
    }
    for (;;) {
        // Looked up again for each strike, so an attack swapped during a wait is used from the
        // next strike on.
        const engine::Ref<CombatAttack> attack = _attackData.isNormalAttack ? self->normalAttack : self->specialAttack;
        if (attack) attack->StartAttack();
        if (attack) GameSounds::HeroStrike(*attack, _attackData.isNormalAttack);
        const engine::Ref<PlayerVFX> vfx =
            _attackData.isNormalAttack ? self->normalAttackPlayerVFX : self->specialAttackPlayerVFX;
        if (vfx) vfx->ActivateVFX();
        // Leaving before the wait lets the tap input go right at the last strike. With repeat 3,
        // delay 0.2 and 0.5 between attacks, strikes fall at about 0.2, 0.7 and 1.2 seconds.
        if (n < 2) break;
        co_await engine::Wait(schedule.delayBetweenAttack);
        if (!self) co_return;
        --n;
    }
    if (_attackData.isControlled) self->ReleaseControlledSchedule();
}

void PlayerCombat::OnAnimationCombatEnd() {
    if (m_currentAttackData) {
        const bool normal = m_currentAttackData->isNormalAttack;
        const engine::Ref<CombatAttack> attack = normal ? normalAttack : specialAttack;
        if (attack) attack->EndAttack();
        const engine::Ref<PlayerVFX> vfx = normal ? normalAttackPlayerVFX : specialAttackPlayerVFX;
        if (vfx) vfx->StopVFX();
        // Ended before its blow (cut off by the time limit): no schedule will ever release the tap input.
        if (m_currentAttackData->isControlled && !m_bBlowReached) {
            // ReleaseControlledSchedule does nothing unless this is set, and only the blow would
            // have set it.
            m_bControlledPending = true;
            ReleaseControlledSchedule();
        }
    }
    // Queued taps take precedence: the auto-target adds an entry only when nothing else is
    // waiting, which also keeps its entries from piling up.
    if (m_playerAutotarget && m_playerAutotarget->isTargetedMob && m_queueCombatAnimations.empty())
        AddNextAnimationsAutoTarget();
}
