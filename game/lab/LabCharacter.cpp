/*
 * Turns the lab's confirmed theme name into an animator trigger and registers receivers for the
 * clips' events.
 */
#include "game/lab/LabCharacter.h"

#include "engine/core/GameObject.h"
#include "game/lab/LabManager.h"

void LabCharacter::Awake() {
    AnswerAnimationEvent("OnAnimationCombatStart", [this] { OnAnimationCombatStart(); });
    AnswerAnimationEvent("OnAnimationCombatEnd", [this] { OnAnimationCombatEnd(); });
}

void LabCharacter::OnEnable() {
    if (const engine::Ref<LabManager> lab = LabManager::Instance())
        lab->eventSelectionCloth.Add(this, &LabCharacter::MakeAnimation);
}

void LabCharacter::Start() { m_animationController = gameObject().GetComponent<engine::Animator>(); }

void LabCharacter::MakeAnimation(std::string animeType) {
    // The controller is looked up in Start, so a theme announced before then is dropped without
    // error.
    if (m_animationController) m_animationController->SetTrigger(animeType);
}
