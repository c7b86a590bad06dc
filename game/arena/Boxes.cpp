/*
 * Collects the group's enabled coin spawners and thins them out to the number asked for.
 */
#include "game/arena/Boxes.h"

#include "engine/core/GameObject.h"
#include "game/arena/CoinSpawner.h"

void Boxes::InitBoxes(int _nbrCoinSpawner, int _nbrCoinPerBox) {
    m_listCoinsSpawner.clear();
    // Spawners disabled by an earlier call are left out, so calling again cannot bring them back.
    for (CoinSpawner* spawner : gameObject().GetComponentsInChildren<CoinSpawner>())
        if (spawner->enabled()) m_listCoinsSpawner.emplace_back(*spawner);
    nbrCoinSpawner = _nbrCoinSpawner;
    nbrCoinPerBox = _nbrCoinPerBox;
    EnableNecessarySpawner();
}

void Boxes::EnableNecessarySpawner() {
    const int n = static_cast<int>(m_listCoinsSpawner.size());
    for (int a = 0; a < n; ++a) {
        CoinSpawner* spawner = m_listCoinsSpawner[static_cast<size_t>(a)].get();
        if (!spawner) continue;
        spawner->nbCoins = nbrCoinPerBox;
        // With 5 spawners and 2 wanted, indexes 0 to 2 are disabled and 3 and 4 stay live; asking
        // for 5 or more disables none.
        if (a < n - nbrCoinSpawner) spawner->SetEnabled(false);
    }
}
