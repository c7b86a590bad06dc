// The projectile and melee kinds of the hero: RangeSingle, RangeMultiple, MeleeFix.
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/combat/AttackSupport.h"
#include "game/combat/Carriers.h"
#include "game/combat/DamageCollider.h"
#include "game/combat/HeroAttackKinds.h"
#include "game/flow/GameManager.h"

namespace {

/// One of the hero's projectiles with its flight effect, ended by the given handlers; false when none was made.
bool Shoot(const HeroAttackKind& attack, const std::string& name, const engine::Vector3& start,
           const engine::Vector3& direction, void (*onHit)(engine::GameObject&), void (*onTimeOut)(engine::GameObject&),
           engine::Ref<engine::GameObject>& mainVFX) {
    Projectile* projectile = combat::ShootProjectile(attack, name, start, direction);
    if (!projectile) return false;
    combat::WatchProjectile(*projectile, onHit, onTimeOut);
    mainVFX =
        combat::CreateEffect(attack.vfxTemplate, projectile->transform(), attack.vfxOffset, attack.vfxScale, false);
    projectile->vfx = mainVFX;
    return true;
}

}  // namespace

void RangeSingle::StartAttack() {
    if (damage == 0.0f) engine::Log::Warning("Warning, no damage set for RangeSingle Attack");
    Shoot(*this, "ProjectilePlayer", transform().position() + offset, transform().forward(),
          &RangeSingle::OnProjectileHitMob, &RangeSingle::OnProjectileTimeOut, m_mainVFX);
}

void RangeSingle::OnProjectileHitMob(engine::GameObject& go) { combat::EndProjectile(go, false); }
void RangeSingle::OnProjectileTimeOut(engine::GameObject& go) { combat::EndProjectile(go, false); }

// With one projectile the spread has no width: it flies straight ahead (rather than dividing by zero).
float RangeMultiple::SidewaysComponent(float maxAngle, int count, int i) {
    if (count < 2) return 0.0f;
    return maxAngle * 0.5f - (maxAngle / float(count - 1)) * float(i);
}

void RangeMultiple::StartAttack() {
    if (damage == 0.0f) engine::Log::Warning("Warning, no damage set for RangeMultiple Attack");
    const engine::Ref<GameManager> game = GameManager::Instance();
    const std::string name = game ? game->projectileTemplate.name() : std::string();
    const engine::Vector3 start = transform().position() + offset;
    for (int i = 0; i < nbrProjectiles; ++i) {
        // Not normalised: the outer projectiles fly a little faster, as the fan always has.
        const engine::Vector3 direction =
            transform().forward() + transform().right() * SidewaysComponent(maxAngle, nbrProjectiles, i);
        if (!Shoot(*this, name, start, direction, &RangeMultiple::OnProjectileHitMob,
                   &RangeMultiple::OnProjectileTimeOut, m_mainVFX))
            return;
    }
}

void RangeMultiple::OnProjectileHitMob(engine::GameObject& go) { combat::EndProjectile(go, false); }
void RangeMultiple::OnProjectileTimeOut(engine::GameObject& go) { combat::EndProjectile(go, false); }

void MeleeFix::StartAttack() {
    const engine::Ref<GameManager> game = GameManager::Instance();
    if (!game) return;
    DamageCollider* volume = nullptr;
    auto* melee = combat::InstantiateCarrier<Melee>(game->meleeFixTemplate, "meleeFixTemplate", &transform(), volume);
    if (!melee) return;
    engine::Transform& t = melee->transform();
    t.SetLocalPosition(positionOffset);
    // The attacker's own (uniform) scale must not enlarge the volume.
    const float attackerScale = transform().localScale().x;
    if (attackerScale != 0.0f) t.SetLocalScale(t.localScale() / attackerScale);
    combat::SetUpDamageVolume(*volume, *this, frequencyDamage);
    melee->timeOut = timeOut;
    melee->OnTimeOut.Add([](engine::GameObject& carrier) { OnZoneTimeOut(carrier); });
    melee->vfx = combat::CreateEffect(vfxTemplate, t, vfxOffset, vfxScale, true);
}

void MeleeFix::OnZoneTimeOut(engine::GameObject& go) { combat::EndTimedCarrier(go); }
