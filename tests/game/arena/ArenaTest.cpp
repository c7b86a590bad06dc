// One arena from the game's template: the variant kept, the exit on the required side, the scale, the spawn of
// mobs and what clears the arena.
#include "tests/game/arena/ArenaFixture.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/navigation/NavigationSurface.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

using engine::GameObject;
using engine::Vector3;
using gametest::ArenaFixture;

struct OneArena : ArenaFixture {
    std::vector<std::string> events;

    Arena& Make(ArenaType type, bool mustBeRightSide = true, bool hasCrate = false) {
        Arena& arena = *engine::Instantiate(content::ArenaTemplate()).GetComponent<Arena>();
        levelManager->arenaType = type;
        // InitArena takes hasCrate before mustBeRightSide, the reverse of Make's own order. Both
        // are bools, so a swap would compile without complaint. The listeners are added after this
        // call, so an event raised during initialisation would not be recorded.
        arena.InitArena(type, hasCrate, mustBeRightSide);
        arena.OnSpawnMobsArenaEvent.Add([this] { events.push_back("SpawnMobsArena"); });
        arena.OnKillMobEvent.Add([this] { events.push_back("KillMob"); });
        arena.OnKillAllMobsEvent.Add([this] { events.push_back("KillAllMobs"); });
        arena.OnOpenEntryGateEvent.Add([this] { events.push_back("OpenEntryGate"); });
        arena.OnOpenExitGateEvent.Add([this] { events.push_back("OpenExitGate"); });
        harness.Step(1);  // the chosen bridge starts: its detector is set up
        return arena;
    }
};

TEST_F(OneArena, TheExitIsAlwaysOnTheRequiredSideAndOnlyTheChosenBridgeShows) {
    for (ArenaType type : {ArenaType::circle, ArenaType::hexagon}) {
        for (bool right : {true, false}) {
            // The bridge is drawn at random, so one pass could land on the required side by luck.
            // Twelve seeds for two sides and two types give 48 arenas.
            for (uint64_t seed = 1; seed <= 12; ++seed) {
                // Seeding just before Make fixes the draws of this arena, so a failing seed fails
                // again on the next run.
                engine::Random::InitState(seed);
                Arena& arena = Make(type, right);
                ASSERT_TRUE(arena.exitBridge());
                EXPECT_EQ(arena.isRightSide(), right);
                for (size_t k = 0; k < arena.bridges().size(); ++k) {
                    // Bridges and gates share the index k. Only the bridge at the selected index
                    // may be active, while the gates stay up at both chosen and unchosen indices.
                    const bool chosen = int(k) == arena.currentGateSelected();
                    EXPECT_EQ(arena.bridges()[k]->gameObject().activeSelf(), chosen);
                    EXPECT_TRUE(arena.gates()[k]->gameObject().activeSelf());  // every exit gate stands
                }
                EXPECT_EQ(arena.spawnNextZone.get(), arena.exitBridge()->spawnZone.get());
                EXPECT_TRUE(arena.navMeshMobs()->enabled());
                EXPECT_TRUE(arena.navMeshMobs()->isBuilt());
                // Removes the arena before the next seed; otherwise 48 of them would pile up on
                // the same spot.
                engine::Destroy(arena.gameObject());
            }
        }
    }
}

TEST_F(OneArena, TheFirstArenaIsTallerAndLaterOnesDivideOutTheirParentsScale) {
    levelManager->arenaMinMaxScale = {2.0f, 3.0f};
    Arena& first = *engine::Instantiate(content::ArenaTemplate()).GetComponent<Arena>();
    first.index = 0;
    // The argument is the scale of the arena this one hangs under; 1 means there is nothing to
    // divide out. The return value is the drawn scale, which the second arena needs below.
    const float s0 = first.ScaleArena(1.0f);
    EXPECT_GE(s0, 2.0f);
    EXPECT_LE(s0, 3.0f);
    // The drawn scale goes on x and z only. Height is a fixed 1.75 for index 0, whatever was
    // drawn.
    EXPECT_EQ(first.transform().localScale(), Vector3(s0, 1.75f, s0));

    Arena& second = *engine::Instantiate(content::ArenaTemplate()).GetComponent<Arena>();
    second.index = 1;
    const float s1 = second.ScaleArena(s0);
    // The return value is the scale wanted in the world, the local scale is that value over the
    // parent's. With s0 = 2 and s1 = 3 the local scale is 1.5, and 2 * 1.5 gives 3 again.
    EXPECT_NEAR(second.transform().localScale().x, s1 / s0, 1e-6f);
    EXPECT_EQ(second.transform().localScale().y, 1.0f);
}

TEST_F(OneArena, AnArenaWithoutMobsClearsAsSoonAsTheyWouldHaveSpawned) {
    // A range of 0 to 0 makes the spawn produce no mob, so no kill can ever report the arena as
    // cleared. The spawn itself has to do it.
    levelManager->arenaMobsMinMax = {0.0f, 0.0f};
    Arena& arena = Make(ArenaType::circle);
    const ZoneDetector& exit = *arena.exitBridge()->exitZoneDetector;
    EXPECT_FALSE(exit.mainCollider()->enabled());

    arena.OpenEntryGate();
    EXPECT_FALSE(arena.entryGate()->gameObject().activeSelf());
    GameObject& hero = MakeHero(Vector3(0.0f));
    Enter(hero, *arena.mobsSpawnDetector());

    // No KillMob stands between the spawn and KillAllMobs, and the list is compared whole, so an
    // extra or repeated event fails too.
    EXPECT_EQ(events, (std::vector<std::string>{"OpenEntryGate", "SpawnMobsArena", "KillAllMobs"}));
    EXPECT_TRUE(arena.mobs.empty());
    // The entry gate that was opened above stands again once the hero has set off the spawn.
    EXPECT_TRUE(arena.entryGate()->gameObject().activeSelf());
    EXPECT_TRUE(exit.mainCollider()->enabled());
    EXPECT_TRUE(harness.log.Contains(engine::LogLevel::Info, "OnTriggerMobsSpawner of arena Arena"));
}

