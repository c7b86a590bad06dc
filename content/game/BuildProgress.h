#pragma once
// The saved data's part of the scene "Game": the managers of the player's level, coins, cards, outfit pieces and
// data assets.

#include "content/game/GameScene.h"

namespace content {

/// DataPlayerManager, ProgressPlayerManager, KeyStoreManager and IOManager sit on this object.
inline constexpr const char* kPlayerData = "PlayerData";

void BuildProgress(const GameSceneBuild& build);

}  // namespace content
