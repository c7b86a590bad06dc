#pragma once
// Vectors, rotations and the conventions of this engine's space: y up, z forward, x right, left-handed.
// Euler angles are degrees applied z, then x, then y; a yaw of atan2(x, z) turns +z towards (x, z).

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

struct Color {
    float r = 1.0f, g = 1.0f, b = 1.0f, a = 1.0f;
    bool operator==(const Color&) const = default;
};

namespace math {

inline constexpr float kDegToRad = 0.017453292519943295f;
inline constexpr float kRadToDeg = 57.29577951308232f;

inline Quaternion Identity() { return Quaternion(1.0f, 0.0f, 0.0f, 0.0f); }
/// Rotation by `degrees` about `axis` (need not be normalised; a zero axis gives the identity).
Quaternion AngleAxis(float degrees, const Vector3& axis);
/// Rotation of the Euler angles `degrees`: z first, then x, then y.
Quaternion Euler(const Vector3& degrees);
inline Quaternion Euler(float x, float y, float z) { return Euler(Vector3(x, y, z)); }
/// Euler angles of `rotation` in degrees, each in [0, 360); at gimbal lock z is 0.
Vector3 ToEuler(const Quaternion& rotation);
/// Rotation whose forward is `forward` and whose up is as close to `up` as it can be; identity for a zero forward.
Quaternion LookRotation(const Vector3& forward, const Vector3& up = Vector3(0, 1, 0));
/// Angle between two rotations in degrees, in [0, 180].
float Angle(const Quaternion& a, const Quaternion& b);
/// Rotation that turns direction `from` onto direction `to`.
Quaternion FromToRotation(const Vector3& from, const Vector3& to);

/// Angle in degrees brought into [0, 360).
float Repeat360(float degrees);
/// Signed shortest difference from `current` to `target`, in degrees, in (-180, 180].
float DeltaAngle(float current, float target);

inline float Clamp01(float v) { return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v); }
inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
inline float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
inline Vector3 Lerp(const Vector3& a, const Vector3& b, float t) { return a + (b - a) * Clamp01(t); }
inline Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t) { return a + (b - a) * t; }
/// Rotation `t` of the way from `a` to `b` on the shorter arc; `t` is clamped to [0, 1].
Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
inline Color Lerp(const Color& a, const Color& b, float t) {
    t = Clamp01(t);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
/// `current` moved towards `target` by at most `maxDelta`, never past it.
Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDelta);
inline float Distance(const Vector3& a, const Vector3& b) { return glm::length(a - b); }
/// `v` scaled to length 1; zero for a zero vector.
Vector3 Normalized(const Vector3& v);

}  // namespace math
}  // namespace engine
