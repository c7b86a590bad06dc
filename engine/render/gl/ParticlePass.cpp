/*
 * Draws the particles of every system in a view as camera-facing billboards with a single
 * instanced call. Draw gathers the visible ones into one list, sorts it from far to near, flattens
 * it to eight floats each and uploads it to the buffer that Init tied to the vertex array. Init
 * must therefore succeed first.
 */
#include "engine/render/gl/ParticlePass.h"

#include "engine/render/ParticleSystem.h"
#include "engine/render/gl/GlShaders.h"

#include <glm/gtc/type_ptr.hpp>

#include <algorithm>

namespace engine::gl {
namespace {

// A billboard: centre and size, colour.
constexpr GLsizei kBillboardStride = 8 * sizeof(float);
// Matches iPositionSize and iColor in the particle vertex shader; the colour starts at byte 16 of
// 32.
constexpr VertexAttribute kBillboardLayout[] = {{0, 4, 0}, {1, 4, 4 * sizeof(float)}};

}  // namespace

ParticlePass::~ParticlePass() {
    if (m_vao) glDeleteVertexArrays(1, &m_vao);
    if (m_buffer) glDeleteBuffers(1, &m_buffer);
}

Status ParticlePass::Init() {
    if (Status built = m_program.Build("particles", shaders::kParticleVertex, shaders::kParticleFragment); !built)
        return built;
    m_uViewProjection = m_program.Uniform("uViewProjection");
    m_uRight = m_program.Uniform("uRight");
    m_uUp = m_program.Uniform("uUp");
    m_uCamera = m_program.Uniform("uCamera");
    m_uFogColor = m_program.Uniform("uFogColor");
    m_uFog = m_program.Uniform("uFog");
    glGenVertexArrays(1, &m_vao);
    glGenBuffers(1, &m_buffer);
    glBindVertexArray(m_vao);
    PointAttributes(m_buffer, kBillboardStride, kBillboardLayout, AttributeRate::PerInstance);
    glBindVertexArray(0);
    return Status::Ok();
}

void ParticlePass::Draw(const FrameView& view, const SceneLists& lists, const Atmosphere& a, FrameCounters& counters) {
    m_billboards.clear();
    for (const ParticleSystem* system : lists.particles) {
        for (const Particle& p : system->particles()) {
            if (p.size <= 0.0f || p.color.a <= 0.0f) continue;
            // The full size serves as the radius, which is generous: a particle of size 2 reaches
            // only 1.08 from its centre.
            if (!view.frustum.Intersects(p.position, p.size)) continue;
            m_billboards.push_back(
                {glm::dot(p.position - view.position, view.forward),
                 {p.position.x, p.position.y, p.position.z, p.size, p.color.r, p.color.g, p.color.b, p.color.a}});
        }
    }
    if (m_billboards.empty()) return;
    // Sorted across systems, not within each, so that overlapping systems blend in the right order
    // too.
    std::sort(m_billboards.begin(), m_billboards.end(),
              [](const Billboard& x, const Billboard& y) { return x.depth > y.depth; });
    m_data.clear();
    for (const Billboard& b : m_billboards) m_data.insert(m_data.end(), std::begin(b.data), std::end(b.data));

    const size_t count = m_billboards.size();
    glBindBuffer(GL_ARRAY_BUFFER, m_buffer);
    // Capacity counts billboards and at least doubles when exceeded; the buffer keeps its name, so
    // the vertex array stays valid.
    if (count > m_capacity) {
        m_capacity = std::max(count, m_capacity * 2);
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(m_capacity * 8 * sizeof(float)), nullptr, GL_DYNAMIC_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, GLsizeiptr(m_data.size() * sizeof(float)), m_data.data());

    m_program.Use();
    glUniformMatrix4fv(m_uViewProjection, 1, GL_FALSE, glm::value_ptr(view.viewProjection));
    glUniform3fv(m_uRight, 1, glm::value_ptr(view.right));
    glUniform3fv(m_uUp, 1, glm::value_ptr(view.up));
    glUniform3fv(m_uCamera, 1, glm::value_ptr(view.position));
    glUniform3f(m_uFogColor, a.fogColor.r, a.fogColor.g, a.fogColor.b);
    // Start and inverse range: fog from 10 to 50 gives (10, 0.025), half fog at distance 30. The
    // two ends must differ.
    if (a.fog) glUniform2f(m_uFog, a.fogStart, 1.0f / (a.fogEnd - a.fogStart));
    else glUniform2f(m_uFog, 0.0f, 0.0f);
    glEnable(GL_DEPTH_TEST);
    // Particles are hidden by nearer geometry but write no depth, so their faded edges cannot cut
    // into one another.
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glBindVertexArray(m_vao);
    glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 8, GLsizei(count));  // the shader's octagon
    glBindVertexArray(0);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    ++counters.drawCalls;
    counters.particles += int(count);
}

}  // namespace engine::gl
