#pragma once
// BezierPath: a path of cubic Bezier segments placed in the scene (its points are in its object's frame), with the
// questions a follower asks of it: the closest point to a position, the distance along the path of that point, and
// the point, direction and rotation at a distance. The curve is sampled into a polyline of `spacing` world units;
// distances are measured along that polyline, in world units.
//
//   auto& road = go.AddComponent<BezierPath>();
//   road.points = {a, a + out, b - in, b};          // anchor, control, control, anchor, control, ...
//   float d = road.GetClosestDistanceAlongPath(hero.position());
//   Quaternion facing = road.GetRotationAtDistance(d + 2.0f, EndOfPathInstruction::Loop);

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <vector>

namespace PlovanLibrary::Core::MathTools {

/// What a distance past either end reads: the path again from its start, back and forth, or the end point.
enum class EndOfPathInstruction { Loop, Reverse, Stop };

class BezierPath : public engine::Component {
public:
    /// Anchors and their control points in the object's frame: anchor, control, control, anchor, ... (3n + 1
    /// points for n segments; a closed path takes 3n and its last segment runs back to the first anchor).
    /// [Limit: at least 4 points, or 3 when closed]
    std::vector<engine::Vector3> points;
    /// The last anchor joins the first.
    bool isClosed = false;
    /// Sampling step of the polyline, world units. [Limit: > 0]
    float spacing = 0.1f;

    /// Length of the path, world units (0 for a path too short to have a segment).
    float length() const;
    /// World point of the path closest to `position`.
    engine::Vector3 GetClosestPointOnPath(const engine::Vector3& position) const;
    /// Distance along the path, world units from its start, of the point closest to `position`.
    float GetClosestDistanceAlongPath(const engine::Vector3& position) const;
    /// World point at `distance` world units from the start.
    engine::Vector3 GetPointAtDistance(float distance, EndOfPathInstruction end = EndOfPathInstruction::Loop) const;
    /// Unit world direction of travel at `distance` (reversed on the way back of a Reverse path).
    engine::Vector3 GetDirectionAtDistance(float distance, EndOfPathInstruction end = EndOfPathInstruction::Loop) const;
    /// Rotation whose forward is the direction at `distance` and whose up leans to the world's up.
    engine::Quaternion GetRotationAtDistance(float distance,
                                             EndOfPathInstruction end = EndOfPathInstruction::Loop) const;

private:
    struct Sample {
        float index = 0.0f;  // segment of the polyline and fraction along it
        bool backwards = false;
    };
    /// The polyline in world space, sampled again when the points or the object's placement changed.
    void Refresh() const;
    Sample AtDistance(float distance, EndOfPathInstruction end) const;
    /// Closest polyline segment to `position` and the fraction along it.
    void Closest(const engine::Vector3& position, size_t& segment, float& fraction) const;

    mutable std::vector<engine::Vector3> m_vertices;  // world space
    mutable std::vector<float> m_distances;           // from the start, per vertex
    mutable std::vector<engine::Vector3> m_cachedPoints;
    mutable engine::Matrix4 m_cachedMatrix{0.0f};
    mutable bool m_cachedClosed = false;
    mutable float m_cachedSpacing = 0.0f;
};

}  // namespace PlovanLibrary::Core::MathTools
