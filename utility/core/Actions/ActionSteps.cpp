#include "utility/core/Actions/ActionSteps.h"

#include <glm/gtc/quaternion.hpp>

namespace PlovanLibrary::Core::Actions::detail {

engine::Quaternion NLerp(const engine::Quaternion& a, const engine::Quaternion& b, float t) {
    t = engine::math::Clamp01(t);
    // q and -q are the same rotation; blending towards the one on a's side takes the shorter way round.
    const engine::Quaternion to = glm::dot(a, b) < 0.0f ? -b : b;
    const engine::Quaternion mixed(a.w + (to.w - a.w) * t, a.x + (to.x - a.x) * t, a.y + (to.y - a.y) * t,
                                   a.z + (to.z - a.z) * t);
    return glm::normalize(mixed);
}

}  // namespace PlovanLibrary::Core::Actions::detail
