#pragma once
// PlayerCombatController: the hero's tap input for attacks. Only its freeze flag exists so far; reading taps and
// queueing attacks comes with the combat work.

#include "engine/core/Component.h"

class PlayerCombatController : public engine::Component {
public:
    /// Set while the hero is frozen: taps are ignored.
    bool controlsAreFreezed = false;
};
