/*
 * Passes one freeze state to the hero's tap input and movement, both looked up once in Awake; both
 * public calls log, then go through SetFreezed.
 */
#include "game/player/PlayerController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/combat/PlayerCombatController.h"
#include "game/player/PlayerMovement.h"

void PlayerController::Awake() {
    m_playerCombatController = gameObject().GetComponent<PlayerCombatController>();
    m_playerMovement = gameObject().GetComponent<PlayerMovement>();
}

void PlayerController::FreezePlayer() {
    engine::Log::Info("Freeze Player !!");
    SetFreezed(true);
}

void PlayerController::UnfreezePlayer() {
    engine::Log::Info("UnFreeze Player !!");
    SetFreezed(false);
}

// The state is a plain flag, not a count: one unfreeze ends several freezes. A missing component
// is skipped.
void PlayerController::SetFreezed(bool freezed) {
    if (m_playerCombatController) m_playerCombatController->controlsAreFreezed = freezed;
    if (m_playerMovement) m_playerMovement->controlsAreFreezed = freezed;
}
