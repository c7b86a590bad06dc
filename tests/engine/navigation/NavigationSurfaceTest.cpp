// Surfaces: what is baked in and what is left out, gates that block until opened, and updates that re-bake only
// the tiles a changed object touches.
#include "tests/engine/navigation/NavigationScene.h"
#include "tests/support/Harness.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

namespace {

using namespace engine;
using namespace navtest;

// Two 10 x 10 floors joined along z by a 20-unit bridge, with a gate where the bridge leaves the first floor.
struct BridgeLevel {
    // The level has to stay the first member: members are initialised in declaration order, and
    // the later ones are parented to it or, for the surface, added to it. Surface collects
    // Children by default, so the pieces must hang under the level to be baked.
    GameObject& level = GameObject::Create("Level");
    GameObject& near = Floor("Near", Vector3(0.0f), 10.0f, 10.0f, &level.transform());
    // Centred on z = 15 and 22 deep, the bridge spans z = 4 to 26. It overlaps each floor by one
    // unit (the near one ends at z = 5, the far one begins at z = 25).
    GameObject& bridge = Floor("Bridge", Vector3(0.0f, 0.0f, 15.0f), 3.0f, 22.0f, &level.transform());
    GameObject& far = Floor("Far", Vector3(0.0f, 0.0f, 30.0f), 10.0f, 10.0f, &level.transform());
    // The gate fills z = 6.25 to 6.75 and stands on y = 0. At 4 units wide it overhangs the 3-unit
    // bridge by half a unit on each side, which leaves no way round it.
    GameObject& gate = Box("Gate", Vector3(0.0f, 1.5f, 6.5f), Vector3(4.0f, 3.0f, 0.5f), &level.transform(), "Gate");
    NavigationSurface& surface = Surface(level);
};

// Sends one hero against the gate in its closed, opened and closed-again states. Each walk asks
// for 40 units, more than the 35 from the start to the far edge, so the surface decides where the
// hero stops and not the length of the walk.
TEST(NavigationSurface, AClosedGateBlocksABridgeAndAnOpenedOneFreesItAfterUpdate) {
    test::Harness harness;
    BridgeLevel scene;
    scene.surface.Build();
    NavigationAgent& hero = Agent("Hero", Vector3(0.0f));

    Walk(hero, Vector3(0.0f, 0.0f, 40.0f));
    EXPECT_NEAR(PositionOf(hero).z, 5.75f, 0.3f);  // the gate's near face less the radius

    scene.gate.SetActive(false);  // OpenGate
    // A whole step passes with the gate inactive, so the next check shows that a passing frame
    // does not re-bake the surface by itself.
    harness.Step();
    Walk(hero, Vector3(0.0f, 0.0f, 40.0f));
    EXPECT_LT(PositionOf(hero).z, 6.0f) << "nothing changes before Update";

    scene.surface.Update();
    Walk(hero, Vector3(0.0f, 0.0f, 40.0f));
    EXPECT_NEAR(PositionOf(hero).z, 34.5f, 0.15f);  // across the bridge to the far floor's edge

    scene.gate.SetActive(true);  // CloseGate behind the hero
    // No step runs between SetActive and this call, so Update has to see the object's new state at
    // once.
    scene.surface.Update();
    Walk(hero, Vector3(0.0f, 0.0f, -40.0f));
    EXPECT_NEAR(PositionOf(hero).z, 7.25f, 0.3f);  // the gate's far face plus the radius
}

// Asks for the same way with the gate open and then shut. A blocked goal still gives a way, which
// stops short of it, while a start off the surface gives an empty one.
TEST(NavigationSurface, AWayTurnsOntoTheBridgeAndEndsAsNearAsItGoesWhenTheGateIsShut) {
    test::Harness harness;
    BridgeLevel scene;
    scene.gate.SetActive(false);
    harness.Step();
    scene.surface.Build();
    const Vector3 extents(1.0f, 2.0f, 1.0f);
    const Vector3 from(4.0f, 0.0f, -3.0f);  // a near corner, off the bridge's line
    const Vector3 to(0.0f, 0.0f, 30.0f);

    std::vector<Vector3> way = scene.surface.FindPath(from, to, extents);
    // The straight line from (4, -3) to (0, 30) is at x = 4 - 4 * 8 / 33, about 3.0, when it
    // reaches the near floor's edge at z = 5. The bridge ends at x = 1.5, so a turn is needed
    // between start and goal.
    ASSERT_GE(way.size(), 3u) << "the straight line leaves the near floor beside the bridge";
    EXPECT_NEAR(way.front().x, from.x, 0.3f);
    EXPECT_NEAR(way.back().z, to.z, 0.3f);
    // Start and goal are skipped, being no turns. The size asserted above guarantees that at least
    // one corner is checked here.
    for (size_t i = 1; i + 1 < way.size(); ++i) {
        EXPECT_LE(std::abs(way[i].x), 1.5f) << "a turn on the bridge's line, corner " << i;
    }

    scene.gate.SetActive(true);
    harness.Step();
    scene.surface.Update();
    way = scene.surface.FindPath(from, to, extents);
    ASSERT_FALSE(way.empty());
    EXPECT_NEAR(way.back().z, 5.75f, 0.4f) << "the gate's near face less the radius: as near as the way goes";

    EXPECT_TRUE(scene.surface.FindPath(Vector3(50.0f, 0.0f, 50.0f), to, extents).empty()) << "from off the surface";
}

struct GateUpdateCase {
    const char* name;
    NavigationUpdateScope scope;
};
// GoogleTest finds PrintTo by argument-dependent lookup, so it must stay in the namespace of its
// type. Without it a failing case would be shown as raw bytes.
void PrintTo(const GateUpdateCase& c, std::ostream* out) { *out << c.name; }

class GateUpdate : public ::testing::TestWithParam<GateUpdateCase> {};

TEST_P(GateUpdate, UpdateAfterOneGateReBakesOnlyTheTilesItTouches) {
    test::Harness harness;
    GameObject& level = GameObject::Create("Level");
    Floor("Floor", Vector3(0.0f), 100.0f, 100.0f, &level.transform());
    GameObject& gate =
        Box("Gate", Vector3(10.0f, 1.5f, 10.0f), Vector3(4.0f, 3.0f, 0.5f), &level.transform(), "Gate", 30.0f);
    NavigationSurface& surface = Surface(level);
    surface.Build();
    // Taken as a copy, because lastBake describes the latest bake and the updates below replace
    // what it returns.
    const NavigationBakeStats built = surface.lastBake();
    EXPECT_TRUE(built.fullBake);
    EXPECT_GE(built.tiles, 100);
    EXPECT_EQ(built.obstacles, 1);

    gate.SetActive(false);
    surface.Update(GetParam().scope);
    EXPECT_FALSE(surface.lastBake().fullBake);
    EXPECT_GE(surface.lastBake().tilesBuilt, 1);
    // Turned by 30 degrees, the gate covers about 3.7 by 2.4 units (2 * (2 * 0.866 + 0.25 * 0.5)
    // along x). A footprint smaller than a tile straddles at most two tiles along each axis, hence
    // four.
    EXPECT_LE(surface.lastBake().tilesBuilt, 4);
    // The count is of obstacles now in the surface, not of those this update handled: it drops to
    // 0 here and returns to 1 below.
    EXPECT_EQ(surface.lastBake().obstacles, 0);
    EXPECT_EQ(surface.lastBake().tiles, built.tiles);

    gate.SetActive(true);
    surface.Update(GetParam().scope);
    EXPECT_FALSE(surface.lastBake().fullBake);
    EXPECT_LE(surface.lastBake().tilesBuilt, 4);
    EXPECT_EQ(surface.lastBake().obstacles, 1);

    surface.Update(GetParam().scope);  // nothing changed since
    EXPECT_EQ(surface.lastBake().tilesBuilt, 0);
}

INSTANTIATE_TEST_SUITE_P(Scopes, GateUpdate,
                         ::testing::Values(GateUpdateCase{"AllChanges", NavigationUpdateScope::AllChanges},
                                           GateUpdateCase{"ObstaclesOnly", NavigationUpdateScope::ObstaclesOnly}),
                         [](const auto& info) { return std::string(info.param.name); });

struct BridgeChangeCase {
    const char* name;
    // The bridge's state during Build. The test flips it before Update, so false means that the
    // bridge appears and true that it goes away.
    bool activeAtBuild;
    bool gateClosed;
    // Each value is an edge or gate face less the agent's radius of 0.5: 35 - 0.5 = 34.5 at the
    // far edge, 5 - 0.5 = 4.5 at the near edge, 6.25 - 0.5 = 5.75 at the gate.
    float stopsAt;  // z the hero reaches walking along the bridge
};
void PrintTo(const BridgeChangeCase& c, std::ostream* out) { *out << c.name; }

class BridgeChange : public ::testing::TestWithParam<BridgeChangeCase> {};

TEST_P(BridgeChange, UpdateReBakesTheTilesOfABridgeThatAppearedOrWentAway) {
    const BridgeChangeCase& c = GetParam();
    test::Harness harness;
    BridgeLevel scene;
    scene.gate.SetActive(c.gateClosed);
    scene.bridge.SetActive(c.activeAtBuild);
    scene.surface.Build();
    // Read before Update, which replaces the statistics. The limit below is set against this
    // count, with some room for tiles that the bridge adds.
    const int tiles = scene.surface.lastBake().tiles;

    scene.bridge.SetActive(!c.activeAtBuild);  // ActiveBridge, or a bridge hidden again
    scene.surface.Update();
    NavigationAgent& hero = Agent("Hero", Vector3(0.0f));
    Walk(hero, Vector3(0.0f, 0.0f, 40.0f));

    EXPECT_FALSE(scene.surface.lastBake().fullBake);
    EXPECT_LT(scene.surface.lastBake().tilesBuilt, tiles + 8);
    EXPECT_NEAR(PositionOf(hero).z, c.stopsAt, 0.3f);
}

INSTANTIATE_TEST_SUITE_P(Bridges, BridgeChange,
                         ::testing::Values(BridgeChangeCase{"Appears", false, false, 34.5f},
                                           BridgeChangeCase{"GoesAway", true, false, 4.5f},  // the near edge
                                           // The gate stood over empty space when baked; it blocks the new bridge.
                                           BridgeChangeCase{"AppearsBehindAClosedGate", false, true, 5.75f}),
                         [](const auto& info) { return std::string(info.param.name); });

// One change made to a plain floor before its surface is baked, and whether the floor can still be
// walked on afterwards.
struct LeftOutCase {
    const char* name;
    std::function<void(GameObject& floor)> change;
    bool walkable;
};
void PrintTo(const LeftOutCase& c, std::ostream* out) { *out << c.name; }

class BakedIn : public ::testing::TestWithParam<LeftOutCase> {};

TEST_P(BakedIn, OnlyEnabledSolidCollidersOnActiveObjectsAreFloors) {
    const LeftOutCase& c = GetParam();
    test::Harness harness;
    GameObject& level = GameObject::Create("Level");
    GameObject& floor = Floor("Floor", Vector3(0.0f), 10.0f, 10.0f, &level.transform());
    c.change(floor);
    NavigationSurface& surface = Surface(level);
    surface.Build();

    // The sample starts half a unit above the floor and searches one unit each way, so a baked
    // floor at y = 0 is within reach and the point must snap down to it.
    std::optional<NavigationPoint> point = surface.SamplePosition(Vector3(1.0f, 0.5f, 1.0f), Vector3(1.0f));
    ASSERT_EQ(point.has_value(), c.walkable);
    if (c.walkable) {
        // The limits are tight on purpose: with a hole at this spot the search could still find a
        // point beside it, and that point would fail here.
        EXPECT_NEAR(point->position.x, 1.0f, 1e-4f);
        EXPECT_NEAR(point->position.y, 0.0f, 1e-4f);
        EXPECT_NEAR(point->position.z, 1.0f, 1e-4f);
    } else {
        EXPECT_TRUE(harness.log.Contains(LogLevel::Warning, "NavigationSurface: Level found nothing walkable"));
    }
}

// The last case disables the agent it adds, so carrying the component is enough to leave a
// collider out, whether or not the agent is enabled.
INSTANTIATE_TEST_SUITE_P(
    Colliders, BakedIn,
    ::testing::Values(
        LeftOutCase{"PlainFloor", [](GameObject&) {}, true},
        // The hero's capsule standing on the floor must not cut a hole where it stands.
        LeftOutCase{"WalkerStandingOnIt",
                    [](GameObject& floor) {
                        // The walker is placed over (1, 1), the very point the test samples, and
                        // under the floor's own parent, so that the surface collects it along with
                        // the floor.
                        Template walker("Walker", [](GameObject& root) {
                            root.AddComponent<CapsuleCollider>();
                            root.AddComponent<NavigationAgent>();
                        });
                        Instantiate(walker, Vector3(1.0f, 1.0f, 1.0f), math::Identity(), floor.transform().parent());
                    },
                    true},
        LeftOutCase{"Trigger", [](GameObject& f) { f.GetComponent<Collider>()->isTrigger = true; }, false},
        LeftOutCase{"DisabledCollider", [](GameObject& f) { f.GetComponent<Collider>()->SetEnabled(false); }, false},
        LeftOutCase{"InactiveObject", [](GameObject& f) { f.SetActive(false); }, false},
        LeftOutCase{"CarriesAnAgent", [](GameObject& f) { f.AddComponent<NavigationAgent>().SetEnabled(false); },
                    false}),
    [](const auto& info) { return std::string(info.param.name); });

struct MirrorCase {
    const char* name;
    Vector3 signs;  // of the floor's scale
};
void PrintTo(const MirrorCase& c, std::ostream* out) { *out << c.name; }

class MirroredFloor : public ::testing::TestWithParam<MirrorCase> {};

// An arena floor (a prism mesh, scaled as the first arena is) mirrored by negative scales: its triangles wind the
// other way round, yet it is the same floor in the same place.
TEST_P(MirroredFloor, BakesAsTheOriginalDoes) {
    test::Harness harness;
    // Both levels stand in the same place in one scene. They do not disturb each other because
    // each surface collects just the children of its own level. The same holds for the thread test
    // below.
    auto bake = [](const Vector3& signs) {
        GameObject& level = GameObject::Create("Level");
        GameObject& floor = GameObject::Create("Floor", &level.transform());
        floor.transform().SetPosition(Vector3(0.0f, -0.5f * 1.75f, 0.0f));  // top face at y = 0
        floor.transform().SetLocalScale(Vector3(1.2f, 1.75f, 1.2f) * signs);
        floor.AddComponent<MeshCollider>().mesh = MakePrism(10.0f, 1.0f, 32);
        NavigationSurface& surface = Surface(level);
        surface.Build();
        return &surface;
    };
    const NavigationSurface& original = *bake(Vector3(1.0f));
    const NavigationSurface& mirrored = *bake(GetParam().signs);

    EXPECT_EQ(mirrored.lastBake().tiles, original.lastBake().tiles);
    for (const Vector3& at : {Vector3(0.0f), Vector3(-10.5f, 0.0f, 3.0f), Vector3(2.0f, 0.0f, 10.5f)}) {
        for (const NavigationSurface* surface : {&original, &mirrored}) {
            std::optional<NavigationPoint> point = surface->SamplePosition(at, Vector3(0.2f, 1.0f, 0.2f));
            ASSERT_TRUE(point.has_value()) << at.x << ", " << at.z;
            EXPECT_NEAR(math::Distance(point->position, at), 0.0f, 1e-4f) << at.x << ", " << at.z;
        }
    }
}

// One negative sign reverses the winding of the triangles, while two cancel out and amount to a
// half turn, so AlongXAndZ covers negative scales with the winding kept.
INSTANTIATE_TEST_SUITE_P(Scales, MirroredFloor,
                         ::testing::Values(MirrorCase{"AlongX", Vector3(-1.0f, 1.0f, 1.0f)},
                                           MirrorCase{"AlongZ", Vector3(1.0f, 1.0f, -1.0f)},
                                           MirrorCase{"UpsideDown", Vector3(1.0f, -1.0f, 1.0f)},
                                           MirrorCase{"AlongXAndZ", Vector3(-1.0f, 1.0f, -1.0f)}),
                         [](const auto& info) { return std::string(info.param.name); });

// A whole bake shares its tiles among threads; the surface must come out the same as baked on one thread, down
// to its polygon references, so that a bake does not depend on how the threads were scheduled.
TEST(NavigationSurface, BakedOnSeveralThreadsItIsTheSameSurfaceAsOnOne) {
    test::Harness harness;
    auto bake = [](int workers) {
        GameObject& level = GameObject::Create("Level");
        Floor("Floor", Vector3(0.0f), 64.0f, 64.0f, &level.transform());
        RingWall("Wall", Vector3(-12.0f, 0.0f, 10.0f), 8.0f, 8.5f, 3.0f, &level.transform());
        Box("Gate", Vector3(15.0f, 1.5f, -5.0f), Vector3(6.0f, 3.0f, 0.5f), &level.transform(), "Gate", 30.0f);
        NavigationSurface& surface = Surface(level);
        // The worker count must be set before Build, which is where it takes effect.
        surface.settings.bakeWorkers = workers;
        surface.Build();
        return &surface;
    };
    const NavigationSurface& one = *bake(1);
    const NavigationSurface& four = *bake(4);

    ASSERT_GT(one.lastBake().tiles, 32);  // enough for every thread to have some
    EXPECT_EQ(four.lastBake().tiles, one.lastBake().tiles);
    const Vector3 reach(0.2f, 1.0f, 0.2f);
    // The grid has 25 by 25 points and stays two units inside the floor's edge at 32. Steps of 2.5
    // are exact in binary, so the loops do reach 30.
    for (float x = -30.0f; x <= 30.0f; x += 2.5f) {
        for (float z = -30.0f; z <= 30.0f; z += 2.5f) {
            const std::optional<NavigationPoint> a = one.SamplePosition(Vector3(x, 0.0f, z), reach);
            const std::optional<NavigationPoint> b = four.SamplePosition(Vector3(x, 0.0f, z), reach);
            // Points at the wall or the gate may have no surface within reach. That is fine as
            // long as both bakes agree, and such points are then skipped.
            ASSERT_EQ(a.has_value(), b.has_value()) << x << ", " << z;
            if (!a) continue;
            EXPECT_EQ(a->polygon, b->polygon) << x << ", " << z;
            // Compared exactly, without a tolerance, since the two bakes must match to the last
            // bit.
            EXPECT_EQ(a->position, b->position) << x << ", " << z;
        }
    }
}

}  // namespace
