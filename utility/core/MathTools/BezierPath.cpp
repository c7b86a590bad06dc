/*
 * Answers distance and closest-point questions about a Bezier path by working on a cached
 * world-space polyline. Refresh samples the curve into vertices and running distances, and the
 * public queries reach it before they touch either array. From there Closest turns a position into
 * a segment and fraction, while AtDistance turns a distance into the same pair; the callers then
 * interpolate vertices or distances with it. Both helpers read the cache as it stands, so they
 * must run after Refresh. The cache is mutable, so even const queries write to it and must not run
 * at once on two threads.
 */
#include "utility/core/MathTools/BezierPath.h"

#include "engine/core/Transform.h"
#include "utility/core/MathTools/BezierCurve.h"

#include <algorithm>
#include <cmath>

namespace PlovanLibrary::Core::MathTools {

using engine::Vector3;

// Compares its inputs by value, so callers may edit points in place and the next query notices.
// The arrays are cleared before the early return below, which leaves a too short path with no
// vertices rather than stale ones.
void BezierPath::Refresh() const {
    const engine::Matrix4 matrix = transform().localToWorldMatrix();
    if (matrix == m_cachedMatrix && points == m_cachedPoints && isClosed == m_cachedClosed &&
        spacing == m_cachedSpacing)
        return;
    m_cachedMatrix = matrix;
    m_cachedPoints = points;
    m_cachedClosed = isClosed;
    m_cachedSpacing = spacing;
    m_vertices.clear();
    m_distances.clear();

    const size_t n = points.size();
    // Open: 7 points give (7 - 1) / 3 = 2 segments; closed: 6 points give 2. The n >= 1 test keeps
    // the unsigned n - 1 from wrapping on an empty list. Leftover points are ignored.
    const size_t segments = isClosed ? n / 3 : (n >= 1 ? (n - 1) / 3 : 0);
    if (segments == 0) return;
    // An affine placement maps a Bezier curve onto the curve of the mapped points, so the curve is sampled in
    // world space and every distance comes out in world units.
    std::vector<Vector3> world(n);
    for (size_t i = 0; i < n; ++i) world[i] = Vector3(matrix * engine::Vector4(points[i], 1.0f));
    // The floor keeps a zero or negative spacing from breaking the division that counts steps.
    const float step = std::max(spacing, 1e-4f);
    m_vertices.push_back(world[0]);
    for (size_t s = 0; s < segments; ++s) {
        const Vector3& p0 = world[3 * s];
        const Vector3& p1 = world[3 * s + 1];
        const Vector3& p2 = world[3 * s + 2];
        // The wrap matters only for the last segment of a closed path: with 6 points and s = 1,
        // index 6 becomes 0.
        const Vector3& p3 = world[(3 * s + 3) % n];
        // The control polygon is never shorter than the curve: enough steps for the spacing asked.
        const float hull = glm::length(p1 - p0) + glm::length(p2 - p1) + glm::length(p3 - p2);
        // A hull of 1.05 with a step of 0.1 gives 11 steps. At least one is kept so that a
        // zero-length segment still adds its end point.
        const int steps = std::max(1, static_cast<int>(std::ceil(hull / step)));
        // Starts at 1 because the point at 0 is already there as the end of the previous segment.
        for (int k = 1; k <= steps; ++k)
            m_vertices.push_back(BezierCurve::QuadraticBezierCurves(p0, p1, p2, p3, float(k) / float(steps)));
    }
    m_distances.resize(m_vertices.size());
    m_distances[0] = 0.0f;
    // The running sum never decreases, which the binary search in AtDistance needs.
    for (size_t i = 1; i < m_vertices.size(); ++i)
        m_distances[i] = m_distances[i - 1] + glm::length(m_vertices[i] - m_vertices[i - 1]);
}

float BezierPath::length() const {
    Refresh();
    return m_distances.empty() ? 0.0f : m_distances.back();
}

BezierPath::Sample BezierPath::AtDistance(float distance, EndOfPathInstruction end) const {
    Sample sample;
    const float total = m_distances.empty() ? 0.0f : m_distances.back();
    // Also keeps fmod from dividing by zero.
    if (total <= 0.0f) return sample;
    float d = distance;
    switch (end) {
        case EndOfPathInstruction::Loop:
            // With a total of 10, a distance of -3 stays -3 after fmod and becomes 7.
            d = std::fmod(d, total);
            if (d < 0.0f) d += total;
            break;
        case EndOfPathInstruction::Reverse:
            // One period is there and back: with a total of 10, 13 reads the point at 7 with
            // backwards set, and 23 reads 3 going forwards.
            d = std::fmod(d, 2.0f * total);
            if (d < 0.0f) d += 2.0f * total;
            if (d > total) {
                d = 2.0f * total - d;
                sample.backwards = true;
            }
            break;
        case EndOfPathInstruction::Stop: d = std::clamp(d, 0.0f, total); break;
    }
    // The first vertex past d ends the segment that holds it.
    const auto next = std::upper_bound(m_distances.begin(), m_distances.end(), d);
    // With distances 0, 1, 2, d = 1 gives segment 1 and fraction 0. At d = 2 the search runs off
    // the end, so the clamp gives segment 1 and fraction 1, hence index 2: callers must accept the
    // last vertex as an index.
    const size_t segment =
        std::min(static_cast<size_t>(std::max<ptrdiff_t>(next - m_distances.begin(), 1)) - 1, m_distances.size() - 2);
    const float span = m_distances[segment + 1] - m_distances[segment];
    const float fraction = span > 0.0f ? std::clamp((d - m_distances[segment]) / span, 0.0f, 1.0f) : 0.0f;
    sample.index = float(segment) + fraction;
    return sample;
}

void BezierPath::Closest(const Vector3& position, size_t& segment, float& fraction) const {
    segment = 0;
    fraction = 0.0f;
    float best = INFINITY;
    for (size_t i = 0; i + 1 < m_vertices.size(); ++i) {
        const Vector3 a = m_vertices[i];
        const Vector3 ab = m_vertices[i + 1] - a;
        const float lengthSquared = glm::dot(ab, ab);
        // Projects the position on the segment and clamps to its ends; a zero-length segment
        // counts as its first point.
        const float t =
            lengthSquared > 0.0f ? std::clamp(glm::dot(position - a, ab) / lengthSquared, 0.0f, 1.0f) : 0.0f;
        const Vector3 offset = a + ab * t - position;
        const float distanceSquared = glm::dot(offset, offset);
        // The strict comparison keeps the earliest segment on a tie.
        if (distanceSquared < best) {
            best = distanceSquared;
            segment = i;
            fraction = t;
        }
    }
}

Vector3 BezierPath::GetClosestPointOnPath(const Vector3& position) const {
    Refresh();
    if (m_vertices.size() < 2) return m_vertices.empty() ? transform().position() : m_vertices[0];
    size_t segment = 0;
    float fraction = 0.0f;
    Closest(position, segment, fraction);
    return glm::mix(m_vertices[segment], m_vertices[segment + 1], fraction);
}

float BezierPath::GetClosestDistanceAlongPath(const Vector3& position) const {
    Refresh();
    if (m_vertices.size() < 2) return 0.0f;
    size_t segment = 0;
    float fraction = 0.0f;
    Closest(position, segment, fraction);
    return glm::mix(m_distances[segment], m_distances[segment + 1], fraction);
}

Vector3 BezierPath::GetPointAtDistance(float distance, EndOfPathInstruction end) const {
    Refresh();
    if (m_vertices.size() < 2) return m_vertices.empty() ? transform().position() : m_vertices[0];
    const Sample sample = AtDistance(distance, end);
    const size_t segment = static_cast<size_t>(sample.index);
    const float fraction = sample.index - float(segment);
    // The end of the path has no following vertex to mix with.
    if (segment + 1 >= m_vertices.size()) return m_vertices.back();
    return glm::mix(m_vertices[segment], m_vertices[segment + 1], fraction);
}

Vector3 BezierPath::GetDirectionAtDistance(float distance, EndOfPathInstruction end) const {
    Refresh();
    if (m_vertices.size() < 2) return transform().forward();
    const Sample sample = AtDistance(distance, end);
    const size_t segment = std::min(static_cast<size_t>(sample.index), m_vertices.size() - 2);
    const Vector3 along = m_vertices[segment + 1] - m_vertices[segment];
    const float size = glm::length(along);
    // Coinciding vertices give no direction to normalise.
    if (size <= 0.0f) return transform().forward();
    return (sample.backwards ? -along : along) / size;
}

engine::Quaternion BezierPath::GetRotationAtDistance(float distance, EndOfPathInstruction end) const {
    return engine::math::LookRotation(GetDirectionAtDistance(distance, end));
}

}  // namespace PlovanLibrary::Core::MathTools
