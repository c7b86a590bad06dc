#pragma once
// MobManager: the wiring between a mob's own components. It drives the "Attack" trigger and the "Run" bool of the
// animator from the combat controller and the movement, halts the walk while an attack trigger is pending, and
// handles the hit and the death raised by the mob's MobData.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
class NavigationAgent;
}  // namespace engine
class CoinSpawner;
class MobData;
class MobFx;
class MobMovement;

class MobManager : public engine::Component {
public:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    /// Hands the mob's speed to its navigation agent.
    void Start() override;
    /// "Run" follows isMoving; walking resumes once no attack trigger is pending.
    void Update() override;

    /// Sets the "Attack" trigger and halts the walk.
    void StartAttack();
    /// Lets the agent walk; the arena calls it shortly after placing the mob.
    void ActivateNavMeshAgent();

private:
    void OnRemoveMobLife(engine::GameObject& _mob);
    void OnAddMobLife(engine::GameObject& _mob);
    void OnKillMob(engine::GameObject& _mob);

    engine::Ref<engine::Animator> m_mobAnimator;
    engine::Ref<engine::NavigationAgent> m_navMeshAgent;
    engine::Ref<MobMovement> m_mobMovement;
    engine::Ref<MobData> m_mobData;
    engine::Ref<CoinSpawner> m_coinSpawner;
    engine::Ref<MobFx> m_mobFx;
};
