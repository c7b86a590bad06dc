/*
 * Switches a barrier between two shared materials and shows or hides its whole object; Awake has
 * to find the renderer first, and without one the look calls do nothing.
 */
#include "game/arena/Gate.h"

#include "engine/core/GameObject.h"
#include "engine/haptics/Haptics.h"

void Gate::Awake() { m_mainRenderer = gameObject().GetComponent<engine::MeshRenderer>(); }

void Gate::Init() {
    if (m_mainRenderer) m_mainRenderer->SetSharedMaterial(defaultMaterial);
}

void Gate::ActiveGate() {
    if (m_mainRenderer) m_mainRenderer->SetSharedMaterial(activeMaterial);
}

void Gate::OpenGate() {
    gameObject().SetActive(false);
    engine::Haptics::HeavyImpact();
}

void Gate::CloseGate() {
    gameObject().SetActive(true);
    engine::Haptics::HeavyImpact();
}