TEST_F(OneArena, MobsAppearOnTheSpawnDiscAndTheLastOneKilledOpensTheExit) {
    gameManager->mobTemplatesMelee = {engine::Template("Mob", [](GameObject& root) { root.tag = "Mob"; })};
    levelManager->activateMobMelee = true;
    // The flag and the melee templates are set first, so that they are in place when the list is
    // built.
    levelManager->CreateListMobTemplates();

    struct Case {
        engine::Vector2 range;
        size_t mobs;
    };
    // The counts fit rounding up: 2.5 gives 3, 1 stays 1, and a draw between 3 and 4 gives 4,
    // where rounding to the nearest could also give 3.
    for (const Case& k : {Case{{2.5f, 2.5f}, 3}, Case{{1.0f, 1.0f}, 1}, Case{{3.0f, 4.0f}, 4}}) {
        levelManager->arenaMobsMinMax = k.range;
        events.clear();
        Arena& arena = Make(ArenaType::circle);
        // Called directly, without a hero or an opened entry gate, so the recorded events begin
        // with the spawn.
        arena.OnTriggerMobsSpawner();
        ASSERT_EQ(arena.mobs.size(), k.mobs);
        // The disc is found through the parent it shares with the detector. World bounds already
        // include the arena's scale, so they compare directly with the mobs' world positions.
        const engine::Bounds disc = arena.mobsSpawnDetector()
                                        ->transform()
                                        .parent()
                                        ->Find("MobsSpawnZone")
                                        ->gameObject()
                                        .GetComponent<engine::Renderer>()
                                        ->worldBounds();
        for (const engine::Ref<GameObject>& mob : arena.mobs) {
            const Vector3 at = mob->transform().position();
            EXPECT_EQ(mob->transform().parent(), gameManager->mobsContainer.get());
            EXPECT_NEAR(at.y, disc.center.y + 1.0f, 1e-4f);
            // Distance is measured on the ground plane only. Mobs keep to the inner 80% of the
            // disc: with a radius of 5, none is farther than 4 from the centre.
            EXPECT_LE(glm::length(engine::Vector2(at.x - disc.center.x, at.z - disc.center.z)),
                      disc.extents.x * 0.8f + 1e-4f);
        }
        EXPECT_FALSE(arena.exitBridge()->exitZoneDetector->mainCollider()->enabled());

        // The loop below runs over a copy, so a kill that changes arena.mobs cannot upset the
        // iteration. The copied references also show afterwards whether the objects are gone.
        std::vector<engine::Ref<GameObject>> alive = arena.mobs;
        for (const engine::Ref<GameObject>& mob : alive) arena.OnMobKill(*mob);
        harness.Step(1);
        for (const engine::Ref<GameObject>& mob : alive) EXPECT_FALSE(mob);
        std::vector<std::string> expected{"SpawnMobsArena"};
        // For 3 mobs the list becomes SpawnMobsArena, three times KillMob, then KillAllMobs. The
        // clearing event comes once, after the last kill.
        expected.insert(expected.end(), k.mobs, "KillMob");
        expected.push_back("KillAllMobs");
        EXPECT_EQ(events, expected);
        EXPECT_TRUE(arena.exitBridge()->exitZoneDetector->mainCollider()->enabled());
        engine::Destroy(arena.gameObject());
    }
}

TEST_F(OneArena, LeavingOverTheExitOpensItsGateAndShowsTheHiddenCrate) {
    levelManager->arenaMobsMinMax = {0.0f, 0.0f};
    Arena& arena = Make(ArenaType::hexagon, false, /*hasCrate=*/true);
    ASSERT_TRUE(arena.exitBridge()->crate());
    const Crate& crate = *arena.exitBridge()->crate();
    EXPECT_TRUE(crate.isInLevel);
    EXPECT_EQ(crate.transform().parent(), arena.exitBridge()->spawnCrate.get());

    arena.OpenEntryGate();
    GameObject& hero = MakeHero(Vector3(0.0f));
    // With no mobs this clears the arena and switches the exit detector on. Without it the exit's
    // collider would still be off and the walk below would set off nothing.
    Enter(hero, *arena.mobsSpawnDetector());
    EXPECT_FALSE(crate.gameObject().activeSelf());  // still hidden with the arena cleared

    Enter(hero, *arena.exitBridge()->exitZoneDetector);
    EXPECT_FALSE(arena.exitGate()->gameObject().activeSelf());
    EXPECT_TRUE(crate.gameObject().activeSelf());
    EXPECT_TRUE(crate.chestBody->gameObject().activeSelf());
    EXPECT_EQ(events.back(), "OpenExitGate");
    EXPECT_EQ(CameraManager::Instance()->cameraMode(), CameraManager::CameraMode::transfer);
}

}  // namespace
