#pragma once
// ParticlePass: every live particle of the frame as a camera-facing billboard (a soft round spot of the
// particle's colour and size), all systems in one instanced draw, from far to near so that blending is right.

#include "engine/render/gl/FrameView.h"
#include "engine/render/gl/GlProgram.h"
#include "engine/render/gl/SceneLists.h"

#include <string>
#include <vector>

namespace engine::gl {

class ParticlePass {
public:
    ParticlePass() = default;
    ~ParticlePass();
    ParticlePass(const ParticlePass&) = delete;
    ParticlePass& operator=(const ParticlePass&) = delete;

    Status Init();
    /// Draws the particles of `lists` over what is drawn (tested against depth, not writing it).
    void Draw(const FrameView& view, const SceneLists& lists, const Atmosphere& atmosphere, FrameCounters& counters);

private:
    struct Billboard {
        float depth;
        float data[8];  // position, size, colour
    };

    GlProgram m_program;
    GLint m_uViewProjection = -1, m_uRight = -1, m_uUp = -1, m_uCamera = -1, m_uFogColor = -1, m_uFog = -1;
    GLuint m_vao = 0;
    GLuint m_buffer = 0;
    size_t m_capacity = 0;
    std::vector<Billboard> m_billboards;
    std::vector<float> m_data;
};

}  // namespace engine::gl
