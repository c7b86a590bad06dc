#pragma once
// DamageCollider: the trigger volume inside every attack carrier. It acts by the tag of what it touches: a player
// attack hurts mobs and breaks boxes, a mob attack hurts the player, and walls and gates stop either. Each contact
// it acts on raises OnDamageTriggerEnter with the carrier's root, which is how a projectile learns it hit. While a
// target stays inside, repeated hits follow `frequencyDamage`, on one timer per volume shared by all its targets.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <functional>
#include <vector>

class DamageCollider : public engine::Component {
public:
    /// Raised with `parent` when the volume touches something it acts on (entry only).
    engine::Event<engine::GameObject&> OnDamageTriggerEnter;
    /// The carrier's root (a template setting).
    engine::Ref<engine::GameObject> parent;
    /// False: the volume neither hurts nor raises its event.
    bool activeDamage = true;
    /// Damage per hit.
    float damage = 10.0f;
    /// Seconds between repeated hits while a target stays inside; 0: the entry hit only.
    float frequencyDamage = 0.0f;
    /// The volume hurts the player (true) or mobs and boxes (false).
    bool isMobAttack = false;

    /// Breaks a box the volume touched (Box's BoxDestroy). The box subsystem installs it; while none is installed
    /// boxes still stop projectiles but do not break.
    static inline std::function<void(engine::GameObject& box)> boxDestroy;

    /// The repeat timer starts at creation.
    void Awake() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    void DamageMob(engine::GameObject& mob);
    void DamagePlayer(engine::GameObject& player);
    void RaiseEnter();
    void Enter(engine::Collider& other);

    float m_timeHit = 0.0f;
    // Colliders inside that the volume has met while armed. One already inside when the volume is armed (a mob's
    // warning mark turning into a hurting zone) counts as entering at that moment rather than never.
    std::vector<engine::ObjectId> m_met;
};
