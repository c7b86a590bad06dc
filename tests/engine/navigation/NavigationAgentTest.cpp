// Agents: snapping onto the nearest surface of their type, walking along it by offsets, stopping at walls,
// gates and edges, and keeping their footing when other code moves them or the surface is baked again.
#include "tests/engine/navigation/NavigationScene.h"
#include "tests/support/Harness.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string_view>

namespace {

using namespace engine;
using namespace navtest;

struct LandingCase {
    const char* name;
    bool meshFloor;  // a disc mesh collider instead of a box
    float floorTop;
    float baseOffset;
};
void PrintTo(const LandingCase& c, std::ostream* out) { *out << c.name; }

class AgentLanding : public ::testing::TestWithParam<LandingCase> {};

TEST_P(AgentLanding, EnabledOneUnitAboveAFloorItLandsOnIt) {
    const LandingCase& c = GetParam();
    test::Harness harness;
    GameObject& level = GameObject::Create("Level");
    if (c.meshFloor) {
        GameObject& disc = GameObject::Create("Disc", &level.transform());
        disc.transform().SetPosition(Vector3(0.0f, c.floorTop, 0.0f));
        disc.AddComponent<MeshCollider>().mesh = MakeDisc(10.0f, 32);
    } else {
        Floor("Floor", Vector3(0.0f, c.floorTop, 0.0f), 20.0f, 20.0f, &level.transform());
    }
    Surface(level).Build();
    const Vector3 start(1.5f, c.floorTop + c.baseOffset + 1.0f, -2.0f);
    NavigationAgent& agent = Agent("Agent", start, {.baseOffset = c.baseOffset, .enabled = false});
    EXPECT_EQ(PositionOf(agent), start);  // a disabled agent leaves its object alone

    agent.SetEnabled(true);

    EXPECT_TRUE(agent.isOnSurface());
    EXPECT_NEAR(PositionOf(agent).x, start.x, 1e-4f);
    EXPECT_NEAR(PositionOf(agent).y, c.floorTop + c.baseOffset, 1e-3f);
    EXPECT_NEAR(PositionOf(agent).z, start.z, 1e-4f);
    EXPECT_TRUE(harness.log.messages(LogLevel::Warning).empty());
}

INSTANTIATE_TEST_SUITE_P(Floors, AgentLanding,
                         ::testing::Values(LandingCase{"BoxFloor", false, 0.0f, 0.0f},
                                           LandingCase{"RaisedBoxFloorWithBaseOffset", false, 2.5f, 1.0f},
                                           LandingCase{"DiscMeshFloor", true, -3.0f, 0.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

struct NoFloorCase {
    const char* name;
    std::function<void(GameObject& floor, NavigationSurface& surface)> spoil;  // runs before the bake
    float height = 1.0f;                                                       // of the agent above the floor
};
void PrintTo(const NoFloorCase& c, std::ostream* out) { *out << c.name; }

class AgentWithoutFloor : public ::testing::TestWithParam<NoFloorCase> {};

TEST_P(AgentWithoutFloor, WarnsOnceAndStaysWhereItIs) {
    const NoFloorCase& c = GetParam();
    test::Harness harness;
    GameObject& level = GameObject::Create("Level");
    GameObject& floor = Floor("Floor", Vector3(0.0f), 20.0f, 20.0f, &level.transform());
    NavigationSurface& surface = Surface(level);
    c.spoil(floor, surface);
    surface.Build();
    harness.log.Clear();

    const Vector3 start(0.0f, c.height, 0.0f);
    NavigationAgent& agent = Agent("Hero", start);
    agent.Move(Vector3(2.0f, 0.0f, 0.0f));
    agent.Move(Vector3(2.0f, 0.0f, 0.0f));

    EXPECT_FALSE(agent.isOnSurface());
    EXPECT_EQ(PositionOf(agent), start);
    std::vector<std::string> expected{"NavigationAgent: Hero found no hero surface near (0.00, " +
                                      fmt::format("{:.2f}", c.height) + ", 0.00)"};
    EXPECT_EQ(harness.log.messages(LogLevel::Warning), expected);
}

Collider& FloorCollider(GameObject& floor) { return *floor.GetComponent<Collider>(); }

INSTANTIATE_TEST_SUITE_P(
    Cases, AgentWithoutFloor,
    ::testing::Values(NoFloorCase{"FloorFarBelow", [](GameObject&, NavigationSurface&) {}, 5.0f},
                      NoFloorCase{"FloorIsATrigger",
                                  [](GameObject& f, NavigationSurface&) { FloorCollider(f).isTrigger = true; }},
                      NoFloorCase{"FloorColliderDisabled",
                                  [](GameObject& f, NavigationSurface&) { FloorCollider(f).SetEnabled(false); }},
                      NoFloorCase{"FloorInactive", [](GameObject& f, NavigationSurface&) { f.SetActive(false); }},
                      NoFloorCase{"SurfaceSwitchedOff", [](GameObject&, NavigationSurface& s) { s.SetEnabled(false); }},
                      NoFloorCase{"SurfaceForMobsOnly",
                                  [](GameObject&, NavigationSurface& s) { s.agentType = NavigationAgentType::Mob; }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(NavigationAgent, NeverWalksOffTheEdgeOfItsSurfaceAndSlidesAlongIt) {
    test::Harness harness;
    GameObject& level = GameObject::Create("Level");
    Floor("Floor", Vector3(0.0f), 10.0f, 10.0f, &level.transform());
    Surface(level).Build();
    NavigationAgent& agent = Agent("Hero", Vector3(0.0f));

    Walk(agent, Vector3(20.0f, 0.0f, 0.0f));
    EXPECT_NEAR(PositionOf(agent).x, 4.5f, 0.15f);  // the edge less the agent's radius
    EXPECT_LE(PositionOf(agent).x, 4.5f + 1e-3f);

    Walk(agent, Vector3(10.0f, 0.0f, 10.0f));  // pushed diagonally into the edge: slides along it to the corner
    EXPECT_NEAR(PositionOf(agent).x, 4.5f, 0.15f);
    EXPECT_NEAR(PositionOf(agent).z, 4.5f, 0.15f);
    EXPECT_NEAR(PositionOf(agent).y, 0.0f, 1e-3f);
}

struct WallCase {
    const char* name;
    const char* tag;
    float yaw;       // degrees; the wall faces the agent across it
    float length;    // along the wall
    float sideways;  // where along the wall the agent walks into it
};
void PrintTo(const WallCase& c, std::ostream* out) { *out << c.name; }

class AgentAtWall : public ::testing::TestWithParam<WallCase> {};

// How far along `ahead` an agent that walked into a wall or gate may stop from `stop`, the wall's near face less
// its radius. A gate is an obstacle box, marking the voxels whose centres it covers: within a voxel's 0.25 of the
// exact stop (turned gates are stair-stepped on the grid), never so close that the agent reaches into it by more
// than a voxel. A wall bakes into the voxel grid as geometry: its face blocks the whole voxel it touches, so an
// agent may stop up to a voxel early (a little more on a turned wall's stair steps), and never later than the
// simplified edge allows.
void ExpectStopNear(float travelled, float stop, bool wall) {
    if (wall) {
        EXPECT_GT(travelled, stop - 0.31f);
        EXPECT_LT(travelled, stop + 0.1f);
    } else {
        EXPECT_NEAR(travelled, stop, 0.2f);
        EXPECT_LT(travelled, stop + 0.25f);
    }
}

TEST_P(AgentAtWall, MovedTowardsAWallItStopsAtIt) {
    const WallCase& c = GetParam();
    test::Harness harness;
    GameObject& level = GameObject::Create("Level");
    Floor("Floor", Vector3(0.0f), 90.0f, 90.0f, &level.transform());
    const Quaternion heading = math::Euler(0.0f, c.yaw, 0.0f);
    const Vector3 ahead = heading * Vector3(0, 0, 1);
    const Vector3 side = heading * Vector3(1, 0, 0);
    const float wallDistance = 6.0f;
    Box("Wall", ahead * wallDistance + Vector3(0.0f, 1.5f, 0.0f), Vector3(c.length, 3.0f, 0.5f), &level.transform(),
        c.tag, c.yaw);
    Surface(level).Build();
    NavigationAgent& agent = Agent("Hero", side * c.sideways);

    Walk(agent, ahead * 15.0f);

    const Vector3 travelled = PositionOf(agent) - side * c.sideways;
    const float stop = wallDistance - 0.25f - 0.5f;  // the wall's near face less the agent's radius
    const bool wall = std::string_view(c.tag) == "Wall";
    ExpectStopNear(glm::dot(travelled, ahead), stop, wall);
    // Pushed on into it, the agent slides along it only by the simplification of the surface's edges (up to
    // 1.3 voxels off the exact line; a wall's eroded end bends the edge near it).
    EXPECT_NEAR(glm::dot(travelled, side), 0.0f, wall ? 0.45f : 0.25f);
}

INSTANTIATE_TEST_SUITE_P(Walls, AgentAtWall,
                         ::testing::Values(WallCase{"Wall", "Wall", 0.0f, 10.0f, 0.0f},
                                           WallCase{"GateTurned30", "Gate", 30.0f, 10.0f, 2.0f},
                                           WallCase{"WallTurned90", "Wall", 90.0f, 10.0f, -3.0f},
                                           WallCase{"WallTurned135", "Wall", 135.0f, 10.0f, 1.0f},
                                           WallCase{"LongWallNearItsEnd", "Wall", 0.0f, 80.0f, 36.0f},
                                           WallCase{"LongTurnedWallOffCentre", "Wall", 45.0f, 80.0f, -25.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

struct ShapedWallCase {
    const char* name;
    std::function<void(Transform& level)> build;
    Vector3 start;
    Vector3 direction;  // walked along from start
    float stop;         // distance walked before the wall, the agent's radius kept
};
void PrintTo(const ShapedWallCase& c, std::ostream* out) { *out << c.name; }

class AgentByAShapedWall : public ::testing::TestWithParam<ShapedWallCase> {};

// A wall blocks where it stands: the floor a round wall encloses, or the inner corner of an L, stays walkable;
// a wall too low to block by its height still blocks.
TEST_P(AgentByAShapedWall, StandsOnTheFloorItEnclosesAndStopsAtTheWall) {
    const ShapedWallCase& c = GetParam();
    test::Harness harness;
    GameObject& level = GameObject::Create("Level");
    Floor("Floor", Vector3(0.0f), 40.0f, 40.0f, &level.transform());
    c.build(level.transform());
    Surface(level).Build();
    NavigationAgent& agent = Agent("Hero", c.start);
    ASSERT_TRUE(agent.isOnSurface());
    EXPECT_NEAR(math::Distance(PositionOf(agent), c.start), 0.0f, 1e-3f);

    Walk(agent, c.direction * 20.0f);

    ExpectStopNear(glm::dot(PositionOf(agent) - c.start, c.direction), c.stop, true);
}

INSTANTIATE_TEST_SUITE_P(
    Walls, AgentByAShapedWall,
    ::testing::Values(
        ShapedWallCase{"InsideARoundWall",
                       [](Transform& level) { RingWall("Wall", Vector3(0.0f), 8.0f, 8.5f, 3.0f, &level); },
                       Vector3(0.0f), Vector3(1.0f, 0.0f, 0.0f), 8.0f - 0.5f},
        ShapedWallCase{"InsideARingOfPieces",
                       [](Transform& level) {
                           GameObject& wall = GameObject::Create("Wall", &level);
                           wall.tag = "Wall";
                           for (int i = 0; i < 24; ++i) {
                               const float yaw = 15.0f * float(i);
                               const Vector3 at = math::Euler(0.0f, yaw, 0.0f) * Vector3(0.0f, 1.5f, 8.25f);
                               Box("Piece", at, Vector3(2.3f, 3.0f, 0.5f), &wall.transform(), "Untagged", yaw);
                           }
                       },
                       Vector3(0.0f, 0.0f, -2.0f), Vector3(0.0f, 0.0f, 1.0f), 2.0f + 8.0f - 0.5f},
        ShapedWallCase{"InTheInnerCornerOfAnL",
                       [](Transform& level) {
                           GameObject& wall = GameObject::Create("Wall", &level);
                           wall.tag = "Wall";
                           Box("AlongX", Vector3(5.0f, 1.5f, 0.0f), Vector3(10.0f, 3.0f, 0.5f), &wall.transform());
                           Box("AlongZ", Vector3(0.0f, 1.5f, 5.0f), Vector3(0.5f, 3.0f, 10.0f), &wall.transform());
                       },
                       Vector3(4.0f, 0.0f, 4.0f), Vector3(-1.0f, 0.0f, 0.0f), 4.0f - 0.25f - 0.5f},
        ShapedWallCase{"AtAWallLowerThanAStep",
                       [](Transform& level) {
                           Box("Kerb", Vector3(6.0f, 0.15f, 0.0f), Vector3(0.5f, 0.3f, 20.0f), &level, "Wall");
                       },
                       Vector3(0.0f), Vector3(1.0f, 0.0f, 0.0f), 6.0f - 0.25f - 0.5f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(NavigationAgent, MobAgentNeverWalksOntoASurfaceBuiltForTheHeroOnly) {
    test::Harness harness;
    // An arena with its own mob surface, and beyond it a corridor only the hero's whole-level surface covers.
    GameObject& arena = GameObject::Create("Arena");
    Floor("ArenaFloor", Vector3(0.0f), 20.0f, 20.0f, &arena.transform());
    Surface(arena, NavigationAgentType::Mob).Build();
    Floor("Corridor", Vector3(20.0f, 0.0f, 0.0f), 20.0f, 6.0f);
    GameObject& level = GameObject::Create("Level");
    Surface(level, NavigationAgentType::Hero, CollectObjects::All).Build();

    NavigationAgent& mob = Agent("Mob", Vector3(0.0f), {.type = NavigationAgentType::Mob});
    NavigationAgent& hero = Agent("Hero", Vector3(0.0f, 0.0f, 1.0f));
    Walk(mob, Vector3(30.0f, 0.0f, 0.0f));
    Walk(hero, Vector3(30.0f, 0.0f, 0.0f));

    EXPECT_NEAR(PositionOf(mob).x, 9.5f, 0.15f);  // the arena's edge less the radius
    EXPECT_NEAR(PositionOf(hero).x, 29.5f, 0.15f);

    harness.log.Clear();
    NavigationAgent& lost = Agent("LostMob", Vector3(25.0f, 1.0f, 0.0f), {.type = NavigationAgentType::Mob});
    EXPECT_FALSE(lost.isOnSurface());
    EXPECT_EQ(harness.log.messages(LogLevel::Warning),
              std::vector<std::string>{"NavigationAgent: LostMob found no mob surface near (25.00, 1.00, 0.00)"});
}

TEST(NavigationAgent, SnapsAgainFromWhereverOtherCodePutItsObject) {
    test::Harness harness;
    GameObject& level = GameObject::Create("Level");
    Floor("Floor", Vector3(0.0f), 20.0f, 20.0f, &level.transform());
    Surface(level).Build();
    NavigationAgent& hero = Agent("Hero", Vector3(0.0f));

    hero.transform().SetPosition(Vector3(5.0f, 1.5f, 5.0f));  // the game places the hero
    hero.Move(Vector3(1.0f, 0.0f, 0.0f));

    EXPECT_NEAR(PositionOf(hero).x, 6.0f, 1e-3f);
    EXPECT_NEAR(PositionOf(hero).y, 0.0f, 1e-3f);
    EXPECT_NEAR(PositionOf(hero).z, 5.0f, 1e-3f);
}

TEST(NavigationAgent, KeepsWalkingWhenItsSurfaceIsBakedAgainAndStopsWhenItIsGone) {
    test::Harness harness;
    GameObject& level = GameObject::Create("Level");
    Floor("Floor", Vector3(0.0f), 20.0f, 20.0f, &level.transform());
    NavigationSurface& surface = Surface(level);
    surface.Build();
    NavigationAgent& hero = Agent("Hero", Vector3(0.0f));

    surface.Build();  // every polygon the agent knew is gone
    hero.Move(Vector3(2.0f, 0.0f, 0.0f));
    EXPECT_NEAR(PositionOf(hero).x, 2.0f, 1e-3f);
    EXPECT_TRUE(hero.isOnSurface());

    Destroy(level);
    harness.Step();
    hero.Move(Vector3(2.0f, 0.0f, 0.0f));
    EXPECT_NEAR(PositionOf(hero).x, 2.0f, 1e-3f);
    EXPECT_FALSE(hero.isOnSurface());
    EXPECT_EQ(harness.log.messages(LogLevel::Warning),
              std::vector<std::string>{"NavigationAgent: Hero found no hero surface near (2.00, 0.00, 0.00)"});
}

}  // namespace
