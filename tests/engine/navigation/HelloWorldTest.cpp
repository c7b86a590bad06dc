// The smallest use of navigation: bake a floor, drop a hero on it, walk it.
#include "tests/engine/navigation/NavigationScene.h"
#include "tests/support/Harness.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;
using namespace navtest;

TEST(NavigationHelloWorld, AHeroDroppedOnABakedFloorWalksAcrossIt) {
    test::Harness harness;
    GameObject& level = GameObject::Create("Level");
    Floor("Floor", Vector3(0.0f), 20.0f, 20.0f, &level.transform());
    NavigationSurface& surface = Surface(level);  // hero surface from the level's own colliders
    surface.Build();

    NavigationAgent& hero = Agent("Hero", Vector3(0.0f, 0.5f, 0.0f));  // snaps down onto the floor
    hero.Move(Vector3(3.0f, 0.0f, 1.0f));

    EXPECT_TRUE(hero.isOnSurface());
    EXPECT_EQ(hero.surface(), &surface);
    EXPECT_NEAR(PositionOf(hero).x, 3.0f, 1e-3f);
    EXPECT_NEAR(PositionOf(hero).y, 0.0f, 1e-3f);
    EXPECT_NEAR(PositionOf(hero).z, 1.0f, 1e-3f);
}

}  // namespace
