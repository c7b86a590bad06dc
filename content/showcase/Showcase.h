#pragma once
// The showcase: a scene that shows everything the renderer draws, for whoever builds content to look at. Every
// mesh kind (box, sphere, capsule, cylinder, cone, hexagonal prism, disc, ramp, a mesh from triangles) with lit,
// unlit and transparent materials and blob shadows, a field of 200 small meshes, a sky with fog, particle effects
// (a fountain bouncing on the ground, a fire, drifting sparks, a burst), a render texture of a turning figure, and
// a canvas with every widget: texts at several sizes, the three gradient shaders, a radial fill, a slider, buttons
// that react to clicks, and the joystick.
//
//   hero-arena --scene Showcase                 (also: --screenshot showcase.png --at-frame 60)

#include "engine/core/Math.h"

namespace engine {
class Scene;
}

namespace content {

/// The unlit box in front of the camera, drawn in exactly kMarkerColor (screenshot tests look for it).
inline constexpr const char* kShowcaseMarker = "Marker";
inline constexpr engine::Color kMarkerColor{0.90f, 0.15f, 0.55f, 1.0f};
/// The title label at the top of the canvas, white on the header panel.
inline constexpr const char* kShowcaseTitle = "Title";
inline constexpr engine::Color kTitleColor{1.0f, 1.0f, 1.0f, 1.0f};

/// Builds the showcase into the scene being loaded.
void BuildShowcase(engine::Scene& scene);

/// The world part: camera, light, sky, meshes, effects and the render-texture figure (BuildShowcase calls it).
void BuildShowcaseWorld();
/// The canvas (BuildShowcase calls it after the world, whose objects the widgets drive).
void BuildShowcaseCanvas();

}  // namespace content
