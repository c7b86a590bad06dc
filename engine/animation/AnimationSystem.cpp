#include "engine/animation/AnimationSystem.h"

namespace engine {

void AnimationSystem::Advance(float deltaTime) {
    // Clip events may enable, disable or create animators: walk a copy, and skip any switched off meanwhile.
    // One enabled during this walk first plays in the next frame.
    m_walk.assign(Animator::enabledAnimators().begin(), Animator::enabledAnimators().end());
    for (const Ref<Animator>& animator : m_walk)
        if (animator && animator->isActiveAndEnabled()) animator->Advance(deltaTime);
}

}  // namespace engine
