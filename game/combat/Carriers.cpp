/*
 * Runs the lifetime of attack carriers and the flight of projectiles. Timed carriers and
 * projectiles only announce their end through OnTimeOut; whoever subscribed destroys them. A
 * projectile stays still until LaunchProjectile, which needs its speed set beforehand.
 */
#include "game/combat/Carriers.h"

#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "game/combat/DamageCollider.h"
#include "game/flow/DebugManager.h"
#include "game/flow/GameManager.h"

#include <cmath>

void ShowDamageDebug(const engine::Ref<engine::Transform>& damageDebug) {
    if (!damageDebug) return;
    const engine::Ref<DebugManager> debug = DebugManager::Instance();
    const bool show = debug && debug->showDamageZone;
    if (auto* renderer = damageDebug->gameObject().GetComponent<engine::MeshRenderer>()) renderer->SetEnabled(show);
}

DamageCollider* FindDamageCollider(engine::GameObject& carrier) {
    return carrier.GetComponentInChildren<DamageCollider>(true);
}

void TimedCarrier::Start() {
    m_fTimeLaunch = engine::Time::time;
    ShowDamageDebug(damageDebug);
}

void TimedCarrier::FixedUpdate() {
    if (engine::Time::time - m_fTimeLaunch > timeOut && !OnTimeOut.empty()) OnTimeOut.Raise(gameObject());
}

void Projectile::Start() { ShowDamageDebug(damageDebug); }

void Projectile::LaunchProjectile(const engine::Vector3& _startPosition, const engine::Vector3& _direction) {
    transform().SetPosition(_startPosition);
    // Yaw comes from x and z alone, in degrees: direction (1, 0, 0) gives 90, (0, 0, 1) gives 0. A
    // vertical component moves the projectile but does not pitch it.
    transform().SetEulerAngles({0.0f, std::atan2(_direction.x, _direction.z) * 57.29578f, 0.0f});
    m_v3Direction = _direction;
    m_fTimeLaunch = engine::Time::time;
    m_bIsLaunched = true;
    SweepVolume();
}

// The volume trails back over one step of flight: what lies between two positions of the projectile overlaps the
// volume at the second one, so a thin wall or a small mob cannot slip between steps.
void Projectile::SweepVolume() {
    DamageCollider* volume = FindDamageCollider(gameObject());
    auto* box = volume ? volume->gameObject().GetComponent<engine::BoxCollider>() : nullptr;
    if (!box) return;
    const float scaleZ = box->transform().lossyScale().z;
    if (scaleZ <= 0.0f) return;
    // Dividing by the world scale turns the step into box units. With a unit direction, speed 10,
    // a 0.02 s step and scale 0.5, travel is 0.4: the size grows by 0.4 and the centre moves back
    // 0.2, so the front face stays put.
    const float travel = glm::length(m_v3Direction) * speed * engine::Time::fixedDeltaTime / scaleZ;
    box->size.z += travel;
    box->center.z -= travel * 0.5f;
}

void Projectile::FixedUpdate() {
    if (!m_bIsLaunched) return;
    transform().SetPosition(transform().position() + m_v3Direction * speed * engine::Time::deltaTime);
    const engine::Ref<GameManager> game = GameManager::Instance();
    // Without a GameManager the limit is 0, so the flight ends as soon as time has advanced past
    // the launch.
    const float timeOut = game ? game->timeOutProjectile : 0.0f;
    if (engine::Time::time - m_fTimeLaunch > timeOut) {
        // Cleared before raising, so the time-out fires once per launch even if no handler
        // destroys the projectile.
        m_bIsLaunched = false;
        OnTimeOut.Raise(gameObject());
    }
}
