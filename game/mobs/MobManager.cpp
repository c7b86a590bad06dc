/*
 * Looks up the mob's components in Awake, then passes signals between them. An attack call sets
 * the animator trigger and stops movement; each frame, movement is allowed again if the trigger is
 * no longer set, and the run flag is copied from the movement to the animator. Life events from
 * MobData are heard only while the mob is enabled, and a death leads to effects, the end of the
 * walk and coins.
 */
#include "game/mobs/MobManager.h"

#include "engine/animation/Animator.h"
#include "engine/navigation/NavigationAgent.h"
#include "game/arena/CoinSpawner.h"
#include "game/mobs/MobData.h"
#include "game/mobs/MobFx.h"
#include "game/mobs/MobMovement.h"

namespace {

constexpr const char* kAttack = "Attack";
constexpr const char* kRun = "Run";

}  // namespace

void MobManager::Awake() {
    engine::GameObject& go = gameObject();
    m_mobAnimator = go.GetComponent<engine::Animator>();
    m_navMeshAgent = go.GetComponent<engine::NavigationAgent>();
    m_mobMovement = go.GetComponent<MobMovement>();
    m_mobData = go.GetComponent<MobData>();
    m_coinSpawner = go.GetComponent<CoinSpawner>();
    m_mobFx = go.GetComponent<MobFx>();
}

void MobManager::OnEnable() {
    if (!m_mobData) return;
    m_mobData->OnRemoveLife.Add(this, &MobManager::OnRemoveMobLife);
    m_mobData->OnAddLife.Add(this, &MobManager::OnAddMobLife);
    m_mobData->OnKill.Add(this, &MobManager::OnKillMob);
}

void MobManager::OnDisable() {
    if (!m_mobData) return;
    m_mobData->OnRemoveLife.Remove(this, &MobManager::OnRemoveMobLife);
    m_mobData->OnAddLife.Remove(this, &MobManager::OnAddMobLife);
    m_mobData->OnKill.Remove(this, &MobManager::OnKillMob);
}

void MobManager::Start() {
    if (m_navMeshAgent && m_mobData) m_navMeshAgent->speed = m_mobData->speed;
}

void MobManager::Update() {
    if (!m_mobAnimator || !m_mobMovement) return;
    // GetBool on the trigger tells whether it is still pending, so the halt from StartAttack lasts
    // just until the animator takes it.
    if (!m_mobAnimator->GetBool(kAttack)) m_mobMovement->canMove = true;
    const bool running = m_mobAnimator->GetBool(kRun);
    if (m_mobMovement->isMoving != running) m_mobAnimator->SetBool(kRun, m_mobMovement->isMoving);
}

void MobManager::StartAttack() {
    if (m_mobAnimator) m_mobAnimator->SetTrigger(kAttack);
    if (m_mobMovement) m_mobMovement->canMove = false;
}

void MobManager::ActivateNavMeshAgent() {
    if (m_navMeshAgent) m_navMeshAgent->SetEnabled(true);
}

// A killing blow passes here first, so it plays the hit effects and then the death effects.
void MobManager::OnRemoveMobLife(engine::GameObject&) {
    if (m_mobFx) m_mobFx->OnHit();
}

void MobManager::OnAddMobLife(engine::GameObject&) {}

// Runs while the mob is still active, since MobData deactivates it after raising OnKill.
void MobManager::OnKillMob(engine::GameObject&) {
    if (m_mobFx) m_mobFx->OnKill();
    if (m_mobMovement) m_mobMovement->StopMoveFrequence();
    if (m_coinSpawner) m_coinSpawner->SpawnCoins();
}
