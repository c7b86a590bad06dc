// The Bezier path component: closest point and distance, point, direction and rotation at a distance past either
// end, a closed loop, and a path that moves with its object.
#include "utility/core/MathTools/BezierPath.h"

#include "engine/core/GameObject.h"
#include "tests/support/Harness.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using engine::GameObject;
using engine::Vector3;
using PlovanLibrary::Core::MathTools::BezierPath;
using PlovanLibrary::Core::MathTools::EndOfPathInstruction;

void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// A straight road 10 units along +z from the origin, its control points on the line.
BezierPath& StraightRoad(GameObject& go) {
    auto& path = go.AddComponent<BezierPath>();
    path.points = {Vector3(0, 0, 0), Vector3(0, 0, 3), Vector3(0, 0, 7), Vector3(0, 0, 10)};
    return path;
}

struct ClosestCase {
    const char* name;
    Vector3 position;
    Vector3 point;
    float distance;
};

TEST(BezierPath, TheClosestPointOfAStraightRoadIsTheFootOfThePerpendicularClampedToItsEnds) {
    test::Harness harness;
    BezierPath& road = StraightRoad(GameObject::Create("Road"));
    const ClosestCase cases[] = {
        {"beside the middle", Vector3(4, 0, 5), Vector3(0, 0, 5), 5.0f},
        {"above a point", Vector3(0, 3, 2.5f), Vector3(0, 0, 2.5f), 2.5f},
        {"before the start", Vector3(-1, 0, -6), Vector3(0, 0, 0), 0.0f},
        {"past the end", Vector3(2, 0, 14), Vector3(0, 0, 10), 10.0f},
    };
    EXPECT_NEAR(road.length(), 10.0f, 1e-3f);
    for (const ClosestCase& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectNear(road.GetClosestPointOnPath(c.position), c.point);
        EXPECT_NEAR(road.GetClosestDistanceAlongPath(c.position), c.distance, 1e-3f);
    }
}

struct EndCase {
    const char* name;
    EndOfPathInstruction end;
    float distance;
    Vector3 point;
    Vector3 direction;
};

TEST(BezierPath, ADistancePastTheEndsLoopsGoesBackOrStops) {
    test::Harness harness;
    BezierPath& road = StraightRoad(GameObject::Create("Road"));
    const Vector3 ahead(0, 0, 1);
    const EndCase cases[] = {
        {"loop, 13", EndOfPathInstruction::Loop, 13.0f, Vector3(0, 0, 3), ahead},
        {"loop, -2", EndOfPathInstruction::Loop, -2.0f, Vector3(0, 0, 8), ahead},
        {"reverse, 13: on the way back", EndOfPathInstruction::Reverse, 13.0f, Vector3(0, 0, 7), -ahead},
        {"reverse, 23: forward again", EndOfPathInstruction::Reverse, 23.0f, Vector3(0, 0, 3), ahead},
        {"stop, 13", EndOfPathInstruction::Stop, 13.0f, Vector3(0, 0, 10), ahead},
        {"stop, -2", EndOfPathInstruction::Stop, -2.0f, Vector3(0, 0, 0), ahead},
    };
    for (const EndCase& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectNear(road.GetPointAtDistance(c.distance, c.end), c.point);
        ExpectNear(road.GetDirectionAtDistance(c.distance, c.end), c.direction);
    }
}

TEST(BezierPath, TheRotationAtADistanceFacesAlongACurvedRoadWithTheUpKeptUp) {
    test::Harness harness;
    auto& road = GameObject::Create("Road").AddComponent<BezierPath>();
    // A quarter turn from heading +z to heading +x, climbing on the way, then a straight stretch.
    road.points = {Vector3(0, 0, 0),  Vector3(0, 0, 5),   Vector3(0, 2, 10), Vector3(5, 2, 10),
                   Vector3(8, 2, 10), Vector3(12, 2, 10), Vector3(15, 2, 10)};
    road.spacing = 0.05f;
    const float total = road.length();
    EXPECT_GT(total, 15.0f);

    const Vector3 start = road.GetRotationAtDistance(0.0f) * Vector3(0, 0, 1);
    ExpectNear(start, Vector3(0, 0, 1), 0.02f);
    const engine::Quaternion end = road.GetRotationAtDistance(total - 1.0f);
    ExpectNear(end * Vector3(0, 0, 1), Vector3(1, 0, 0), 0.02f);
    ExpectNear(end * Vector3(0, 1, 0), Vector3(0, 1, 0), 0.02f);
    // Climbing halfway through the turn (the curve's point at t = 0.5): the forward points up the slope.
    const float mid = road.GetClosestDistanceAlongPath(Vector3(0.625f, 0.75f, 6.875f));
    EXPECT_GT((road.GetRotationAtDistance(mid) * Vector3(0, 0, 1)).y, 0.05f);
}

TEST(BezierPath, AClosedPathRunsBackToItsFirstAnchor) {
    test::Harness harness;
    auto& ring = GameObject::Create("Ring").AddComponent<BezierPath>();
    // A rough circle of radius 5 from four arcs (control points at the usual 0.5523 of the radius).
    const float k = 5.0f * 0.5523f;
    ring.points = {Vector3(5, 0, 0),   Vector3(5, 0, k),  Vector3(k, 0, 5),  Vector3(0, 0, 5),
                   Vector3(-k, 0, 5),  Vector3(-5, 0, k), Vector3(-5, 0, 0), Vector3(-5, 0, -k),
                   Vector3(-k, 0, -5), Vector3(0, 0, -5), Vector3(k, 0, -5), Vector3(5, 0, -k)};
    ring.isClosed = true;
    EXPECT_NEAR(ring.length(), 2.0f * 3.14159265f * 5.0f, 0.1f);
    ExpectNear(ring.GetPointAtDistance(ring.length()), Vector3(5, 0, 0), 0.01f);
    // Just before the start, the closing arc heads back towards it (+z at (5, 0, 0)).
    ExpectNear(ring.GetDirectionAtDistance(-0.01f), Vector3(0, 0, 1), 0.05f);
    // Straight out from the centre: the radius towards (10, -0.5) meets the ring at 5 / |(10, -0.5)| of the way.
    ExpectNear(ring.GetClosestPointOnPath(Vector3(10, 0, -0.5f)), Vector3(4.994f, 0, -0.2497f), 0.05f);
}

TEST(BezierPath, APathMovesAndTurnsWithItsObject) {
    test::Harness harness;
    GameObject& go = GameObject::Create("Road");
    BezierPath& road = StraightRoad(go);
    ExpectNear(road.GetPointAtDistance(5.0f), Vector3(0, 0, 5));
    go.transform().SetPosition(Vector3(100, 0, 0));
    go.transform().SetEulerAngles(Vector3(0, 90, 0));  // +z turns to +x
    ExpectNear(road.GetPointAtDistance(5.0f), Vector3(105, 0, 0));
    EXPECT_NEAR(road.GetClosestDistanceAlongPath(Vector3(102, 0, 7)), 2.0f, 1e-3f);
    go.transform().SetLocalScale(Vector3(2.0f));
    EXPECT_NEAR(road.length(), 20.0f, 1e-3f) << "distances are world units";
}

}  // namespace
