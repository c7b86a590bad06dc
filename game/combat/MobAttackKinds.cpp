/*
 * Wind-ups are polled: StartAttack notes the time and raises a flag, and a later Update lowers the
 * flag and launches; ZoneAroundMob has no wind-up and launches at once. Carriers are ended by
 * static functions or lambdas that do not use the mob. In ZoneFixMob a strike's record is shared
 * between m_strikes, which Update walks to arm zones, and the zone's time-out handler, which
 * cleans up; the m_main members mirror the newest strike.
 */
#include "game/combat/MobAttackKinds.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "game/combat/AttackSupport.h"
#include "game/combat/Carriers.h"
#include "game/combat/DamageCollider.h"
#include "game/flow/GameManager.h"

#include <algorithm>

void RangeSingleMob::StartAttack() {
    m_fTimeStartAttack = engine::Time::time;
    m_bStartAttacking = true;
}

void RangeSingleMob::Update() {
    // The comparison is strict: with delayAttack 0.5 and a start at 10.0, an Update at 10.5 does
    // nothing and one at 10.6 shoots. Another StartAttack in between moves the start time, so the
    // pending shot is postponed, not doubled.
    if (m_bStartAttacking && engine::Time::time - m_fTimeStartAttack > delayAttack) {
        m_bStartAttacking = false;
        StartAttackDelay();
    }
}

void RangeSingleMob::StartAttackDelay() {
    if (damage == 0.0f) engine::Log::Warning("Warning, no damage set for RangeSingle Attack");
    Projectile* projectile = combat::ShootProjectile(*this, "ProjectileMob", transform().position() + projectileOffset,
                                                     transform().forward());
    if (!projectile) return;
    combat::WatchProjectile(*projectile, &RangeSingleMob::OnProjectileHitMob, &RangeSingleMob::OnProjectileTimeOut);
    m_goVfxOnMob =
        combat::CreateEffect(vfxTemplateOnMob, transform(), vfxTemplateOnMobOffset, vfxTemplateOnMobScale, true);
    // The end handlers are static and receive just the projectile's object, so both effects are
    // noted on the projectile itself.
    projectile->vfxOnMob = m_goVfxOnMob;
    m_goVfxOnProjectile = combat::CreateEffect(vfxTemplateOnProjectile, projectile->transform(),
                                               vfxTemplateOnProjectileOffset, vfxTemplateOnProjectileScale, false);
    projectile->vfx = m_goVfxOnProjectile;
}

void RangeSingleMob::OnProjectileHitMob(engine::GameObject& go) { combat::EndProjectile(go, false); }
void RangeSingleMob::OnProjectileTimeOut(engine::GameObject& go) { combat::EndProjectile(go, true); }

void ZoneAroundMob::StartAttack() { CreateZone(); }

void ZoneAroundMob::CreateZone() {
    Zone* zone = combat::CreateZoneCarrier(*this, nullptr);
    if (!zone) return;
    zone->transform().SetPosition(transform().position());
    zone->transform().SetRotation(transform().rotation());
    // Update follows this one zone. A second strike takes over the reference, and the earlier zone
    // then stops following the mob.
    m_goZone = zone->gameObject();
    zone->OnTimeOut.Add([](engine::GameObject& go) { combat::EndTimedCarrier(go); });
    m_goVFX = combat::CreateEffect(vfxTemplate, zone->transform(), vfxOffset, vfxScale, false);
    zone->vfx = m_goVFX;
}

void ZoneAroundMob::Update() {
    if (!m_goZone) return;
    m_goZone->transform().SetPosition(transform().position());
    m_goZone->transform().SetRotation(transform().rotation());
}

void ZoneFixMob::StartAttack() {
    const engine::Ref<GameManager> game = GameManager::Instance();
    if (game && game->player) {
        // Taken when the wind-up starts, so a hero who keeps moving can leave the spot in time.
        m_v3PlayerInitPosition = game->player->transform().position();
        m_qaPlayerInitRotation = game->player->transform().rotation();
    }
    m_fTimeStartAttack = engine::Time::time;
    m_bStartAttacking = true;
}

