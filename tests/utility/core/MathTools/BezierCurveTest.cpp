// The cubic Bezier curve against the Bernstein form, inside and outside [0, 1], and the curve's control points.
#include "utility/core/MathTools/BezierCurve.h"

#include <gtest/gtest.h>

namespace {

using engine::Vector3;
using PlovanLibrary::Core::MathTools::BezierCurve;

// Serves as an independent statement of the cubic, against which the library's evaluation is
// checked where no values were worked out by hand. One test uses fixed points inside [0, 1],
// another compares both forms outside it, and the last covers the stored control points.
Vector3 Bernstein(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t) {
    float u = 1.0f - t;
    return u * u * u * p0 + 3.0f * u * u * t * p1 + 3.0f * u * t * t * p2 + t * t * t * p3;
}

void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

// At t = 0.5 the weights are 1/8, 3/8, 3/8 and 1/8, so x = 3/8 + 9/8 + 4/8 = 2.
TEST(BezierCurve, MatchesReferencePointsOfTheCubicCurve) {
    const Vector3 p0(0, 0, 0), p1(1, 2, 0), p2(3, 2, 1), p3(4, 0, 2);
    struct Case {
        float t;
        Vector3 expected;
    };
    // Worked by hand from the Bernstein form.
    const Case cases[] = {
        {0.0f, {0, 0, 0}},
        {0.5f, {2.0f, 1.5f, 0.625f}},
        {1.0f, {4, 0, 2}},
        {0.25f, {0.90625f, 1.125f, 0.171875f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.t);
        ExpectNear(BezierCurve::QuadraticBezierCurves(p0, p1, p2, p3, c.t), c.expected);
    }
}

TEST(BezierCurve, ParameterIsNotClampedOutsideZeroToOne) {
    const Vector3 p0(1, -1, 2), p1(0, 5, 0), p2(-2, 3, 4), p3(6, 1, -3);
    for (float t : {-1.0f, -0.3f, 0.7f, 1.5f, 2.0f}) {
        SCOPED_TRACE(t);
        ExpectNear(BezierCurve::QuadraticBezierCurves(p0, p1, p2, p3, t), Bernstein(p0, p1, p2, p3, t));
    }
    // At t = 2 the weights are -1, 6, -12 and 8, giving x = -1 + 24 + 48 = 71; a clamped parameter
    // would return p3 with x = 6.
    EXPECT_NE(BezierCurve::QuadraticBezierCurves(p0, p1, p2, p3, 2.0f), p3);
}

// The curve's p0 and p1 are the two inner points, not its ends; a default curve has its p0 at
// zero.
TEST(BezierCurve, KeepsItsInnerControlPoints) {
    BezierCurve curve(Vector3(0, 1, 0), Vector3(2, 1, 0));
    EXPECT_EQ(curve.p0(), Vector3(0, 1, 0));
    EXPECT_EQ(curve.p1(), Vector3(2, 1, 0));
    EXPECT_EQ(BezierCurve().p0(), Vector3(0.0f));
}

}  // namespace
