#pragma once
// GameManagerSandbox: a singleton for sandbox scenes that holds a stand-in hero; it takes no part in the game flow.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "utility/core/SceneSingleton.h"

class GameManagerSandbox : public PlovanLibrary::Core::SceneSingleton<GameManagerSandbox> {
public:
    engine::Ref<engine::GameObject> player;
};
