#pragma once
// LightManager: the ambient light intensities of the two modes. GameManager reads them; the switches are kept for
// the scene and tools.
#include "engine/core/Component.h"

class LightManager : public engine::Component {
public:
    /// Ambient intensity during a run. [Limit: >= 0]
    float IntensityInGame = 1.0f;
    /// Ambient intensity in the lab. [Limit: >= 0]
    float IntensityInLab = 1.0f;

    /// Ambient intensity = IntensityInLab.
    void SwitchLightInLab();
    /// Ambient intensity = IntensityInGame.
    void SwitchLightInGame();
};
