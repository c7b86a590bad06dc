// The zone kinds of the hero: ZoneFix, ZonePlayer, ZonePlayerBim.
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "game/combat/AttackSupport.h"
#include "game/combat/Carriers.h"
#include "game/combat/HeroAttackKinds.h"
#include "game/flow/GameManager.h"

namespace {

// Null when there is no GameManager or it holds no hero; the callers below test for that before
// they use the result.
engine::Transform* Hero() {
    const engine::Ref<GameManager> game = GameManager::Instance();
    return game && game->player ? &game->player->transform() : nullptr;
}

// World offset along the forward axis of rotation: distance plus i repeats. Callers count i from
// 1, so with distance 2 and distanceRepeat 1.5 the first zone lies 3.5 ahead and the second 5.
engine::Vector3 Ahead(const engine::Quaternion& rotation, float distance, float distanceRepeat, int i) {
    return rotation * engine::Vector3(0.0f, 0.0f, distance) +
           rotation * engine::Vector3(0.0f, 0.0f, distanceRepeat * float(i));
}

void WatchZone(Zone& zone) {
    zone.OnTimeOut.Add([](engine::GameObject& go) { combat::EndTimedCarrier(go); });
}

}  // namespace

// The hero's pose is taken once here, so zones that Update spawns later stay on the line of the
// strike even if the hero has moved or turned meanwhile.
void ZoneFix::StartAttack() {
    engine::Transform* hero = Hero();
    if (!hero) return;
    m_v3PlayerInitPosition = hero->position();
    m_qaPlayerInitRotation = hero->rotation();
    // A strike during a delayed one starts the line anew; the earlier line's reference goes with it.
    DeleteZoneStartReference();
    CreateZoneStartReference();
    if (delayBetweenZones == 0.0f) {
        m_bActiveZoneDelay = false;
        for (int i = 1; i <= nbrZones; ++i) CreateZone(i);
        DeleteZoneStartReference();
    } else {
        m_iCptZoneDelay = 0;
        // Set one full delay back so that the first zone need not wait: with a delay of 0.5
        // started at time 10 this holds 9.5, and the first Update past time 10 spawns zone 1.
        m_fTimeDelayRepeat = engine::Time::time - delayBetweenZones;
        m_bActiveZoneDelay = true;
    }
}

void ZoneFix::Update() {
    if (!m_bActiveZoneDelay) return;
    if (engine::Time::time - m_fTimeDelayRepeat > delayBetweenZones && m_iCptZoneDelay < nbrZones) {
        // Counted from the frame that spawned, so one Update makes at most one zone and a slow
        // frame pushes the rest of the line back.
        m_fTimeDelayRepeat = engine::Time::time;
        CreateZone(m_iCptZoneDelay + 1);
        ++m_iCptZoneDelay;
    } else if (m_iCptZoneDelay >= nbrZones) {
        // Reached on an Update after the last zone was made; the reference is kept until then
        // because CreateZone reads its rotation.
        m_bActiveZoneDelay = false;
        DeleteZoneStartReference();
    }
}

void ZoneFix::CreateZoneStartReference() {
    const engine::Ref<GameManager> game = GameManager::Instance();
    engine::GameObject& ref =
        engine::GameObject::Create("zoneFixStartRef", game ? game->zonesAttackContainer.get() : nullptr);
    ref.transform().SetPosition(m_v3PlayerInitPosition);
    ref.transform().SetRotation(m_qaPlayerInitRotation);
    m_goZoneStartRef = ref;
}

void ZoneFix::DeleteZoneStartReference() {
    combat::DestroyIfAlive(m_goZoneStartRef);
    m_goZoneStartRef.Reset();
}

void ZoneFix::CreateZone(int i) {
    Zone* zone = combat::CreateZoneCarrier(*this, nullptr);
    if (!zone) return;
    const engine::Quaternion rotation =
        m_goZoneStartRef ? m_goZoneStartRef->transform().rotation() : m_qaPlayerInitRotation;
    zone->transform().SetPosition(m_v3PlayerInitPosition + Ahead(rotation, distance, distanceRepeat, i));
    zone->transform().SetRotation(rotation);
    WatchZone(*zone);
    if (vfxByZone) {
        zone->vfx = combat::CreateEffect(vfxTemplate, zone->transform(), vfxOffset, vfxScale, true);
    } else if (i == 1) {
        // One effect serves the whole line and is tied to zone 1, which carries it as its vfx.
        m_mainVFX = combat::CreateEffect(vfxTemplate, zone->transform(), vfxOffset, vfxScale, false);
        zone->vfx = m_mainVFX;
    }
}

void ZonePlayer::StartAttack() {
    m_fTimeSpawn = engine::Time::time;
    CreateZone();
}

void ZonePlayer::CreateZone() {
    engine::Transform* hero = Hero();
    Zone* zone = hero ? combat::CreateZoneCarrier(*this, nullptr) : nullptr;
    if (!zone) return;
    zone->transform().SetPosition(hero->position());
    // Update moves the zone held here, so after another strike it is the newer zone that follows
    // the hero.
    m_goZone = zone->gameObject();
    WatchZone(*zone);
    m_goVFX = combat::CreateEffect(vfxTemplate, zone->transform(), vfxOffset, vfxScale, false);
    zone->vfx = m_goVFX;
}

void ZonePlayer::Update() {
    if (!m_goZone) return;
    if (engine::Transform* hero = Hero()) m_goZone->transform().SetPosition(hero->position());
    if (zoneRotate)
        m_goZone->transform().Rotate(engine::Vector3(0.0f, 1.0f, 0.0f), zoneRotateSpeed, engine::Space::Self);
}

void ZonePlayerBim::StartAttack() {
    m_fTimeSpawn = engine::Time::time;
    // Zone 1 must come first: it makes the shared effect that the handlers of the later zones
    // copy.
    for (int i = 1; i <= nbrZones; ++i) CreateZone(i);
}

void ZonePlayerBim::CreateZone(int i) {
    Zone* zone = combat::CreateZoneCarrier(*this, &transform());
    if (!zone) return;
    engine::Transform& t = zone->transform();
    t.SetPosition(transform().position() + Ahead(transform().rotation(), distance, distanceRepeat, i));
    t.SetLocalScale(t.localScale() * scale);
    if (vfxByZone) {
        WatchZone(*zone);
        zone->vfx = combat::CreateEffect(vfxTemplate, t, vfxOffset, vfxScale, true);
        return;
    }
    // One effect for the whole beam, on the first zone; it goes with the first zone that times out.
    if (i == 1) m_mainVFX = combat::CreateEffect(vfxTemplate, t, vfxOffset, vfxScale, false);
    // The effect is captured by value, so a later strike that replaces m_mainVFX does not change
    // which effect these zones end.
    zone->OnTimeOut.Add([mainVFX = m_mainVFX](engine::GameObject& go) {
        combat::DestroyIfAlive(mainVFX);
        combat::EndTimedCarrier(go);
    });
}
