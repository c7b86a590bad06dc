#pragma once
// One camera's view of a frame, as the passes draw it, and the counters a frame adds up.

#include "engine/core/Math.h"
#include "engine/render/gl/RenderMath.h"

namespace engine::gl {

struct FrameView {
    Matrix4 viewProjection{1.0f};
    Vector3 position{0.0f};
    /// World directions of the camera's axes.
    Vector3 right{1.0f, 0.0f, 0.0f};
    Vector3 up{0.0f, 1.0f, 0.0f};
    Vector3 forward{0.0f, 0.0f, 1.0f};
    /// Tangents of half the field of view, vertically and across.
    float tanHalfHeight = 0.577f;
    float tanHalfWidth = 0.325f;
    Frustum frustum;
};

/// What a frame drew; the renderer keeps the last frame's.
struct FrameCounters {
    int drawCalls = 0;
    int meshes = 0;
    int sprites = 0;
    int particles = 0;
    int shadows = 0;
    int graphics = 0;
    int cameras = 0;
};

}  // namespace engine::gl
