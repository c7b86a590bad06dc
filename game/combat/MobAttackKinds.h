#pragma once
// The attack kinds of mobs (isMobAttack on: their volumes hurt the player and ignore mobs and boxes).
// RangeSingleMob shoots one projectile after a wind-up; ZoneAroundMob lays one zone that follows the mob;
// ZoneFixMob lays, after a wind-up, a zone where the hero stood, shown as a warning first and hurting only after
// a further delay. Their carriers outlive the mob and clean themselves up; each strike keeps its own zone and
// effects, so overlapping strikes never clean up one another's.

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "game/combat/CombatAttack.h"

#include <memory>
#include <vector>

class DamageCollider;
class Zone;

class RangeSingleMob : public CombatAttack {
public:
    /// World-space offset from the mob to the launch point.
    engine::Vector3 projectileOffset{0.0f};
    /// Wind-up seconds between StartAttack and the shot.
    float delayAttack = 0.0f;
    engine::Template vfxTemplateOnMob;
    engine::Vector3 vfxTemplateOnMobOffset{0.0f};
    float vfxTemplateOnMobScale = 1.0f;
    engine::Template vfxTemplateOnProjectile;
    engine::Vector3 vfxTemplateOnProjectileOffset{0.0f};
    float vfxTemplateOnProjectileScale = 1.0f;

    void Start() override { m_bStartAttacking = false; }
    /// Shoots once the wind-up is over.
    void Update() override;
    /// Starts (or restarts) the wind-up; one shot follows.
    void StartAttack() override;
    void EndAttack() override {}
    bool isMelee() override { return false; }

    bool windingUp() const { return m_bStartAttacking; }

private:
    void StartAttackDelay();
    /// The projectile met the player, a wall or a gate: it goes, its launch effect stays on the mob.
    static void OnProjectileHitMob(engine::GameObject& go);
    /// Its flight is over: it goes with both effects.
    static void OnProjectileTimeOut(engine::GameObject& go);

    engine::Ref<engine::GameObject> m_goVfxOnProjectile;
    engine::Ref<engine::GameObject> m_goVfxOnMob;
    float m_fTimeStartAttack = 0.0f;
    bool m_bStartAttacking = false;
};

class ZoneAroundMob : public CombatAttack {
public:
    /// May be empty.
    engine::Template vfxTemplate;
    engine::Vector3 vfxOffset{0.0f};
    float vfxScale = 1.0f;

    void StartAttack() override;
    /// Keeps the last strike's zone on the mob, with its facing.
    void Update() override;
    void EndAttack() override {}
    bool isMelee() override { return true; }

    engine::Ref<engine::GameObject> zone() const { return m_goZone; }

private:
    void CreateZone();

    engine::Ref<engine::GameObject> m_goZone;
    engine::Ref<engine::GameObject> m_goVFX;
};

class ZoneFixMob : public CombatAttack {
public:
    float delayAttack = 0.0f;
    engine::Template vfxTemplateOnMob;
    engine::Vector3 vfxTemplateOnMobOffset{0.0f};
    float vfxTemplateOnMobScale = 0.0f;
    int nbrVFXTemplateOnMob = 1;
    float offsetXVFXTemplateOnMob = 0.0f;
    engine::Template vfxTemplateOnZoneIndic;
    engine::Vector3 vfxTemplateOnZoneIndicOffset{0.0f};
    float vfxTemplateOnZoneIndicScale = 0.0f;
    engine::Template vfxTemplateOnZone;
    engine::Vector3 vfxTemplateOnZoneOffset{0.0f};
    float vfxTemplateOnZoneScale = 0.0f;
    /// Seconds from the zone's creation to arming it.
    float vfxTemplateOnZoneDelay = 0.0f;

    void Start() override { m_bStartAttacking = false; }
    /// Arms the zones whose warning time is over, then lays the zone once the wind-up is over.
    void Update() override;
    /// Notes where the hero stands now and starts the wind-up.
    void StartAttack() override;
    void EndAttack() override {}
    bool isMelee() override { return true; }

    /// What one strike made; its zone's time-out cleans up exactly these.
    struct Strike {
        engine::Ref<engine::GameObject> zone;
        engine::Ref<DamageCollider> damageCollider;
        std::vector<engine::Ref<engine::GameObject>> vfxsOnMob;
        engine::Ref<engine::GameObject> vfxOnZone;
        engine::Ref<engine::GameObject> vfxOnZoneIndic;
        float timeSpawnZone = 0.0f;
    };

    engine::Ref<engine::GameObject> mainGoZone() const { return m_mainGoZone; }
    const std::vector<engine::Ref<engine::GameObject>>& vfxsOnMob() const { return m_vfxsOnMob; }
    bool windingUp() const { return m_bStartAttacking; }

private:
    void CreateZoneOnPlayer();
    void CreateVFXOnMob();
    void CreateVFXOnZone(Strike& strike);
    static void OnZoneTimeOut(const std::shared_ptr<Strike>& strike, engine::GameObject& go);

    engine::Vector3 m_v3PlayerInitPosition{0.0f};
    engine::Quaternion m_qaPlayerInitRotation = engine::math::Identity();
    // The last strike's, as the game reads them; every live strike is in m_strikes.
    engine::Ref<engine::GameObject> m_mainGoZone;
    engine::Ref<Zone> m_mainZone;
    engine::Ref<DamageCollider> m_mainDamageCollider;
    float m_fTimeStartAttack = 0.0f;
    bool m_bStartAttacking = false;
    std::vector<engine::Ref<engine::GameObject>> m_vfxsOnMob;
    engine::Ref<engine::GameObject> m_vfxOnZone;
    engine::Ref<engine::GameObject> m_vfxOnZoneIndic;
    float m_timeSpawnZone = 0.0f;
    std::vector<std::shared_ptr<Strike>> m_strikes;
};
