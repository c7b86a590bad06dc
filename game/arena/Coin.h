#pragma once
// Coin: flies out of its spawner for 0.6 s, then flies to the hero whenever the hero is within `distanceMax`,
// faster every frame it follows. Within 1.5 units it is collected: hidden, the pick-up effect plays, and one
// coin is added to the balance the next frame; the coin goes 2 s later.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class Coin : public engine::Component {
public:
    /// World units within which the coin flies to the hero.
    float distanceMax = 6.0f;
    bool canFollow = false;
    bool canCheckDistance = false;
    /// The pull; grows by kSpeedGrowth every frame the coin follows.
    float speed = 3.0f;

    static constexpr float kFlyOutTime = 0.6f;
    static constexpr float kSpeedGrowth = 0.1f;
    static constexpr float kCollectDistance = 1.5f;
    /// Seconds the pick-up effect and the collected coin stay.
    static constexpr float kLinger = 2.0f;

    void Start() override;
    void Update() override;
    /// The pick-up effect (VFXManager's HitCoin) 2 units above the hero, unturned and playing; empty without one.
    engine::Ref<engine::GameObject> StartFxCoin();

private:
    void Collect();

    engine::Ref<engine::GameObject> m_playerCur;
};
