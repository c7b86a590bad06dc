#pragma once
// BlobShadow: asks for a soft round shadow on the ground under its object, the cheap contact shadow of phone
// games. The shadow lies at `groundHeight` under the object's position; it shrinks and fades as the object rises,
// and is gone at `fadeHeight` above the ground. Drawn by the GL backend; headless runs keep the settings only.

#include "engine/core/Component.h"

namespace engine {

class BlobShadow final : public Component {
public:
    /// Radius on the ground while the object stands on it, in world units. [Limit: >= 0]
    float radius = 0.6f;
    /// Darkness at the centre while standing on the ground. [Limit: 0 to 1]
    float opacity = 0.45f;
    /// World height of the ground the shadow lies on.
    float groundHeight = 0.0f;
    /// World units above the ground at which the shadow has faded out. [Limit: > 0]
    float fadeHeight = 4.0f;
};

}  // namespace engine
