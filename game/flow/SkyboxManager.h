#pragma once
// SkyboxManager: the skybox materials a level picks from by player level (LevelManager::InitSkybox).
#include "engine/core/Component.h"
#include "engine/core/Material.h"

#include <vector>

class SkyboxManager : public engine::Component {
public:
    /// One sky per player level, in order.
    std::vector<engine::MaterialPtr> ListSkybox;
    /// Kept for the scene; nothing reads it.
    int level = 0;
};
