/*
 * Draws a frame of a scene with OpenGL. Draw collects the scene into lists once, and each camera's
 * DrawWorld and the interface work from those same lists; the lists, passes and caches live
 * together in Passes. Cameras with a picture of their own go first, then the interface is
 * prepared, then the screen's cameras draw, and the canvases land on top. Create is the way in: it
 * needs a current GL context and hands out a renderer only when all the programs were built.
 */
#include "engine/render/gl/GlRenderer.h"

#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/gl/MeshPass.h"
#include "engine/render/gl/ParticlePass.h"
#include "engine/render/gl/RenderMath.h"
#include "engine/render/gl/SceneLists.h"
#include "engine/render/gl/SpritePass.h"
#include "engine/render/gl/TextCache.h"
#include "engine/render/gl/TextureCache.h"
#include "engine/render/gl/UiPass.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Caches are swept of what nothing holds any more this often; a text not shown for this long is freed.
constexpr uint64_t kSweepEveryFrames = 120;
// Sweeps come only at multiples of 120, so a text last shown in frame 100 is due at 280 but goes
// in the sweep of frame 360.
constexpr uint64_t kTextKeptFrames = 180;

gl::FrameView ViewOf(const Camera& camera, float aspect) {
    gl::FrameView view;
    const Transform& t = camera.transform();
    view.position = t.position();
    view.right = t.right();
    view.up = t.up();
    view.forward = t.forward();
    // These limits keep the projection finite: at 180 degrees the tangent of the half-angle has no
    // bound, and equal near and far planes would mean a division by zero.
    const float fov = std::clamp(camera.fieldOfView, 1e-3f, 179.0f);
    const float nearPlane = std::max(camera.nearClipPlane, 1e-4f);
    const float farPlane = std::max(camera.farClipPlane, nearPlane * 1.001f);
    // A field of view of 60 degrees gives tan 30 = 0.577; at an aspect of 0.5625 the tangent
    // across is 0.325.
    view.tanHalfHeight = std::tan(fov * math::kDegToRad * 0.5f);
    view.tanHalfWidth = view.tanHalfHeight * aspect;
    view.viewProjection =
        gl::ProjectionMatrix(fov, aspect, nearPlane, farPlane) * gl::ViewMatrix(camera.worldToCameraMatrix());
    view.frustum = gl::Frustum::FromViewProjection(view.viewProjection);
    return view;
}

}  // namespace

struct GlRenderer::Passes {
    gl::SceneLists lists;
    gl::Atmosphere atmosphere;
    gl::MeshPass meshes;
    gl::ParticlePass particles;
    gl::SpritePass sprites;
    gl::UiPass ui;
    gl::TextureCache textures;
    gl::TextCache texts;
};

GlRenderer::GlRenderer() : m_impl(std::make_unique<Passes>()) {}

// Defined here because unique_ptr needs the complete Passes type to delete it.
GlRenderer::~GlRenderer() = default;

Result<std::unique_ptr<GlRenderer>> GlRenderer::Create(const GlRendererDef& def) {
    std::unique_ptr<GlRenderer> renderer(new GlRenderer());
    Passes& p = *renderer->m_impl;
    // The first pass that cannot build its programs stops the rest.
    Status built = p.meshes.Init();
    if (built) built = p.sprites.Init();
    if (built) built = p.particles.Init();
    if (built) built = p.ui.Init();
    if (!built) return built;
    p.textures.Init();
    if (Status font = p.texts.Init(def.fontPath); !font)
        Log::Error("Renderer: {0}; texts will not be drawn", font.Message());
    // Picks up a GL error that the setup steps above left recorded.
    if (const GLenum problem = glGetError(); problem != GL_NO_ERROR)
        return Status::Failure(fmt::format("GL error {:#x} while setting up the renderer", problem));
    return renderer;
}

void GlRenderer::Draw(Scene& scene) {
    if (m_beforeDraw) m_beforeDraw();
    ++m_frame;
    m_counters = {};
    Passes& p = *m_impl;
    p.lists.Collect(scene);  // what this frame draws, in hierarchy order
    p.atmosphere = gl::AtmosphereOf(RenderSettings::skybox.get(), RenderSettings::ambientIntensity);

    // Pictures first, so that the canvases below show this frame's.
    for (const gl::CameraItem& item : p.lists.cameras) {
        if (!item.target) continue;
        const gl::TextureCache::Target* target = p.textures.TargetFor(*item.target);
        if (!target) continue;
        glBindFramebuffer(GL_FRAMEBUFFER, target->framebuffer);
        glViewport(0, 0, target->width, target->height);
        DrawWorld(*item.camera, target->width, target->height, true, false);
    }

    const int width = std::max(Screen::width, 1);
    const int height = std::max(Screen::height, 1);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width, height);
    // Comes before the screen's cameras, because the first of them draws the interface's
    // occluders.
    p.ui.Prepare(p.lists, p.textures, p.texts, width, height, m_frame, m_counters);
    bool cleared = false;
    for (const gl::CameraItem& item : p.lists.cameras) {
        if (item.target) continue;
        // Later cameras draw over the first one's picture; the interface's opaque panels hide the first one's.
        DrawWorld(*item.camera, width, height, !cleared, !cleared);
        // Set after the first screen camera, so that with three of them only the first clears the
        // colour and draws the occluders.
        cleared = true;
    }
    // Without a screen camera nothing has cleared the window yet, and the canvases would land on
    // leftover pixels.
    if (!cleared) {
        const Color& c = p.atmosphere.background;
        glClearColor(c.r, c.g, c.b, 1.0f);
        glDepthMask(GL_TRUE);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    p.ui.Draw(m_counters);
    glFlush();  // start drawing now; the frame is handed over when the next one begins

    if (m_frame % kSweepEveryFrames == 0) {
        p.meshes.Sweep();
        p.textures.Sweep();
        p.texts.Sweep(m_frame, kTextKeptFrames);
    }
}

void GlRenderer::DrawWorld(const Camera& camera, int width, int height, bool clearColor, bool underInterface) {
    Passes& p = *m_impl;
    const gl::FrameView view = ViewOf(camera, float(width) / float(std::max(height, 1)));
    const Color& c = p.atmosphere.background;
    glClearColor(c.r, c.g, c.b, 1.0f);
    // glClear leaves the depth buffer alone while depth writes are off, so they are turned on
    // first.
    glDepthMask(GL_TRUE);
    // A later camera clears depth only: the earlier picture stays, but its depths do not hide what
    // this camera draws.
    glClear(clearColor ? GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT : GL_DEPTH_BUFFER_BIT);
    // Has to follow the clear, which would wipe out what the occluders draw.
    if (underInterface) p.ui.DrawOccluders();
    p.meshes.DrawMeshes(view, p.lists, p.atmosphere, clearColor, m_counters);
    p.meshes.DrawShadows(view, p.lists, m_counters);
    p.sprites.Draw(view, p.lists, p.textures, m_counters);
    p.particles.Draw(view, p.lists, p.atmosphere, m_counters);
    ++m_counters.cameras;
}

void GlRenderer::ReadScreen(std::vector<uint8_t>& rgba, int& width, int& height) const {
    width = std::max(Screen::width, 1);
    height = std::max(Screen::height, 1);
    // Four bytes a pixel: 800 × 600 takes 1,920,000 bytes.
    rgba.resize(size_t(width) * size_t(height) * 4);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    // The window's picture may have no alpha channel; a screenshot is opaque.
    for (size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 255;
}

}  // namespace engine
