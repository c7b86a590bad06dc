#pragma once
// GlRenderer: the OpenGL ES 3 backend of the frame's render stage. Each frame it gathers the scene in one walk,
// then draws: first the cameras that draw into a RenderTexture, then the screen's cameras by depth (the first
// clears to the sky, later ones draw over it), each as sky, lit meshes with fog, blob shadows, sprite renderers
// and particle billboards; last the canvases, back to front. It needs a current GL ES 3 context (engine/platform's
// Window).
//
//   Result<std::unique_ptr<GlRenderer>> renderer = GlRenderer::Create({});
//   if (!renderer) return renderer.Error();
//   engine.SetRenderer(renderer->get());

#include "engine/core/FrameStages.h"
#include "engine/core/Status.h"
#include "engine/render/gl/FrameView.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Camera;

struct GlRendererDef {
    /// The font texts are drawn in.
    std::string fontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
};

class GlRenderer final : public RenderStage {
public:
    /// Builds the programs on the current context, or fails with the reason. A font that cannot be opened is
    /// logged and texts are left out; everything else is drawn.
    static Result<std::unique_ptr<GlRenderer>> Create(const GlRendererDef& def);
    ~GlRenderer() override;
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    void Draw(Scene& scene) override;
    /// Called when a frame's drawing starts, before its first GL command: the frame loop hands over the previous
    /// frame there. Drawing ends with a flush, so a software rasterizer draws that frame on its own threads while
    /// the next frame's update runs.
    void SetBeforeDraw(std::function<void()> beforeDraw) { m_beforeDraw = std::move(beforeDraw); }

    /// The screen as last drawn, `Screen::width` × `Screen::height` RGBA pixels, rows from the bottom. Call it
    /// before the window presents the frame.
    void ReadScreen(std::vector<uint8_t>& rgba, int& width, int& height) const;
    /// What the last frame drew.
    const gl::FrameCounters& counters() const { return m_counters; }
    /// Frames drawn so far.
    uint64_t framesDrawn() const { return m_frame; }

private:
    struct Passes;
    GlRenderer();
    /// Draws the world as `camera` sees it into the bound framebuffer of `width` × `height` pixels.
    /// `underInterface`: the screen's world, hidden where the interface's opaque panels will be.
    void DrawWorld(const Camera& camera, int width, int height, bool clearColor, bool underInterface);

    std::unique_ptr<Passes> m_impl;
    gl::FrameCounters m_counters;
    uint64_t m_frame = 0;
    std::function<void()> m_beforeDraw;
};

}  // namespace engine
