#pragma once
// What every attack kind does the same way: create a carrier from the game's templates, give its damage volume the
// attack's settings, hang an effect on something. The carriers' clean-up handlers work from the carrier alone (its
// own fields and what the strike captured), never from the attack component, so a carrier still cleans itself up
// after its attacker died.

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "game/combat/Carriers.h"

#include <string>

class CombatAttack;
class DamageCollider;
class Projectile;
class Zone;

namespace combat {

/// Builds `carrierTemplate` (the GameManager field `field`) under `parent` and returns its root's carrier of type T,
/// with the damage volume below it in `volume`. nullptr, with an error line and nothing left in the scene, when the
/// template is empty or lacks either part.
engine::GameObject* BuildCarrierObject(const engine::Template& carrierTemplate, const char* field,
                                       engine::Transform* parent);
void DiscardCarrier(engine::GameObject& go, const char* field);
template <class T>
T* InstantiateCarrier(const engine::Template& carrierTemplate, const char* field, engine::Transform* parent,
                      DamageCollider*& volume) {
    engine::GameObject* go = BuildCarrierObject(carrierTemplate, field, parent);
    if (!go) return nullptr;
    T* carrier = go->GetComponent<T>();
    volume = FindDamageCollider(*go);
    if (carrier && volume) return carrier;
    DiscardCarrier(*go, field);
    return nullptr;
}

/// Gives `volume` the attack's damage, whose attack it is and `frequencyDamage`, and scales it by damageZoneScale.
void SetUpDamageVolume(DamageCollider& volume, const CombatAttack& attack, float frequencyDamage);

/// Creates the game's projectile template under the projectile container, named `name`, with the game's projectile
/// speed and the attack's damage (no repeated hits), and launches it from `start` along `direction`. Its hit and
/// time-out are left to the caller. nullptr, with an error line, when the template has no Projectile.
Projectile* ShootProjectile(const CombatAttack& attack, const std::string& name, const engine::Vector3& start,
                            const engine::Vector3& direction);

/// Creates the game's zone template under `parent` (the zones container when nullptr) and does the common zone
/// set-up: the attack's time-out, and its damage settings on the damage volume. The time-out handler is left to the
/// caller. nullptr, with an error line, when the template has no Zone.
Zone* CreateZoneCarrier(const CombatAttack& attack, engine::Transform* parent);

/// Creates `effect` as a child of `parent`, placed (local position `offset`, local scale × `scale`) and activated.
/// `keepWorld`: built in world space and re-parented keeping its world placement; else built in the parent's frame.
/// Empty when `effect` is empty.
engine::Ref<engine::GameObject> CreateEffect(const engine::Template& effect, engine::Transform& parent,
                                             const engine::Vector3& offset, float scale, bool keepWorld);

/// Subscribes a projectile's end: `onHit` at its first contact (with the volume's parent), `onTimeOut` when its
/// flight is over (with its own object). Whichever comes first removes both subscriptions.
void WatchProjectile(Projectile& projectile, void (*onHit)(engine::GameObject&),
                     void (*onTimeOut)(engine::GameObject&));

/// Removes every subscription from the projectile's time-out and its volume's contact, destroys its flight effect,
/// its launch effect when `withLaunchEffect`, and the projectile's object `go`.
void EndProjectile(engine::GameObject& go, bool withLaunchEffect);

/// Removes every subscription from the carrier's time-out, destroys its effect (`vfx`) and the carrier `go` (a
/// Zone's or a Melee's object).
void EndTimedCarrier(engine::GameObject& go);

/// Destroys `object` if it still exists.
void DestroyIfAlive(const engine::Ref<engine::GameObject>& object);

}  // namespace combat
