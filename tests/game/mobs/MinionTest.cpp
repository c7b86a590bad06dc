// Minion: the marker rides the road abreast of its target, turned along it without roll, and tells how far sideways
// a point lies.
#include "game/mobs/Minion.h"

#include "engine/core/GameObject.h"
#include "tests/support/Harness.h"

#include <gtest/gtest.h>

namespace {

using engine::GameObject;
using engine::Vector3;
using PlovanLibrary::Core::MathTools::BezierPath;

struct MinionScene {
    test::Harness harness;
    BezierPath* road = nullptr;
    GameObject* target = nullptr;
    Minion* minion = nullptr;

    explicit MinionScene(std::vector<Vector3> points) {
        road = &GameObject::Create("Road").AddComponent<BezierPath>();
        road->points = std::move(points);
        target = &GameObject::Create("Target");
        minion = &GameObject::Create("Minion").AddComponent<Minion>();
        minion->roadPath = *road;
        minion->target = target->transform();
    }
};

struct SideCase {
    const char* name;
    Vector3 target;
    bool out;
};

TEST(Minion, ATargetIsOffTheRoadOnlyBeyondNineUnitsSideways) {
    MinionScene scene({Vector3(0, 0, 0), Vector3(0, 0, 10), Vector3(0, 0, 20), Vector3(0, 0, 30)});
    const SideCase cases[] = {
        {"10 to the right", Vector3(10, 0, 12), true},
        {"exactly 9 to the right", Vector3(9, 0, 12), false},
        {"10 to the left", Vector3(-10, 0, 5), true},
        {"on the road", Vector3(0, 0, 20), false},
    };
    for (const SideCase& c : cases) {
        SCOPED_TRACE(c.name);
        scene.target->transform().SetPosition(c.target);
        scene.harness.Step();
        EXPECT_NEAR(scene.minion->transform().position().z, c.target.z, 1e-3f) << "abreast of the target";
        EXPECT_NEAR(scene.minion->transform().position().x, 0.0f, 1e-3f) << "on the road";
        EXPECT_EQ(scene.minion->ItsOutOfTheRoad(scene.target->transform()), c.out);
        EXPECT_NEAR(scene.minion->relativePositionFromMinion().x, c.target.x, 1e-3f);
    }
}

TEST(Minion, TheMarkerTurnsAlongTheRoadWithPitchAndYawButNoRoll) {
    // A road heading +x that climbs at 45 degrees.
    MinionScene scene({Vector3(0, 0, 0), Vector3(3, 3, 0), Vector3(6, 6, 0), Vector3(9, 9, 0)});
    scene.target->transform().SetPosition(Vector3(4, 5, 3));
    scene.harness.Step();
    const engine::Transform& marker = scene.minion->transform();
    const Vector3 forward = marker.forward();
    EXPECT_NEAR(forward.x, 0.7071f, 1e-3f);
    EXPECT_NEAR(forward.y, 0.7071f, 1e-3f);
    EXPECT_NEAR(marker.right().y, 0.0f, 1e-4f) << "no roll: its right stays level";
    // The target sits 3 units to the left of the climbing road (+z is left when heading +x).
    EXPECT_FALSE(scene.minion->ItsOutOfTheRoad(scene.target->transform()));
    EXPECT_NEAR(scene.minion->relativePositionFromMinion().x, -3.0f, 1e-3f);
}

}  // namespace
