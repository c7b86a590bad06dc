/*
 * Start parks a kinematic box on the resting layer, and the first touch by the hero gives it back
 * its own layer and its physics. Breaking follows a fixed order: effects, listeners, coins, then
 * destruction. Attacks reach BoxDestroy through the hook that InstallBreakHook puts in
 * DamageCollider.
 */
#include "game/arena/Box.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/haptics/Haptics.h"
#include "engine/physics/Collision.h"
#include "game/arena/ArenaLayers.h"
#include "game/arena/CoinSpawner.h"
#include "game/audio/GameSounds.h"
#include "game/combat/DamageCollider.h"

void Box::Start() {
    if (auto* body = gameObject().GetComponent<engine::Rigidbody>()) m_mainRGB = *body;
    if (m_mainRGB && m_mainRGB->isKinematic) {
        // Saved before the layer is overwritten, since OnCollisionEnter restores it from here.
        m_iFreeLayer = gameObject().layer;
        gameObject().layer = arena::kRestingBoxLayer;
        arena::IgnoreRestingBoxPairs();
    }
}

void Box::OnCollisionEnter(engine::Collision& collision) {
    if (!collision.collider().CompareTag("Player") || !m_mainRGB) return;
    m_mainRGB->isKinematic = false;
    gameObject().layer = m_iFreeLayer;  // a free box lands on the floor and knocks into the others
}

void Box::BoxDestroy() {
    if (m_broken) return;
    m_broken = true;
    engine::Haptics::MediumImpact();
    GameSounds::BoxBreak();
    for (engine::ParticleSystem* fx : {fxExplosion.get(), fxPartsExplosion.get()}) {
        if (!fx) continue;
        // Detached with its world placement kept, so the effect outlives the box destroyed below.
        fx->transform().SetParent(nullptr, true);
        fx->Play();
    }
    if (fxPartsExplosion) fxPartsExplosion->transform().SetLocalScale(engine::Vector3(1.0f));

    // Listeners run while the box still exists; BoxSpawner compares its address to drop it from
    // the group.
    onDestroyBox.Raise(*this);
    if (CoinSpawner) CoinSpawner->SpawnCoins();

    for (engine::ParticleSystem* fx : {fxExplosion.get(), fxPartsExplosion.get()})
        if (fx) engine::Destroy(fx->gameObject(), kFxLinger);
    engine::Destroy(gameObject());
}

void Box::SetGroundCollision(const engine::Ref<engine::Transform>& ground) {
    if (!fxPartsExplosion || !ground) return;
    fxPartsExplosion->groundPlane.enabled = true;
    fxPartsExplosion->groundPlane.height = ground->position().y;
}

void Box::InstallBreakHook() {
    DamageCollider::boxDestroy = [](engine::GameObject& object) {
        // The damage volume may hit a child of the box, so the search goes up through the parents.
        if (auto* box = object.GetComponentInParent<Box>()) box->BoxDestroy();
    };
}
