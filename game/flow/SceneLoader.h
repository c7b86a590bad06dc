#pragma once
// SceneLoader: the boot scene's one object. It survives scene loads and, when it starts, loads build index 1.
#include "engine/core/Component.h"

class SceneLoader : public engine::Component {
public:
    /// Marks its object to survive scene loads.
    void Awake() override;
    /// Loads the scene with build index 1 ("Game").
    void Start() override;
};
