#pragma once
// CoinSpawner: bursts `nbCoins` coins out of its point, once. Boxes and dying mobs carry one; a disabled spawner
// never gives coins, which is how a box group keeps only some of its spawners live.
#include "engine/core/Component.h"

class CoinSpawner : public engine::Component {
public:
    /// Coins per burst.
    int nbCoins = 0;

    /// Creates the coins from GameManager's coinTemplate under its propsContainer, 2 units above this point, each
    /// pushed out at random; then removes this component, so it bursts once. Nothing when disabled.
    void SpawnCoins();

private:
    int m_coinDestroyed = 0;  // kept for the template's layout; nothing reads it
    float m_fExplosionForce = 3.0f;
    float m_fExplosionRadius = 50.0f;  // kept for the template's layout; nothing reads it
};
