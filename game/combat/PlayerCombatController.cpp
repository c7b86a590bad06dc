/*
 * Each accepted button release queues one attack in PlayerCombat. Quick clicks step through a
 * counted cycle of normal attacks and then a special, while longer presses choose by whether the
 * hero moved. A busy flag raised on queuing blocks further releases until PlayerCombat reports the
 * tap's strikes done.
 */
#include "game/combat/PlayerCombatController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/combat/PlayerCombat.h"
#include "game/flow/DebugManager.h"
#include "game/flow/GameManager.h"
#include "game/player/PlayerMovement.h"

void PlayerCombatController::Awake() {
    m_playerCombat = gameObject().GetComponent<PlayerCombat>();
    m_playerMovement = gameObject().GetComponent<PlayerMovement>();
    // Read once here, so later changes to the setting do not reach the click cycle.
    if (const engine::Ref<GameManager> game = GameManager::Instance()) m_iMaxFastRepeat = game->normalAttackRepeat;
}

void PlayerCombatController::OnEnable() {
    if (m_playerCombat)
        m_playerCombat->OnControlledAnimationAttackDone.Add(this,
                                                            &PlayerCombatController::OnControlledAnimationAttackDone);
}

void PlayerCombatController::OnDisable() {
    if (m_playerCombat)
        m_playerCombat->OnControlledAnimationAttackDone.Remove(
            this, &PlayerCombatController::OnControlledAnimationAttackDone);
}

void PlayerCombatController::OnControlledAnimationAttackDone() { m_playerCombatBusyByController = false; }

void PlayerCombatController::Update() {
    const engine::Ref<DebugManager> debug = DebugManager::Instance();
    if (controlsAreFreezed || !debug || !debug->playerCanAttack || !m_playerCombat) return;
    if (engine::Input::GetMouseButtonDown(0)) m_fTimeMouseDown = engine::Time::time;
    // A release while busy is dropped, not saved for later, and leaves the click counter and
    // isMoved as they were.
    if (!engine::Input::GetMouseButtonUp(0) || m_playerCombatBusyByController) return;
    m_fTimeMouseUp = engine::Time::time;

    const engine::Ref<GameManager> game = GameManager::Instance();
    const float fastClickTime = game ? game->fastClickTime : 0.0f;
    // With fastClickTime 0.2, a press at 5.0 released at 5.1 is quick and one released at 5.4 is
    // long. Long presses leave the quick-click counter alone.
    if (m_fTimeMouseUp - m_fTimeMouseDown <= fastClickTime) {
        if (m_iFastClickCounter < m_iMaxFastRepeat) m_playerCombat->AddNormalAttack(true);
        else m_playerCombat->AddSpecialAttack(true);
        m_playerCombatBusyByController = true;
        if (++m_iFastClickCounter > m_iMaxFastRepeat) m_iFastClickCounter = 0;
    } else {
        const bool ran = m_playerMovement && m_playerMovement->isMoved;
        if (ran) m_playerCombat->AddSpecialAttack(true);
        else m_playerCombat->AddNormalAttack(true);
        m_playerCombatBusyByController = true;
    }
    // Cleared after either kind of click, so movement before this release does not turn the next
    // long press into a special.
    if (m_playerMovement) m_playerMovement->isMoved = false;
}
