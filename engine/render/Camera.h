#pragma once
// Camera: a perspective view from its object along the object's forward, drawn to the whole screen. It projects
// world points to screen points: pixels from the bottom-left corner of the screen (engine/core/Screen.h), with z
// the distance in front of the camera along its forward axis. Its matrices keep the engine's left-handed axes;
// only the GL backend converts handedness, at its view matrix.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine {

class Camera : public Component {
public:
    /// Vertical field of view in degrees. [Limit: 0 < fieldOfView < 180]
    float fieldOfView = 60.0f;
    /// Distances in world units of the nearest and farthest drawn points. [Limit: 0 < near < far]
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    /// Enabled cameras draw in order of depth, lowest first.
    float depth = 0.0f;

    /// Screen point of `world`: x and y in pixels from the bottom-left, z = distance in front of the camera (negative
    /// behind it, where x and y come out mirrored, as a perspective division gives them).
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    /// The world point at pixels (x, y) and distance z in front of the camera; the inverse of WorldToScreenPoint.
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    /// Screen width over height.
    float aspect() const;

    /// World to camera space: the camera at the origin looking along +z, y up (its object's scale plays no part).
    Matrix4 worldToCameraMatrix() const;
    /// Camera space to clip space, left-handed: depth from near to far maps to -1 to 1, w = distance in front.
    Matrix4 projectionMatrix() const;

    /// The first enabled camera on an object tagged "MainCamera", or nullptr.
    static Camera* main();
    /// The enabled cameras, in the order they were enabled.
    static const std::vector<Ref<Camera>>& allCameras() { return s_enabled; }

    void OnEnable() override;
    void OnDisable() override;

private:
    static inline std::vector<Ref<Camera>> s_enabled;
};

}  // namespace engine
