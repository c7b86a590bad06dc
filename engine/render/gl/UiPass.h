#pragma once
// UiPass: the canvases over the finished picture, in draw order: each root canvas's images and texts back to
// front. Quads that share a texture and need no gradient go out in one draw; an image with a gradient material
// is a draw of its own (its keys are uniforms).

#include "engine/render/gl/FrameView.h"
#include "engine/render/gl/GlProgram.h"
#include "engine/render/gl/RenderMath.h"
#include "engine/render/gl/SceneLists.h"
#include "engine/render/gl/UiGeometry.h"

#include <string>
#include <vector>

namespace engine::gl {

class TextCache;
class TextureCache;

class UiPass {
public:
    UiPass() = default;
    ~UiPass();
    UiPass(const UiPass&) = delete;
    UiPass& operator=(const UiPass&) = delete;

    Status Init();
    /// Draws the canvases of `lists` over the screen of `width` × `height` pixels.
    void Draw(const SceneLists& lists, TextureCache& textures, TextCache& texts, int width, int height, uint64_t frame,
              FrameCounters& counters);

private:
    struct Batch {
        GLuint texture;
        int gradient;  // index into m_gradients, or -1
        GLint first;
        GLsizei count;
    };
    void Add(GLuint texture, int gradient, int vertices);

    GlProgram m_program;
    GlProgram m_gradientProgram;
    GLint m_uScreen = -1, m_uTexture = -1;
    GLint m_uGradientScreen = -1, m_uGradientTexture = -1;
    GradientUniforms m_gradientUniforms;
    GLuint m_vao = 0;
    GLuint m_buffer = 0;
    size_t m_capacity = 0;  // vertices
    std::vector<UiVertex> m_vertices;
    std::vector<Batch> m_batches;
    std::vector<GradientKeys> m_gradients;
};

}  // namespace engine::gl
