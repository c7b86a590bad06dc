/*
 * Draws the frame's sprites as blended quads whose corners are placed in world space on the CPU.
 * Init builds a plain and a gradient program plus one vertex buffer, and has to succeed before
 * Draw. Draw then culls against the frustum, sorts what is left by depth, writes six vertices per
 * sprite in that order, uploads them together and issues one call per sprite, switching programs
 * as materials require. The entry and vertex vectors are members so that their storage is reused.
 */
#include "engine/render/gl/SpritePass.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/render/gl/GlShaders.h"
#include "engine/render/gl/TextureCache.h"

#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <cstddef>

namespace engine::gl {

// The zero checks mean that a pass whose buffers were never created makes no GL call here;
// otherwise the context must still be current.
SpritePass::~SpritePass() {
    if (m_vao) glDeleteVertexArrays(1, &m_vao);
    if (m_buffer) glDeleteBuffers(1, &m_buffer);
}

Status SpritePass::Init() {
    // A failed build returns before the vertex array and buffer exist, leaving their handles at 0
    // for the destructor.
    if (Status built = m_plain.Build("sprite", shaders::kWorldSpriteVertex, shaders::kUiFragment); !built) return built;
    if (Status built = m_gradient.Build("sprite gradient", shaders::kWorldSpriteVertex, shaders::kUiGradientFragment);
        !built)
        return built;
    m_uPlainViewProjection = m_plain.Uniform("uViewProjection");
    m_uPlainTexture = m_plain.Uniform("uTexture");
    m_uViewProjection = m_gradient.Uniform("uViewProjection");
    m_uTexture = m_gradient.Uniform("uTexture");
    m_gradientUniforms.Locate(m_gradient);
    glGenVertexArrays(1, &m_vao);
    glGenBuffers(1, &m_buffer);
    glBindVertexArray(m_vao);
    // Each entry pairs a shader input with its float count and its offset in Vertex, so a change
    // to that struct or to the vertex shader's inputs has to be matched here.
    constexpr VertexAttribute kLayout[] = {{0, 3, offsetof(Vertex, position)},
                                           {1, 2, offsetof(Vertex, uv)},
                                           {2, 4, offsetof(Vertex, color)},
                                           {3, 2, offsetof(Vertex, local)}};
    PointAttributes(m_buffer, sizeof(Vertex), kLayout);
    glBindVertexArray(0);
    return Status::Ok();
}

void SpritePass::Draw(const FrameView& view, const SceneLists& lists, TextureCache& textures, FrameCounters& counters) {
    m_entries.clear();
    m_vertices.clear();
    for (const SpriteItem& item : lists.sprites) {
        const Vector3 center = Vector3(item.model[3]);
        // The sum of the two half-edge lengths is at least the distance to any corner, so no
        // visible sprite is culled. Half sizes of 1 and 0.5 without scaling give 1.5, where the
        // corner lies at about 1.12.
        const float reach = glm::length(Vector3(item.model[0]) * item.halfSize.x) +
                            glm::length(Vector3(item.model[1]) * item.halfSize.y);
        if (!view.frustum.Intersects(center, reach)) continue;
        // Depth is measured along the view direction, not as straight distance. The entry points
        // into `lists.sprites`, which must stay unchanged until the draw loop ends.
        m_entries.push_back({glm::dot(center - view.position, view.forward), &item});
    }
    if (m_entries.empty()) return;
    std::sort(m_entries.begin(), m_entries.end(), [](const Entry& a, const Entry& b) { return a.depth > b.depth; });
    for (const Entry& e : m_entries) {
        const SpriteItem& s = *e.item;
        const Vector4 color(s.color.r, s.color.g, s.color.b, s.color.a);
        // Corners run from 0 to 1 and serve as both texture and gradient coordinates; f * 2 - 1
        // turns them into -1 and +1 times the half size. kOrder splits the quad into two triangles
        // sharing corners 0 and 2.
        const Vector2 corners[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
        static constexpr int kOrder[6] = {0, 1, 2, 0, 2, 3};
        for (int i : kOrder) {
            const Vector2 f = corners[i];
            const Vector3 local((f.x * 2.0f - 1.0f) * s.halfSize.x, (f.y * 2.0f - 1.0f) * s.halfSize.y, 0.0f);
            m_vertices.push_back({Vector3(s.model * Vector4(local, 1.0f)), f, color, f});
        }
    }
    glBindBuffer(GL_ARRAY_BUFFER, m_buffer);
    if (m_vertices.size() > m_capacity) {
        // At least doubling keeps reallocations rare: with room for 12 vertices and 18 needed, 24
        // are allocated.
        m_capacity = std::max(m_vertices.size(), m_capacity * 2);
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(m_capacity * sizeof(Vertex)), nullptr, GL_DYNAMIC_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, GLsizeiptr(m_vertices.size() * sizeof(Vertex)), m_vertices.data());
    glEnable(GL_DEPTH_TEST);
    // Sprites are still hidden by nearer solid things, but write no depth, so their transparent
    // parts cannot block what is drawn later.
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that an opaque target stays opaque: 0.5 over 1 gives 0.5 + 0.5
    // = 1, whereas the colour factors would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(m_vao);
    // Uniforms belong to the program in use, so each program gets its matrix and texture unit
    // once, before the loop. The plain one comes last, which is what plainInUse starts from.
    m_gradient.Use();
    glUniformMatrix4fv(m_uViewProjection, 1, GL_FALSE, glm::value_ptr(view.viewProjection));
    glUniform1i(m_uTexture, 0);
    m_plain.Use();
    glUniformMatrix4fv(m_uPlainViewProjection, 1, GL_FALSE, glm::value_ptr(view.viewProjection));
    glUniform1i(m_uPlainTexture, 0);
    bool plainInUse = true;
    // One draw per sprite: they are few, sorted by distance, and each may carry its own gradient.
    for (size_t i = 0; i < m_entries.size(); ++i) {
        const SpriteItem& s = *m_entries[i].item;
        const bool gradient = s.material && GradientModeOf(s.material->shaderName) != GradientMode::None;
        if (gradient) {
            m_gradient.Use();
            plainInUse = false;
            const GradientKeys keys = GradientKeysOf(*s.material);
            m_gradientUniforms.Apply(keys);
        } else if (!plainInUse) {
            m_plain.Use();
            plainInUse = true;
        }
        glBindTexture(GL_TEXTURE_2D, textures.Find(*s.sprite));
        // Vertices were written in entry order, so sprite i starts at vertex i * 6.
        glDrawArrays(GL_TRIANGLES, GLint(i * 6), 6);
        ++counters.drawCalls;
    }
    glBindVertexArray(0);
    glDisable(GL_BLEND);
    // Depth writes must come back on, since clearing the depth buffer obeys this mask too. The
    // depth test stays on and face culling stays off.
    glDepthMask(GL_TRUE);
    counters.sprites += int(m_entries.size());
}

}  // namespace engine::gl
