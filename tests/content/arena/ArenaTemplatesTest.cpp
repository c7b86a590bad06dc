// The contract between the level's templates and the game: what each variant of the arena template holds, and
// the tags and shapes the game, the navigation and the autopilot look for.
#include "content/arena/ArenaTemplates.h"

#include "engine/core/GameObject.h"
#include "engine/navigation/NavigationSurface.h"
#include "engine/physics/Collider.h"
#include "game/arena/Arena.h"
#include "game/arena/Bridge.h"
#include "game/arena/Crate.h"
#include "game/arena/EndArena.h"
#include "game/arena/Gate.h"
#include "game/arena/PlatformEndAnimation.h"
#include "game/arena/StartArena.h"
#include "game/arena/ZoneDetector.h"
#include "tests/support/Harness.h"

#include <gtest/gtest.h>

namespace {

using engine::GameObject;

// The tests instantiate the level's templates and check the references, tags, trigger flags and
// navigation agents that other code relies on. An arena holds its circle and its hexagon side by
// side in separately named fields; a Variant gathers one shape's fields under common names, so a
// single loop can put both through the same checks. The second test does the same for the start
// zone, the end arena and the crate. References are asserted before they are followed, so a
// missing part is reported as a failure and not met as a crash.
struct Variant {
    const char* name;
    engine::Ref<Gate> entry;
    engine::Ref<GameObject> root, base;
    engine::Ref<ZoneDetector> detector;
    engine::Ref<GameObject> spawnZone;
    engine::Ref<engine::NavigationSurface> surface;
    engine::Ref<engine::Transform> boxes;
    std::vector<engine::Ref<Bridge>> bridges;
    std::vector<engine::Ref<Gate>> gates;
};

TEST(ArenaTemplate, EachVariantIsCompleteWithTwoCandidateExitsOnEachSide) {
    // Comes first because the templates are instantiated into the scene it provides.
    test::Harness harness;
    const Arena& arena = *engine::Instantiate(content::ArenaTemplate()).GetComponent<Arena>();
    const Variant variants[] = {
        {"circle", arena.circleEntry, arena.circleArena, arena.circleBaseArena, arena.circleMobsSpawnDetector,
         arena.circleMobsSpawnZone, arena.circleNavMeshMobs, arena.boxCircleContainer, arena.circleBridges,
         arena.circleGates},
        {"hexagon", arena.hexagonEntry, arena.hexagonArena, arena.hexagonBaseArena, arena.hexagonMobsSpawnDetector,
         arena.hexagonMobsSpawnZone, arena.hexagonNavMeshMobs, arena.boxHexagonContainer, arena.hexagonBridges,
         arena.hexagonGates},
    };
    for (const Variant& v : variants) {
        // Adds the variant's name to a failure, since both shapes run through the same lines.
        SCOPED_TRACE(v.name);
        ASSERT_TRUE(v.entry && v.root && v.base && v.detector && v.spawnZone && v.surface && v.boxes);
        EXPECT_NE(v.base->GetComponent<engine::MeshCollider>(), nullptr);
        // The arena's surface is for the mobs; the end arena below has one for the hero.
        EXPECT_EQ(v.surface->agentType, engine::NavigationAgentType::Mob);
        EXPECT_EQ(v.entry->gameObject().tag, "Gate");
        EXPECT_TRUE(v.detector->mainCollider()->isTrigger);
        EXPECT_NE(v.spawnZone->GetComponent<engine::Renderer>(), nullptr);

        // The two lists run in parallel: the gate at index k belongs to the bridge at index k, and
        // the loop below uses one index for both.
        ASSERT_EQ(v.bridges.size(), v.gates.size());
        int right = 0, left = 0;
        for (size_t k = 0; k < v.bridges.size(); ++k) {
            const Bridge& bridge = *v.bridges[k];
            (bridge.isRightSide ? right : left) += 1;
            EXPECT_EQ(v.gates[k]->gameObject().tag, "Gate");
            ASSERT_TRUE(bridge.mesh && bridge.pivot && bridge.spawnZone && bridge.exitZoneDetector);
            ASSERT_TRUE(bridge.spawnCrate);
            EXPECT_NE(bridge.mesh->gameObject().GetComponent<engine::MeshCollider>(), nullptr);
            EXPECT_TRUE(bridge.exitZoneDetector->mainCollider()->isTrigger);
            EXPECT_TRUE(bridge.spawnZone->IsChildOf(*bridge.pivot));  // the next piece tilts with the bridge
        }
        // At least two on each side, so that there is still a choice of exit once the side is
        // settled. Three right and one left would fail on the left count.
        EXPECT_GE(right, 2);
        EXPECT_GE(left, 2);

        // Counts colliders and not objects: a wall object with two colliders adds two.
        int walls = 0;
        for (const engine::Collider* c : v.base->GetComponentsInChildren<engine::Collider>(true))
            walls += c->gameObject().tag == "Wall" ? 1 : 0;
        EXPECT_GE(walls, 6);
    }
}

TEST(LevelTemplates, TheEndsAndTheCrateCarryWhatTheGameLooksFor) {
    test::Harness harness;
    const StartArena& start = *engine::Instantiate(content::StartZoneTemplate()).GetComponent<StartArena>();
    ASSERT_TRUE(start.zoneDetector && start.spawnNextZone && start.spawnCrate);
    // This flag is what tells the two detectors apart: false at the start zone, true at the end
    // arena.
    EXPECT_FALSE(start.zoneDetector->isEnd);

    const EndArena& end = *engine::Instantiate(content::EndArenaTemplate()).GetComponent<EndArena>();
    ASSERT_TRUE(end.zoneDetector && end.mesh && end.navMeshSurface());
    EXPECT_TRUE(end.zoneDetector->isEnd);
    // The end detector also needs its link to the platform's animation; the flag alone is not
    // enough.
    EXPECT_TRUE(end.zoneDetector->PlatformEndAnimation);
    EXPECT_EQ(end.navMeshSurface()->agentType, engine::NavigationAgentType::Hero);
    // Collects from the whole scene and not only from the end arena's own objects.
    EXPECT_EQ(end.navMeshSurface()->collectObjects, engine::CollectObjects::All);

    const Crate& crate = *engine::Instantiate(content::CrateTemplate()).GetComponent<Crate>();
    ASSERT_TRUE(crate.chestBody && crate.topPartChest && crate._tweenAnimation);
    EXPECT_FALSE(crate.chestBody->gameObject().activeSelf());  // shown by SpawnCrate
    // A trigger reports the hero's touch without blocking the way.
    EXPECT_TRUE(crate.gameObject().GetComponent<engine::Collider>()->isTrigger);
    EXPECT_FALSE(crate.isOpen);
}

}  // namespace
