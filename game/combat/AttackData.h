#pragma once
// AttackData: one queued entry of the hero's combat loop: which animation to play, whether it is the normal or the
// special attack, who queued it, and the strike schedule it shares with every entry of that attack.

#include "game/combat/AttackRepeater.h"

#include <memory>
#include <string>
#include <utility>

class AttackData {
public:
    /// Note the order: kind before source, unlike the fields.
    AttackData(std::string _attackAnimation, bool _isNormalAttack, bool _isControlled,
               std::shared_ptr<AttackRepeater> _attackRepeater)
        : attackAnimation(std::move(_attackAnimation)),
          isControlled(_isControlled),
          isNormalAttack(_isNormalAttack),
          attackRepeater(std::move(_attackRepeater)) {}

    /// Trigger of the combat animation.
    std::string attackAnimation;
    /// Queued by the tap input (true) or by the auto-target (false).
    bool isControlled = false;
    /// The normal attack (true) or the special one (false).
    bool isNormalAttack = true;
    /// The strike schedule, shared with every entry of the same attack.
    std::shared_ptr<AttackRepeater> attackRepeater;
};
