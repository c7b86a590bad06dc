/*
 * Throws the coins out with random impulses, then removes the component so that a second call
 * cannot pay again.
 */
#include "game/arena/CoinSpawner.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/physics/Rigidbody.h"
#include "game/flow/GameManager.h"

void CoinSpawner::SpawnCoins() {
    // A disabled spawner returns before the removal below, so it stays on its object.
    if (!enabled()) return;
    auto gameManager = GameManager::Instance();
    if (gameManager && gameManager->coinTemplate) {
        const engine::Vector3 origin = transform().position() + engine::Vector3(0.0f, 2.0f, 0.0f);
        for (int i = 0; i < nbCoins; ++i) {
            engine::GameObject& coin =
                engine::Instantiate(gameManager->coinTemplate, gameManager->propsContainer.get());
            coin.transform().SetPosition(origin);
            // Sideways parts go both ways but the upward part is never negative; with a force of 3
            // each axis gets at most 3.03.
            const engine::Vector3 push(engine::Random::Range(-1.01f, 1.01f), engine::Random::Range(0.0f, 1.01f),
                                       engine::Random::Range(-1.01f, 1.01f));
            if (auto* body = coin.GetComponent<engine::Rigidbody>())
                body->AddRelativeForce(push * m_fExplosionForce, engine::ForceMode::Impulse);
        }
    }
    // Also reached when there is no coin template, so the one burst is used up even if no coin
    // appeared.
    engine::Destroy(*this);
}