void ZoneFixMob::Update() {
    // Dead zones must go first: the loop below uses the collider found on the zone's object, and
    // arming uses the zone's transform.
    std::erase_if(m_strikes, [](const std::shared_ptr<Strike>& s) { return !s->zone; });
    for (const std::shared_ptr<Strike>& strike : m_strikes) {
        // activeDamage doubles as the "already armed" mark, so the warning is swapped for the hit
        // effect once per strike. A zone laid at 10.6 with a delay of 1.0 arms in the first Update
        // later than 11.6.
        if (!strike->damageCollider->activeDamage &&
            engine::Time::time - strike->timeSpawnZone > vfxTemplateOnZoneDelay) {
            combat::DestroyIfAlive(strike->vfxOnZoneIndic);
            CreateVFXOnZone(*strike);
        }
    }
    if (m_bStartAttacking && engine::Time::time - m_fTimeStartAttack > delayAttack) {
        m_bStartAttacking = false;
        // The zone comes first because CreateVFXOnMob hands its effects to the last entry of
        // m_strikes. Both follow the arming loop, so a new zone is first considered for arming in
        // the next Update.
        CreateZoneOnPlayer();
        CreateVFXOnMob();
    }
}

void ZoneFixMob::CreateZoneOnPlayer() {
    Zone* zone = combat::CreateZoneCarrier(*this, nullptr);
    if (!zone) return;
    zone->transform().SetPosition(m_v3PlayerInitPosition);
    auto strike = std::make_shared<Strike>();
    strike->zone = zone->gameObject();
    strike->damageCollider = FindDamageCollider(zone->gameObject());
    strike->damageCollider->activeDamage = false;  // a warning first
    strike->timeSpawnZone = engine::Time::time;
    // Capturing the shared pointer keeps the record alive after the mob and its m_strikes are
    // gone.
    zone->OnTimeOut.Add([strike](engine::GameObject& go) { OnZoneTimeOut(strike, go); });
    strike->vfxOnZoneIndic = combat::CreateEffect(vfxTemplateOnZoneIndic, zone->transform(),
                                                  vfxTemplateOnZoneIndicOffset, vfxTemplateOnZoneIndicScale, true);
    m_strikes.push_back(strike);
    m_mainGoZone = strike->zone;
    m_mainZone = *zone;
    m_mainDamageCollider = strike->damageCollider;
    m_timeSpawnZone = strike->timeSpawnZone;
    m_vfxOnZoneIndic = strike->vfxOnZoneIndic;
    // The new zone is not armed yet. If an older strike arms from now on, its effect stays in its
    // own record and does not appear here.
    m_vfxOnZone.Reset();
}

void ZoneFixMob::CreateVFXOnMob() {
    // Earlier strikes hold their own copies of this list, so clearing it does not cost them their
    // effects.
    m_vfxsOnMob.clear();
    for (int i = 0; i < nbrVFXTemplateOnMob; ++i) {
        const engine::Ref<engine::GameObject> vfx =
            combat::CreateEffect(vfxTemplateOnMob, transform(), vfxTemplateOnMobOffset, vfxTemplateOnMobScale, false);
        if (!vfx) continue;
        m_vfxsOnMob.push_back(vfx);
        engine::Transform& t = vfx->transform();
        const float x = t.localPosition().x;
        const float shift = i == 0 ? x + offsetXVFXTemplateOnMob : x - offsetXVFXTemplateOnMob;
        t.SetLocalPosition(t.localPosition() + engine::Vector3(shift, 0.0f, 0.0f));
    }
    // The effects belong to the strike just laid (none when the zone could not be made).
    if (!m_strikes.empty() && m_strikes.back()->zone == m_mainGoZone) m_strikes.back()->vfxsOnMob = m_vfxsOnMob;
}

void ZoneFixMob::CreateVFXOnZone(Strike& strike) {
    strike.damageCollider->activeDamage = true;
    strike.vfxOnZone = combat::CreateEffect(vfxTemplateOnZone, strike.zone->transform(), vfxTemplateOnZoneOffset,
                                            vfxTemplateOnZoneScale, true);
    if (strike.zone == m_mainGoZone) m_vfxOnZone = strike.vfxOnZone;
}

void ZoneFixMob::OnZoneTimeOut(const std::shared_ptr<Strike>& strike, engine::GameObject& go) {
    if (auto* zone = go.GetComponent<Zone>()) zone->OnTimeOut.Clear();
    for (const engine::Ref<engine::GameObject>& vfx : strike->vfxsOnMob) combat::DestroyIfAlive(vfx);
    combat::DestroyIfAlive(strike->vfxOnZone);
    combat::DestroyIfAlive(strike->vfxOnZoneIndic);
    engine::Destroy(go);
}
