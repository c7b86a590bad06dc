#pragma once
// MobCombatController: a mob's attack rhythm. Once freqenceAttack seconds have passed since the last attack (or
// since the mob started), it attacks: a range or zone mob at once, a melee mob only with the player within
// distanceAttack (tested again every frame until then).

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class CombatAttack;
class MobData;
class MobManager;

class MobCombatController : public engine::Component {
public:
    /// Seconds after an attack before the next may start.
    float freqenceAttack = 1.0f;
    /// Reach of a melee mob, world units.
    float distanceAttack = 1.0f;
    bool isMeleeAttack = false;
    bool isRangeAttack = false;
    bool isZoneAttack = false;

    void Awake() override;
    /// Takes the attack component, gives it the mob's damage and starts the rhythm.
    void Start() override;
    void Update() override;

    /// Attacks when the mob's kind allows it now.
    void LaunchAttack();
    /// The player is nearer than distanceAttack.
    bool CheckDistanceAttack() const;
    bool isDelayAttackPass() const;

private:
    engine::Ref<MobData> m_mobData;
    engine::Ref<CombatAttack> m_mobAttack;
    engine::Ref<MobManager> m_mobManager;
    float m_timeLastAtack = 0.0f;
};
