#pragma once
// Scene-wide render settings: the skybox material and the ambient light intensity. Scene builders set them;
// they hold until changed (a scene load does not reset them, the next scene's builder does).

#include "engine/core/Material.h"

namespace engine {

struct RenderSettings {
    /// Material of the sky drawn behind everything; none: the camera's plain background.
    static inline MaterialPtr skybox;
    /// Multiplies the ambient light. [Limit: >= 0]
    static inline float ambientIntensity = 1.0f;

    /// Back to no skybox and an ambient intensity of 1.
    static void Reset() {
        skybox.reset();
        ambientIntensity = 1.0f;
    }
};

}  // namespace engine
