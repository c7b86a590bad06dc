#pragma once
// UiPass: the canvases over the finished picture, in draw order: each root canvas's images and texts back to
// front. Quads that share a texture and need no gradient go out in one draw; an image with a gradient material
// is a draw of its own (its keys are uniforms). An opaque image (its colour, and its picture one colour inside
// round corners) has its middle drawn flat, without texture or blending, and that middle hides the world behind
// it: before the world is drawn it is written to depth at the near plane, so the world's pixels there are never
// shaded.

#include "engine/render/gl/FrameView.h"
#include "engine/render/gl/GlProgram.h"
#include "engine/render/gl/RenderMath.h"
#include "engine/render/gl/SceneLists.h"
#include "engine/render/gl/UiGeometry.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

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
    /// Lays out this frame's quads from the canvases of `lists`, for a screen of `width` × `height` pixels.
    void Prepare(const SceneLists& lists, TextureCache& textures, TextCache& texts, int width, int height,
                 uint64_t frame, FrameCounters& counters);
    /// Writes the opaque middles to depth at the near plane (no colour): called after the screen's depth is
    /// cleared and before its world is drawn.
    void DrawOccluders();
    /// Draws the prepared quads over the picture.
    void Draw(FrameCounters& counters);

private:
    struct Batch {
        GLuint texture;
        int gradient;  // index into m_gradients, or -1
        GLint first;
        GLsizei count;
        bool opaque;  // drawn without blending; an occluder too
    };
    void Add(GLuint texture, int gradient, int vertices, bool opaque = false);
    /// Appends `image`'s quads: its middle as an opaque part when its colour and picture allow it.
    void AddImage(const Image& image, const Matrix4& toScreen, const RectTransform::Rect& r, const Color& shown,
                  int gradient, TextureCache& textures, FrameCounters& counters);

    GlProgram m_program;
    GlProgram m_gradientProgram;
    GlProgram m_flatProgram;  // opaque middles: their colour alone
    GLint m_uFlatScreen = -1;
    GLint m_uScreen = -1, m_uTexture = -1, m_uDepth = -1;
    GLint m_uGradientScreen = -1, m_uGradientTexture = -1;
    GradientUniforms m_gradientUniforms;
    GLuint m_vao = 0;
    GLuint m_buffer = 0;
    size_t m_capacity = 0;  // vertices
    std::vector<UiVertex> m_vertices;
    std::vector<Batch> m_batches;
    std::vector<GradientKeys> m_gradients;
    Vector2 m_screen{1.0f};
};

}  // namespace engine::gl
