#include "game/combat/AttackSupport.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/camera/VFXController.h"
#include "game/combat/Carriers.h"
#include "game/combat/CombatAttack.h"
#include "game/combat/DamageCollider.h"
#include "game/flow/GameManager.h"

namespace combat {

void SetUpDamageVolume(DamageCollider& volume, const CombatAttack& attack, float frequencyDamage) {
    volume.damage = attack.damage;
    volume.frequencyDamage = frequencyDamage;
    volume.isMobAttack = attack.isMobAttack;
    volume.transform().SetLocalScale(volume.transform().localScale() * attack.damageZoneScale);
}

Projectile* ShootProjectile(const CombatAttack& attack, const std::string& name, const engine::Vector3& start,
                            const engine::Vector3& direction) {
    const engine::Ref<GameManager> game = GameManager::Instance();
    if (!game) return nullptr;
    if (!game->projectileTemplate) {
        engine::Log::Error("Combat: GameManager has no projectileTemplate");
        return nullptr;
    }
    engine::GameObject& go = engine::Instantiate(game->projectileTemplate, game->projectileContainer.get());
    go.name = name;
    auto* projectile = go.GetComponent<Projectile>();
    DamageCollider* volume = FindDamageCollider(go);
    if (!projectile || !volume) {
        engine::Log::Error("Combat: the projectile template '{0}' has no Projectile or no DamageCollider",
                           game->projectileTemplate.name());
        engine::Destroy(go);
        return nullptr;
    }
    projectile->speed = game->speedProjectile;
    SetUpDamageVolume(*volume, attack, 0.0f);
    projectile->LaunchProjectile(start, direction);
    return projectile;
}

Zone* CreateZoneCarrier(const CombatAttack& attack, engine::Transform* parent) {
    const engine::Ref<GameManager> game = GameManager::Instance();
    if (!game) return nullptr;
    if (!game->zoneFixTemplate) {
        engine::Log::Error("Combat: GameManager has no zoneFixTemplate");
        return nullptr;
    }
    engine::GameObject& go =
        engine::Instantiate(game->zoneFixTemplate, parent ? parent : game->zonesAttackContainer.get());
    auto* zone = go.GetComponent<Zone>();
    DamageCollider* volume = FindDamageCollider(go);
    if (!zone || !volume) {
        engine::Log::Error("Combat: the zone template '{0}' has no Zone or no DamageCollider",
                           game->zoneFixTemplate.name());
        engine::Destroy(go);
        return nullptr;
    }
    zone->timeOut = attack.timeOut;
    SetUpDamageVolume(*volume, attack, attack.frequencyDamage);
    return zone;
}

engine::Ref<engine::GameObject> CreateEffect(const engine::Template& effect, engine::Transform& parent,
                                             const engine::Vector3& offset, float scale, bool keepWorld) {
    if (!effect) return {};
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
        carrier->OnTimeOut.Clear();
        DestroyIfAlive(carrier->vfx);
    }
    engine::Destroy(go);
}

void DestroyIfAlive(const engine::Ref<engine::GameObject>& object) {
    if (object) engine::Destroy(*object);
}

}  // namespace combat
