#pragma once
// BezierCurve: the two inner control points of a cubic curve, as offsets from the curve's start (the position
// operations of the timed animations bend their path with it), and the cubic curve itself.

#include "engine/core/Math.h"

namespace PlovanLibrary::Core::MathTools {

class BezierCurve {
public:
    /// Both inner points at the start: a straight path.
    BezierCurve() = default;
    /// Inner control points, in world units from the curve's start.
    BezierCurve(const engine::Vector3& p0, const engine::Vector3& p1) : m_v3P0(p0), m_v3P1(p1) {}

    /// First inner control point, from the curve's start.
    const engine::Vector3& p0() const { return m_v3P0; }
    /// Second inner control point, from the curve's start.
    const engine::Vector3& p1() const { return m_v3P1; }

    /// Point of the cubic Bezier curve through control points p0..p3 at `t` (not clamped: outside [0, 1] it
    /// extrapolates). Cubic despite the name.
    static engine::Vector3 QuadraticBezierCurves(const engine::Vector3& p0, const engine::Vector3& p1,
                                                 const engine::Vector3& p2, const engine::Vector3& p3, float t);

private:
    engine::Vector3 m_v3P0{0.0f};
    engine::Vector3 m_v3P1{0.0f};
};

}  // namespace PlovanLibrary::Core::MathTools
