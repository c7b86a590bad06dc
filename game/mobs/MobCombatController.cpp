/*
 * Compares the time since the last attack with the mob's delay each frame; once it has passed, an
 * attack starts the attack component, its sound and the mob's animation, then restarts the clock.
 */
#include "game/mobs/MobCombatController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/audio/GameSounds.h"
#include "game/combat/CombatAttack.h"
#include "game/flow/GameManager.h"
#include "game/mobs/MobData.h"
#include "game/mobs/MobManager.h"

void MobCombatController::Awake() {
    m_mobData = gameObject().GetComponent<MobData>();
    m_mobManager = gameObject().GetComponent<MobManager>();
}

void MobCombatController::Start() {
    m_mobAttack = gameObject().GetComponent<CombatAttack>();
    // MobData fills in its damage in Awake, so the value is ready by Start.
    if (m_mobAttack && m_mobData) m_mobAttack->damage = m_mobData->damage;
    m_timeLastAtack = engine::Time::time;
}

void MobCombatController::Update() {
    if (isDelayAttackPass()) LaunchAttack();
}

void MobCombatController::LaunchAttack() {
    // Leaving here keeps the old attack time, so a melee mob out of reach attacks on the first
    // frame the player is near enough.
    if (!(isRangeAttack || isZoneAttack || (isMeleeAttack && CheckDistanceAttack()))) return;
    if (m_mobAttack) m_mobAttack->StartAttack();
    if (m_mobAttack) GameSounds::MobAttack(*m_mobAttack);
    if (m_mobManager) m_mobManager->StartAttack();
    m_timeLastAtack = engine::Time::time;
}

bool MobCombatController::CheckDistanceAttack() const {
    auto game = GameManager::Instance();
    if (!game || !game->player) return false;
    return glm::length(transform().position() - game->player->transform().position()) < distanceAttack;
}

// Strict: with a delay of 1 and an attack at 10, time 11 is still too early.
bool MobCombatController::isDelayAttackPass() const { return freqenceAttack < engine::Time::time - m_timeLastAtack; }
