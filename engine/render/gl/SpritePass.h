#pragma once
// SpritePass: sprite renderers, each a quad in its object's own x-y plane (a sprite of w × h pixels is
// w/100 × h/100 world units; none: one unit square), centred on the object, seen from both sides, tinted by its
// colour and by its material's gradient when it has one. Drawn blended from far to near, after the solid meshes.

#include "engine/render/gl/FrameView.h"
#include "engine/render/gl/GlProgram.h"
#include "engine/render/gl/RenderMath.h"
#include "engine/render/gl/SceneLists.h"

#include <string>
#include <vector>

namespace engine::gl {

class TextureCache;

/// World units a sprite pixel spans.
inline constexpr float kSpriteUnitsPerPixel = 0.01f;

class SpritePass {
public:
    SpritePass() = default;
    ~SpritePass();
    SpritePass(const SpritePass&) = delete;
    SpritePass& operator=(const SpritePass&) = delete;

    Status Init();
    void Draw(const FrameView& view, const SceneLists& lists, TextureCache& textures, FrameCounters& counters);

private:
    struct Vertex {
        Vector3 position;
        Vector2 uv;
        Vector4 color;
        Vector2 local;
    };
    struct Entry {
        float depth;
        const SpriteItem* item;
    };

    GlProgram m_plain;
    GlProgram m_gradient;
    GLint m_uPlainViewProjection = -1, m_uPlainTexture = -1, m_uViewProjection = -1, m_uTexture = -1;
    GradientUniforms m_gradientUniforms;
    GLuint m_vao = 0;
    GLuint m_buffer = 0;
    size_t m_capacity = 0;
    std::vector<Entry> m_entries;
    std::vector<Vertex> m_vertices;
};

}  // namespace engine::gl
