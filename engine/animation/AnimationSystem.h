#pragma once
// AnimationSystem: the animation stage of the frame. Plug it in with `engine.SetAnimation(&system)`; every frame,
// after the routines, it advances each enabled animator once by the frame's scaled time.

#include "engine/animation/Animator.h"
#include "engine/core/FrameStages.h"

#include <vector>

namespace engine {

class AnimationSystem final : public AnimationStage {
public:
    /// Advances every animator enabled on an active object by `deltaTime` seconds, in the order they were enabled.
    void Advance(float deltaTime) override;

private:
    std::vector<Ref<Animator>> m_walk;  // the list as it stood when the frame's advance began (kept to reuse)
};

}  // namespace engine
