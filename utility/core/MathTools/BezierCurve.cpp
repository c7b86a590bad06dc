#include "utility/core/MathTools/BezierCurve.h"

namespace PlovanLibrary::Core::MathTools {

engine::Vector3 BezierCurve::QuadraticBezierCurves(const engine::Vector3& p0, const engine::Vector3& p1,
                                                   const engine::Vector3& p2, const engine::Vector3& p3, float t) {
    // Polynomial (Horner) form of the Bernstein sum: three multiplications by t instead of cubes.
    return (((-p0 + 3.0f * (p1 - p2) + p3) * t + 3.0f * (p0 + p2) - 6.0f * p1) * t + 3.0f * (p1 - p0)) * t + p0;
}

}  // namespace PlovanLibrary::Core::MathTools
