#pragma once
// PlayerCombat: the hero's attacks as the outfit set-up leaves them (attack components, strike schedules,
// animation names, the strike effects on the hero). Only these fields exist so far: the attack queue that plays
// them comes with the combat work.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/combat/AttackRepeater.h"
#include "game/combat/CombatAttack.h"

#include <memory>
#include <string>

class PlayerVFX;

class PlayerCombat : public engine::Component {
public:
    /// Raised when a tap-queued entry has made its last strike.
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
};
