#pragma once
// Light: a light source the renderer shades with. A directional light shines along its object's forward from
// infinitely far; a point light reaches `range` world units around its object.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

enum class LightType { Directional, Point };

class Light : public Component {
public:
    LightType type = LightType::Point;
    Color color;
    /// Multiplies the colour. [Limit: >= 0]
    float intensity = 1.0f;
    /// Reach of a point light in world units. [Limit: >= 0]
    float range = 10.0f;
};

}  // namespace engine
