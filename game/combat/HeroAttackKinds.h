#pragma once
// The attack kinds the outfit set-up gives the hero (MeleeFix also serves mobs). Each strike creates carriers from
// the game's templates: projectiles (RangeSingle, RangeMultiple), a melee volume held by the attacker (MeleeFix),
// or zones (ZoneFix: a line laid where the hero stood; ZonePlayer: one zone following the hero; ZonePlayerBim: a
// line attached to the hero, a beam). Every carrier cleans itself up through handlers that need only the carrier.

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "game/combat/CombatAttack.h"

#include <vector>

/// Settings shared by the kinds that attach an effect to what they create.
class HeroAttackKind : public CombatAttack {
public:
    engine::Template vfxTemplate;
    engine::Vector3 vfxOffset{0.0f};
    float vfxScale = 1.0f;

    /// Every kind does nothing when its animation ends.
    void EndAttack() override {}
};

/// One projectile along the attacker's facing.
class RangeSingle : public HeroAttackKind {
public:
    /// World-space offset from the attacker's position to the launch point.
    engine::Vector3 offset{0.0f};

    /// Shoots "ProjectilePlayer" from the attacker + offset along its forward, with the effect on it.
    void StartAttack() override;
    bool isMelee() override { return false; }

    engine::Ref<engine::GameObject> mainVFX() const { return m_mainVFX; }

private:
    /// `go`: the damage volume's parent (the projectile's root); takes the projectile and its effect away.
    static void OnProjectileHitMob(engine::GameObject& go);
    static void OnProjectileTimeOut(engine::GameObject& go);

    engine::Ref<engine::GameObject> m_mainVFX;
};

/// A fan of projectiles.
class RangeMultiple : public HeroAttackKind {
public:
    engine::Vector3 offset{0.0f};
    int nbrProjectiles = 0;
    /// The spread, as a sideways component of the direction: from +maxAngle/2 (first) to -maxAngle/2 (last).
    float maxAngle = 0.5f;

    void StartAttack() override;
    bool isMelee() override { return false; }

    /// The sideways component of projectile `i` of `count`; 0 (straight ahead) for a single projectile.
    static float SidewaysComponent(float maxAngle, int count, int i);

private:
    static void OnProjectileHitMob(engine::GameObject& go);
    static void OnProjectileTimeOut(engine::GameObject& go);

    engine::Ref<engine::GameObject> m_mainVFX;
};

/// A melee volume held by the attacker for `timeOut` seconds.
class MeleeFix : public HeroAttackKind {
public:
    /// Local position of the volume under the attacker.
    engine::Vector3 positionOffset{0.0f};

    void StartAttack() override;
    bool isMelee() override { return true; }

private:
    static void OnZoneTimeOut(engine::GameObject& go);
};

/// Settings of the kinds that lay a line of zones ahead of the hero.
class ZoneLineAttack : public HeroAttackKind {
public:
    /// World units from the hero to the line's base point; zone i lies distance + i × distanceRepeat ahead.
    float distance = 0.0f;
    /// World units between two zones.
    float distanceRepeat = 0.0f;
    int nbrZones = 1;
    /// One effect per zone, or one effect on the first zone only.
    bool vfxByZone = true;

    bool isMelee() override { return true; }
};

/// A line of zones laid in front of where the hero stood when striking, at once or one after the other.
class ZoneFix : public ZoneLineAttack {
public:
    /// Seconds between two zones; 0: all at once.
    float delayBetweenZones = 0.0f;

    void StartAttack() override;
    /// Lays the next zone of a delayed strike.
    void Update() override;

    bool delayedStrikeInProgress() const { return m_bActiveZoneDelay; }
    engine::Ref<engine::GameObject> zoneStartRef() const { return m_goZoneStartRef; }

private:
    void CreateZone(int i);
    void CreateZoneStartReference();
    void DeleteZoneStartReference();

    engine::Vector3 m_v3PlayerInitPosition{0.0f};
    engine::Quaternion m_qaPlayerInitRotation = engine::math::Identity();
    engine::Ref<engine::GameObject> m_mainVFX;
    int m_iCptZoneDelay = 0;
    float m_fTimeDelayRepeat = 0.0f;
    bool m_bActiveZoneDelay = false;
    engine::Ref<engine::GameObject> m_goZoneStartRef;
};

/// One zone centred on the hero that follows it and may spin.
class ZonePlayer : public HeroAttackKind {
public:
    bool zoneRotate = false;
    /// Degrees per frame (not per second).
    float zoneRotateSpeed = 5.0f;

    void StartAttack() override;
    /// Keeps the last strike's zone on the hero, spinning it when asked.
    void Update() override;
    bool isMelee() override { return true; }

    engine::Ref<engine::GameObject> zone() const { return m_goZone; }

private:
    void CreateZone();

    float m_fTimeSpawn = 0.0f;
    bool m_bIsActive = false;
    engine::Ref<engine::GameObject> m_goZone;
    engine::Ref<engine::GameObject> m_goVFX;
};

/// A line of zones in front of the hero, children of it, so that the line moves and turns with it (a beam).
class ZonePlayerBim : public ZoneLineAttack {
public:
    /// Factor on the zone's own local scale.
    float scale = 1.0f;

    void StartAttack() override;

private:
    void CreateZone(int i);

    float m_fTimeSpawn = 0.0f;
    bool m_bIsActive = false;
    std::vector<engine::Ref<engine::GameObject>> m_listZones;
    engine::Ref<engine::GameObject> m_mainVFX;
};
