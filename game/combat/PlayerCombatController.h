#pragma once
// PlayerCombatController: the hero's tap input for attacks. A quick tap queues a normal attack, every few quick taps
// a special one; a longer press queues a special attack when the hero ran since the last accepted release, else a
// normal one. While a tap-queued entry is pending (until its last strike) further releases are ignored.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class PlayerCombat;
class PlayerMovement;

class PlayerCombatController : public engine::Component {
public:
    /// Set while the hero is frozen: taps are ignored.
    bool controlsAreFreezed = false;

    /// Finds the combat loop and the movement; copies normalAttackRepeat of the game.
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    /// Reads this frame's press and release.
    void Update() override;

    /// The tap-queued entry made its last strike: releases are accepted again.
    void OnControlledAnimationAttackDone();

    bool busyByController() const { return m_playerCombatBusyByController; }

private:
    engine::Ref<PlayerCombat> m_playerCombat;
    engine::Ref<PlayerMovement> m_playerMovement;
    float m_fTimeMouseDown = 0.0f;
    float m_fTimeMouseUp = 0.0f;
    int m_iFastClickCounter = 0;
    int m_iMaxFastRepeat = 0;
    bool m_playerCombatBusyByController = false;
};
