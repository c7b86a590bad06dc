#include "content/game/BuildProgress.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/progress/DataPlayerManager.h"
#include "game/progress/IOManager.h"
#include "game/progress/KeyStoreManager.h"
#include "game/progress/ProgressPlayerManager.h"

namespace content {

void BuildProgress(const GameSceneBuild& build) {
    // When they start, the data manager loads the stored level, coins and experience (unlocking the first theme on
    // a first launch) and the piece store marks the DRAGONBALL pieces as owned.
    engine::GameObject& data = build.scene.CreateObject(kPlayerData);
    data.AddComponent<DataPlayerManager>();
    data.AddComponent<ProgressPlayerManager>();
    data.AddComponent<KeyStoreManager>();
    data.AddComponent<IOManager>();
}

}  // namespace content
