/*
 * Turns trigger contacts into damage, box breaking and the contact event. Enter handles a
 * collider's first contact while the volume is armed, whether the physics reports it as an enter
 * or a stay; OnTriggerStay then handles repeated hits. The list of met colliders separates the two
 * cases, and exits remove entries from it.
 */
#include "game/combat/DamageCollider.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/haptics/Haptics.h"
#include "engine/physics/Collider.h"
#include "game/audio/GameSounds.h"
#include "game/mobs/MobData.h"
#include "game/player/PlayerAnimatorController.h"
#include "game/player/PlayerManager.h"

#include <algorithm>

void DamageCollider::Awake() { m_timeHit = engine::Time::time; }

void DamageCollider::RaiseEnter() {
    if (OnDamageTriggerEnter.empty()) return;
    OnDamageTriggerEnter.Raise(parent ? *parent : gameObject());
}

void DamageCollider::OnTriggerEnter(engine::Collider& other) {
    if (!activeDamage) return;
    m_met.push_back(other.id());
    Enter(other);
}

// Runs even while the volume is disarmed, so the list holds no collider that has left, and one
// that comes back counts as a new entry.
void DamageCollider::OnTriggerExit(engine::Collider& other) { std::erase(m_met, other.id()); }

void DamageCollider::Enter(engine::Collider& other) {
    engine::GameObject& target = other.gameObject();
    if (other.CompareTag("Mob") && !isMobAttack) {
        DamageMob(target);
        RaiseEnter();
    } else if (other.CompareTag("Player") && isMobAttack) {
        RaiseEnter();
        DamagePlayer(target);
    } else if (other.CompareTag("Box") && !isMobAttack) {
        // Event handlers run before the box is broken, so the reference is checked again
        // afterwards in case one of them destroyed it.
        const engine::Ref<engine::GameObject> box(target);
        RaiseEnter();
        if (box && boxDestroy) boxDestroy(*box);
    } else if (other.CompareTag("Wall") || other.CompareTag("Gate")) {
        RaiseEnter();
    }
}

void DamageCollider::OnTriggerStay(engine::Collider& other) {
    if (!activeDamage) return;
    // A collider not yet in the list was already inside when the volume was armed; it gets its
    // entry hit now and waits for a later stay for repeats.
    if (std::find(m_met.begin(), m_met.end(), other.id()) == m_met.end()) {
        m_met.push_back(other.id());
        Enter(other);
        return;
    }
    if (frequencyDamage == 0.0f) return;
    const bool mob = other.CompareTag("Mob") && !isMobAttack;
    const bool player = other.CompareTag("Player") && isMobAttack;
    if (!mob && !player) return;
    // Entry hits do not restart this timer, which runs from creation or the last repeat. With a
    // frequency of 0.5, a mob entering 0.4 s after creation is hit at once and again just after
    // 0.5 s. A repeat on one target restarts the wait for the others too.
    if (engine::Time::time - m_timeHit <= frequencyDamage) return;
    m_timeHit = engine::Time::time;
    if (mob) DamageMob(other.gameObject());
    else DamagePlayer(other.gameObject());
}

void DamageCollider::DamageMob(engine::GameObject& mob) {
    MobData* data = mob.GetComponent<MobData>();
    if (!data) {
        engine::Log::Warning("No MobData on Mob {0}", mob.name);
        return;
    }
    data->RemoveLife(damage);
    GameSounds::HeroHit();
    engine::Haptics::MediumImpact();
}

void DamageCollider::DamagePlayer(engine::GameObject& player) {
    if (const engine::Ref<PlayerManager> manager = PlayerManager::Instance()) manager->RemoveLife(damage);
    engine::Haptics::Failure();
    GameSounds::PlayerHurt();
    if (auto* facade = player.GetComponent<PlayerAnimatorController>()) facade->SetCharacterHit();
}
