/*
 * Turns an attack's settings into live carriers and takes them down again. A strike instantiates a
 * GameManager template, copies damage settings to the volume below its root, and gets the carrier
 * back to hang effects and handlers on. The End functions undo this from the carrier alone: they
 * clear its events, destroy its effects, then destroy the object.
 */
#include "game/combat/AttackSupport.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/camera/VFXController.h"
#include "game/combat/Carriers.h"
#include "game/combat/CombatAttack.h"
#include "game/combat/CombatLayers.h"
#include "game/combat/DamageCollider.h"
#include "game/flow/GameManager.h"

namespace combat {

void SetUpDamageVolume(DamageCollider& volume, const CombatAttack& attack, float frequencyDamage) {
    volume.damage = attack.damage;
    volume.frequencyDamage = frequencyDamage;
    volume.isMobAttack = attack.isMobAttack;
    if (attack.isMobAttack) {
        volume.gameObject().layer = kMobAttackLayer;
        // The ignore rules belong to the physics world, so setting them with each mob volume
        // ensures they exist before it meets anything; repeated calls return early.
        IgnoreMobAttackPairs();
    }
    // Multiplies the template's own scale, so call this once per volume: a local scale of 2 with
    // damageZoneScale 1.5 becomes 3.
    volume.transform().SetLocalScale(volume.transform().localScale() * attack.damageZoneScale);
}

engine::GameObject* BuildCarrierObject(const engine::Template& carrierTemplate, const char* field,
                                       engine::Transform* parent) {
    if (!carrierTemplate) {
        engine::Log::Error("Combat: GameManager has no {0}", field);
        return nullptr;
    }
    return &engine::Instantiate(carrierTemplate, parent);
}

void DiscardCarrier(engine::GameObject& go, const char* field) {
    engine::Log::Error("Combat: the {0} '{1}' has no carrier or no DamageCollider", field, go.name);
    engine::Destroy(go);
}

Projectile* ShootProjectile(const CombatAttack& attack, const std::string& name, const engine::Vector3& start,
                            const engine::Vector3& direction) {
    const engine::Ref<GameManager> game = GameManager::Instance();
    // A missing GameManager gives nullptr without a log line; error lines come from the template
    // checks.
    if (!game) return nullptr;
    DamageCollider* volume = nullptr;
    auto* projectile = InstantiateCarrier<Projectile>(game->projectileTemplate, "projectileTemplate",
                                                      game->projectileContainer.get(), volume);
    // A non-null projectile guarantees a non-null volume, because InstantiateCarrier returns the
    // carrier only when it found both. That is why the volume is dereferenced unchecked below.
    if (!projectile) return nullptr;
    projectile->gameObject().name = name;
    projectile->speed = game->speedProjectile;
    // Speed and volume scale must both be final before the launch, since LaunchProjectile computes
    // the volume's backward stretch from them.
    SetUpDamageVolume(*volume, attack, 0.0f);
    projectile->LaunchProjectile(start, direction);
    return projectile;
}

Zone* CreateZoneCarrier(const CombatAttack& attack, engine::Transform* parent) {
    const engine::Ref<GameManager> game = GameManager::Instance();
    if (!game) return nullptr;
    DamageCollider* volume = nullptr;
    auto* zone = InstantiateCarrier<Zone>(game->zoneFixTemplate, "zoneFixTemplate",
                                          parent ? parent : game->zonesAttackContainer.get(), volume);
    if (!zone) return nullptr;
    zone->timeOut = attack.timeOut;
    SetUpDamageVolume(*volume, attack, attack.frequencyDamage);
    return zone;
}

engine::Ref<engine::GameObject> CreateEffect(const engine::Template& effect, engine::Transform& parent,
                                             const engine::Vector3& offset, float scale, bool keepWorld) {
    if (!effect) return {};
    // The offset overwrites the local position afterwards in either case, so keepWorld does not
    // decide where the effect ends up relative to the parent.
    engine::GameObject& vfx = keepWorld ? engine::Instantiate(effect, parent.position(), parent.rotation())
                                        : engine::Instantiate(effect, &parent);
    if (keepWorld) vfx.transform().SetParent(&parent, true);
    if (auto* controller = vfx.GetComponent<VFXController>()) {
        controller->InitVFX(offset, scale);
        controller->ActivateVFX();
    } else {
        vfx.transform().SetLocalPosition(offset);
        vfx.transform().SetLocalScale(vfx.transform().localScale() * scale);
        vfx.SetActive(true);
    }
    return vfx;
}

void WatchProjectile(Projectile& projectile, void (*onHit)(engine::GameObject&),
                     void (*onTimeOut)(engine::GameObject&)) {
    if (DamageCollider* volume = FindDamageCollider(projectile.gameObject()))
        volume->OnDamageTriggerEnter.Add([onHit](engine::GameObject& go) { onHit(go); });
    projectile.OnTimeOut.Add([onTimeOut](engine::GameObject& go) { onTimeOut(go); });
}

// Only the attack's own handlers are on these events, so clearing them is unsubscribing both.
void EndProjectile(engine::GameObject& go, bool withLaunchEffect) {
    if (DamageCollider* volume = FindDamageCollider(go)) volume->OnDamageTriggerEnter.Clear();
    // Searches upwards because a volume without a `parent` reports its own object, which may lie
    // below the root. Destroying the Projectile's object then removes the whole carrier, not just
    // the volume.
    if (auto* projectile = go.GetComponentInParent<Projectile>(true)) {
        projectile->OnTimeOut.Clear();
        DestroyIfAlive(projectile->vfx);
        if (withLaunchEffect) DestroyIfAlive(projectile->vfxOnMob);
        engine::Destroy(projectile->gameObject());
        return;
    }
    engine::Destroy(go);
}

void EndTimedCarrier(engine::GameObject& go) {
    if (auto* carrier = go.GetComponent<TimedCarrier>()) {
        // The time-out is raised again at each physics step, so clearing it first keeps the
        // handler from running twice on the same carrier.
        carrier->OnTimeOut.Clear();
        DestroyIfAlive(carrier->vfx);
    }
    engine::Destroy(go);
}

void DestroyIfAlive(const engine::Ref<engine::GameObject>& object) {
    if (object) engine::Destroy(*object);
}

}  // namespace combat
