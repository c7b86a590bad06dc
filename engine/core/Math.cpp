#include "engine/core/Math.h"

#include <algorithm>
#include <cmath>

namespace engine::math {

Quaternion AngleAxis(float degrees, const Vector3& axis) {
    float length = glm::length(axis);
    if (length < 1e-12f) return Identity();
    return glm::angleAxis(degrees * kDegToRad, axis / length);
}

Quaternion Euler(const Vector3& degrees) {
    // Quaternion products read right to left: z is applied first, then x, then y.
    return AngleAxis(degrees.y, {0, 1, 0}) * AngleAxis(degrees.x, {1, 0, 0}) * AngleAxis(degrees.z, {0, 0, 1});
}

float Repeat360(float degrees) {
    float r = std::fmod(degrees, 360.0f);
    if (r < 0.0f) r += 360.0f;
    if (r >= 360.0f) r -= 360.0f;  // fmod of -tiny + 360 rounds up to 360
    return r;
}

float DeltaAngle(float current, float target) {
    float delta = Repeat360(target - current);
    return delta > 180.0f ? delta - 360.0f : delta;
}

Vector3 ToEuler(const Quaternion& rotation) {
    // R = Ry * Rx * Rz gives m[1][2] = -sin(x), m[0][2] = sin(y)cos(x), m[2][2] = cos(y)cos(x),
    // m[1][0] = cos(x)sin(z), m[1][1] = cos(x)cos(z) (row, column).
    glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
    auto at = [&](int row, int column) { return m[column][row]; };  // glm is column-major
    float sinX = std::clamp(-at(1, 2), -1.0f, 1.0f);
    float x = std::asin(sinX);
    float y;
    float z;
    if (std::abs(sinX) < 0.99999f) {
        y = std::atan2(at(0, 2), at(2, 2));
        z = std::atan2(at(1, 0), at(1, 1));
    } else {
        // Gimbal lock: y and z turn about the same axis; put it all in y.
        y = std::atan2(-at(2, 0), at(0, 0));
        z = 0.0f;
    }
    return {Repeat360(x * kRadToDeg), Repeat360(y * kRadToDeg), Repeat360(z * kRadToDeg)};
}

Quaternion LookRotation(const Vector3& forward, const Vector3& up) {
    float length = glm::length(forward);
    if (length < 1e-12f) return Identity();
    Vector3 f = forward / length;
    // Left-handed: right = up × forward.
    Vector3 r = glm::cross(up, f);
    if (glm::length(r) < 1e-6f) {
        // Looking straight along `up`: any right will do; keep it stable.
        r = glm::cross(std::abs(f.y) < 0.9f ? Vector3(0, 1, 0) : Vector3(1, 0, 0), f);
    }
    r = glm::normalize(r);
    Vector3 u = glm::cross(f, r);
    glm::mat3 basis(r, u, f);  // columns: right, up, forward
    return glm::normalize(glm::quat_cast(basis));
}

float Angle(const Quaternion& a, const Quaternion& b) {
    float d = std::min(std::abs(glm::dot(glm::normalize(a), glm::normalize(b))), 1.0f);
    return 2.0f * std::acos(d) * kRadToDeg;
}

Quaternion FromToRotation(const Vector3& from, const Vector3& to) {
    Vector3 f = Normalized(from);
    Vector3 t = Normalized(to);
    if (glm::length(f) < 0.5f || glm::length(t) < 0.5f) return Identity();
    float d = std::clamp(glm::dot(f, t), -1.0f, 1.0f);
    if (d > 0.999999f) return Identity();
    if (d < -0.999999f) {
        Vector3 axis = glm::cross(Vector3(1, 0, 0), f);
        if (glm::length(axis) < 1e-6f) axis = glm::cross(Vector3(0, 1, 0), f);
        return AngleAxis(180.0f, axis);
    }
    return AngleAxis(std::acos(d) * kRadToDeg, glm::cross(f, t));
}

Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t) {
    Quaternion target = glm::dot(a, b) < 0.0f ? -b : b;
    return glm::normalize(glm::slerp(a, target, Clamp01(t)));
}

Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDelta) {
    Vector3 delta = target - current;
    float distance = glm::length(delta);
    if (distance <= maxDelta || distance < 1e-12f) return target;
    return current + delta / distance * maxDelta;
}

Vector3 Normalized(const Vector3& v) {
    float length = glm::length(v);
    return length < 1e-12f ? Vector3(0.0f) : v / length;
}

}  // namespace engine::math
