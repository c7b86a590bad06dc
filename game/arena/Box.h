#pragma once
// Box: one breakable box, fixed until the hero touches it (then the hero can push it). A hero attack breaks it:
// the effects play, the box's group learns it is gone, its coin spawner bursts, and the box goes.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"

class CoinSpawner;

class Box : public engine::Component {
public:
    /// Raised with this box as it breaks.
    engine::Event<Box&> onDestroyBox;
    engine::Ref<engine::ParticleSystem> fxExplosion;
    /// The flying debris.
    engine::Ref<engine::ParticleSystem> fxPartsExplosion;
    /// Bursts this box's coins.
    engine::Ref<::CoinSpawner> CoinSpawner;

    /// Seconds the effects stay after the box breaks.
    static constexpr float kFxLinger = 2.0f;

    void Start() override;
    void OnCollisionEnter(engine::Collision& collision) override;
    /// Plays the effects, tells the group, bursts the coins and destroys the box; once.
    void BoxDestroy();
    /// The debris lands on `ground`'s height.
    void SetGroundCollision(const engine::Ref<engine::Transform>& ground);
    /// Lets a hero attack's damage volume break boxes.
    static void InstallBreakHook();

private:
    engine::Ref<engine::Rigidbody> m_mainRGB;
    // Its object's layer before it rested in arena::kRestingBoxLayer, and again once freed.
    int m_iFreeLayer = 0;
    // Two blows in one frame would otherwise break it twice, bursting its coins twice.
    bool m_broken = false;
};
