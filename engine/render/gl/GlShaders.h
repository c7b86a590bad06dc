#pragma once
// The GLSL ES 3.00 sources of the backend's programs. Lighting and fog are worked out per vertex: faces are flat
// (each has its own vertices), so per-vertex light is per-face light, at a fraction of the cost on software
// renderers.

namespace engine::gl::shaders {

/// Lit or unlit meshes, instanced: per-instance model and normal matrices and colour.
extern const char* const kMeshVertex;
extern const char* const kMeshFragment;
/// The sky gradient over the whole view, on a grid of cells coloured at their corners.
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;
/// Soft round blob shadows lying on the ground, instanced.
extern const char* const kShadowVertex;
extern const char* const kShadowFragment;
/// Camera-facing particle billboards, instanced.
extern const char* const kParticleVertex;
extern const char* const kParticleFragment;
/// Interface quads: sprite or text texture times colour; the gradient variant adds the keys of a gradient material
/// (kept apart so that plain quads do not pay for it). Fills are cut in the geometry, not per pixel.
extern const char* const kUiVertex;
extern const char* const kUiFragment;
extern const char* const kUiFlatFragment;
extern const char* const kUiGradientFragment;

/// World sprites: a quad placed in the world, drawn with the interface's fragment shaders.
extern const char* const kWorldSpriteVertex;

}  // namespace engine::gl::shaders
