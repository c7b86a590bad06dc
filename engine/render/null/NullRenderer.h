#pragma once
// The headless renderer: takes the render stage of every frame and draws nothing.

#include "engine/core/FrameStages.h"

#include <cstdint>

namespace engine {

class NullRenderer final : public RenderStage {
public:
    void Draw(Scene& scene) override;
    /// Frames handed to the renderer so far.
    uint64_t framesDrawn() const { return m_framesDrawn; }

private:
    uint64_t m_framesDrawn = 0;
};

}  // namespace engine
