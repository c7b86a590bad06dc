#pragma once
// PlayerCombat: the hero's attacks played as a queue of combat animations. The head of the queue starts in the
// physics step once the animation facade is free; the animation's blow starts the entry's strike schedule on the
// routine runner (so it outlives the hero's components), and its end frees the facade for the next entry. The
// auto-target keeps one entry of its own ahead: N normal attacks, then one special, cycle after cycle.
//
//   combat.AddNormalAttack(true);   // a tap: plays after whatever is queued

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/combat/AttackData.h"
#include "game/combat/AttackRepeater.h"
#include "game/combat/CombatAttack.h"

#include <deque>
#include <memory>
#include <optional>
#include <string>

class PlayerVFX;
class PlayerAnimatorController;
class PlayerAutoTarget;

class PlayerCombat : public engine::Component {
public:
    /// Raised when a tap-queued entry has made its last strike (or will make no more: its schedule was replaced,
    /// or it had none), so the tap input never stays busy.
    engine::Event<> OnControlledAnimationAttackDone;
    /// The outfit's normal attack (a component on the hero), set when a game starts.
    engine::Ref<CombatAttack> normalAttack;
    engine::Ref<CombatAttack> specialAttack;
    /// Strike schedules; every queued entry of an attack shares its schedule.
    std::shared_ptr<AttackRepeater> normalAttackRepeater;
    std::shared_ptr<AttackRepeater> specialAttackRepeater;
    std::string normalAttackAnimation;
    std::string specialAttackAnimation;
    /// Effects on the hero shown during normal and special strikes; may be empty.
    engine::Ref<PlayerVFX> normalAttackPlayerVFX;
    engine::Ref<PlayerVFX> specialAttackPlayerVFX;
    /// Seconds after which the facade ends a combat animation whose end event never came, so the queue cannot
    /// wait forever. A safety net only: longer than the longest authored combat animation (1.2 s) at the slowest
    /// combat speed the settings allow (× 5). -1: wait for the end event only.
    float combatAnimationTimeLimit = 10.0f;

    /// Finds the facade and the auto-target on its own object; empty queue, cycle position 0.
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    /// Starts the head of the queue when the facade is free: at most one entry per step.
    void FixedUpdate() override;

    /// Queues the normal attack; `_isControlled`: queued by the tap input.
    void AddNormalAttack(bool _isControlled);
    void AddSpecialAttack(bool _isControlled);
    /// Queues the auto-target's next entry of its cycle (normal below normalAttackRepeat, then special).
    void AddNextAnimationsAutoTarget();

    // Read access for tests and tools.
    size_t queuedCount() const { return m_queueCombatAnimations.size(); }
    const std::deque<AttackData>& queue() const { return m_queueCombatAnimations; }
    const std::optional<AttackData>& currentAttackData() const { return m_currentAttackData; }
    int autoTargetCyclePosition() const { return m_iCptAutoTargetAnimations; }

private:
    void OnAutoTargetDetect();
    void OnAutoTargetNoDetect() {}
    void OnAnimationCombatStart();
    void OnAnimationCombatEnd();
    void ProcessCurrentCombatAnimation();
    /// The strike schedule of one entry; runs on the routine runner.
    engine::Routine StartAttack(AttackData _attackData);
    /// Raises OnControlledAnimationAttackDone for the schedule in hand, once.
    void ReleaseControlledSchedule();

    engine::Ref<PlayerAnimatorController> m_playerAnimatorController;
    std::deque<AttackData> m_queueCombatAnimations;
    std::optional<AttackData> m_currentAttackData;
    engine::Ref<PlayerAutoTarget> m_playerAutotarget;
    int m_iCptAutoTargetAnimations = 0;
    engine::RoutineHandle m_coCurrentAttack;
    // The running schedule belongs to a tap-queued entry that has not released the tap input yet.
    bool m_bControlledPending = false;
    // The current entry's animation has reached its blow.
    bool m_bBlowReached = false;
};
