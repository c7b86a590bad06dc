#include "engine/render/Camera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// A point in the camera's own plane has no perspective; it is taken as this far in front so that the result
// stays finite (far off screen) instead of dividing by zero.
constexpr float kMinDepth = 1e-6f;
}  // namespace

void Camera::OnEnable() { s_enabled.emplace_back(this); }

void Camera::OnDisable() {
    std::erase_if(s_enabled, [this](const Ref<Camera>& c) { return !c || c.get() == this; });
}

Camera* Camera::main() {
    for (const Ref<Camera>& camera : s_enabled)
        if (camera && camera->gameObject().CompareTag("MainCamera")) return camera.get();
    return nullptr;
}

float Camera::aspect() const { return float(Screen::width) / float(std::max(Screen::height, 1)); }

Matrix4 Camera::worldToCameraMatrix() const {
    const Transform& t = transform();
    const Matrix4 cameraToWorld = glm::translate(Matrix4(1.0f), t.position()) * glm::mat4_cast(t.rotation());
    return glm::inverse(cameraToWorld);
}

Matrix4 Camera::projectionMatrix() const {
    return glm::perspectiveLH_NO(fieldOfView * math::kDegToRad, aspect(), nearClipPlane, farClipPlane);
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    Vector4 clip = projectionMatrix() * worldToCameraMatrix() * Vector4(world, 1.0f);
    float w = clip.w;  // the distance in front
    if (std::abs(w) < kMinDepth) w = kMinDepth;
    const float x = (clip.x / w * 0.5f + 0.5f) * float(Screen::width);
    const float y = (clip.y / w * 0.5f + 0.5f) * float(Screen::height);
    return Vector3(x, y, clip.w);
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    // Back along the same path: pixels to the view plane at distance z, then camera space to world space.
    const float halfHeight = std::tan(fieldOfView * math::kDegToRad * 0.5f) * screen.z;
    const float halfWidth = halfHeight * aspect();
    const Vector3 local((screen.x / float(Screen::width) * 2.0f - 1.0f) * halfWidth,
                        (screen.y / float(Screen::height) * 2.0f - 1.0f) * halfHeight, screen.z);
    const Transform& t = transform();
    return t.position() + t.rotation() * local;
}

}  // namespace engine
