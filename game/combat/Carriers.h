#pragma once
// The carriers of blows: the root components of the projectile, melee and zone templates. Each holds its flight
// or lifetime; the attack that created it listens to OnTimeOut and destroys it (with its effect). A melee volume and
// a zone only wait out their time; a projectile flies.
//
//   Zone& zone = *Instantiate(zoneFixTemplate, container).GetComponent<Zone>();
//   zone.timeOut = 2.0f;
//   zone.OnTimeOut.Add(this, &ZoneFix::OnZoneTimeOut);   // raised every physics step past 2 s until destroyed

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

class DamageCollider;

/// Shows a carrier's debug mesh (the renderer on `damageDebug`) when `showDamageZone` is on, hides it otherwise.
void ShowDamageDebug(const engine::Ref<engine::Transform>& damageDebug);

/// The damage volume below a carrier's root (on it or any descendant, inactive ones included), or nullptr.
DamageCollider* FindDamageCollider(engine::GameObject& carrier);

/// A carrier that lives `timeOut` seconds from its start, then raises OnTimeOut with its own object at every
/// physics step until it is destroyed.
class TimedCarrier : public engine::Component {
public:
    engine::Event<engine::GameObject&> OnTimeOut;
    /// Child whose mesh renderer shows the damage volume for debugging.
    engine::Ref<engine::Transform> damageDebug;
    /// Seconds, set by the attack.
    float timeOut = 1.0f;
    /// The effect destroyed with the carrier, or none.
    engine::Ref<engine::GameObject> vfx;

    /// Stores the start time and shows the debug mesh per showDamageZone.
    void Start() override;
    void FixedUpdate() override;

    float timeLaunch() const { return m_fTimeLaunch; }

private:
    float m_fTimeLaunch = 0.0f;
};

/// The melee volume's root; held by its attacker.
class Melee : public TimedCarrier {};

/// A zone's root: an area of damage on the ground.
class Zone : public TimedCarrier {};

/// The projectile's root: flies along its direction from launch, and times out after timeOutProjectile.
class Projectile : public engine::Component {
public:
    /// Raised once with the projectile's own object when its flight time is over.
    engine::Event<engine::GameObject&> OnTimeOut;
    engine::Ref<engine::Transform> damageDebug;
    /// World units per second (times the direction's length).
    float speed = 10.0f;
    /// Flight effect, destroyed with the projectile.
    engine::Ref<engine::GameObject> vfx;
    /// Launch effect left on the mob (mob attacks).
    engine::Ref<engine::GameObject> vfxOnMob;

    void Start() override;
    /// Flies one step, then checks the flight time.
    void FixedUpdate() override;

    /// Places the projectile at `_startPosition`, yawed along `_direction` (not normalised), and sets it flying.
    /// Its damage volume is stretched back over one step of flight so that nothing it passes between two steps is
    /// missed, however fast it flies.
    void LaunchProjectile(const engine::Vector3& _startPosition, const engine::Vector3& _direction);

    bool isLaunched() const { return m_bIsLaunched; }
    engine::Vector3 direction() const { return m_v3Direction; }

private:
    void SweepVolume();

    engine::Vector3 m_v3Direction{0.0f};
    bool m_bIsLaunched = false;
    float m_fTimeLaunch = 0.0f;
};
