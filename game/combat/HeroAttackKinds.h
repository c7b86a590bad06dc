#pragma once
// The hero's attack kinds as the outfit set-up adds and configures them: their settings only. Striking is not
// built yet: StartAttack and EndAttack do nothing here, and the combat work replaces these types with the ones
// that create projectiles and zones.

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "game/combat/CombatAttack.h"

/// Settings shared by the kinds that attach an effect to what they create.
class HeroAttackKind : public CombatAttack {
public:
    engine::Template vfxTemplate;
    engine::Vector3 vfxOffset{0.0f};
    float vfxScale = 1.0f;

    void StartAttack() override {}  // strikes nothing yet: the combat work replaces these kinds
    void EndAttack() override {}
};

/// One projectile towards the target.
class RangeSingle : public HeroAttackKind {
public:
    /// World-space offset from the attacker's position to the launch point.
    engine::Vector3 offset{0.0f};

    bool isMelee() override { return false; }
};

/// A fan of projectiles.
class RangeMultiple : public HeroAttackKind {
public:
    engine::Vector3 offset{0.0f};
    int nbrProjectiles = 0;
    /// The spread, as a sideways component of the direction.
    float maxAngle = 0.5f;

    bool isMelee() override { return false; }
};

/// Settings of the kinds that lay a line of zones ahead of the hero.
class ZoneLineAttack : public HeroAttackKind {
public:
    /// World units from the hero to the first zone.
    float distance = 0.0f;
    /// World units between two zones.
    float distanceRepeat = 0.0f;
    int nbrZones = 1;
    /// One effect per zone, or one effect on the first zone only.
    bool vfxByZone = true;

    bool isMelee() override { return true; }
};

/// A line of zones laid in front of where the hero stood when striking.
class ZoneFix : public ZoneLineAttack {
public:
    /// Seconds between two zones; 0: all at once.
    float delayBetweenZones = 0.0f;
};

/// One zone centred on the hero that follows it and may spin.
class ZonePlayer : public HeroAttackKind {
public:
    bool zoneRotate = false;
    /// Degrees per frame.
    float zoneRotateSpeed = 5.0f;

    bool isMelee() override { return true; }
};

/// A line of zones in front of the hero that moves and turns with it (a beam).
class ZonePlayerBim : public ZoneLineAttack {
public:
    /// Factor on the zone's own local scale.
    float scale = 1.0f;
};
