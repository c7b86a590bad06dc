#pragma once
// Boxes: a group of boxes with coin spawners under it. It keeps the last `nbrCoinSpawner` spawners of the group
// live, each giving `nbrCoinPerBox` coins, and disables the others.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <vector>

class Box;
class CoinSpawner;

class Boxes : public engine::Component {
public:
    /// The group's boxes (a template setting); a box leaves the list as it breaks.
    std::vector<engine::Ref<Box>> listBoxes;
    int nbrCoinSpawner = 0;
    int nbrCoinPerBox = 0;

    /// Takes the active coin spawners under the group, in hierarchy order, stores the numbers and keeps the
    /// needed spawners live.
    void InitBoxes(int _nbrCoinSpawner, int _nbrCoinPerBox);
    void EnableNecessarySpawner();
    const std::vector<engine::Ref<CoinSpawner>>& coinSpawners() const { return m_listCoinsSpawner; }

private:
    std::vector<engine::Ref<CoinSpawner>> m_listCoinsSpawner;
};
