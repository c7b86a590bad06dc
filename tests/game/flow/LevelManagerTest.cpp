// The level chain as the game builds it: how many arenas, their names, the side of each exit, the crate arena,
// level floors, and a walk through the whole level from the start zone to the end platform.
#include "tests/game/flow/LevelFixture.h"

#include "engine/core/Time.h"
#include "engine/render/RenderSettings.h"
#include "game/arena/Crate.h"
#include "game/arena/PlatformEndAnimation.h"
#include "game/camera/CameraManager.h"
#include "game/flow/SkyboxManager.h"
#include "game/progress/DataPlayerManager.h"

#include <string>
#include <vector>

namespace {

using engine::Vector3;
using gametest::LevelFixture;

// Builds whole levels through StartRun and checks their chain of pieces, their walkable surface,
// the sky and the mob template list. The fixture subscribes to the four static level events and
// appends a name for each one raised, so a test can compare the exact order of gate and mob
// events. The walking tests drive the level by putting the hero into one detector after another:
// start zone, then spawn band and exit of each arena, then the end platform. Each detector changes
// the gates, so they must be entered in that order. The last test skips the scene and calls the
// level manager directly.
struct Level : LevelFixture {
    std::vector<std::string> events;
    Level() {
        LevelManager::OnSpawnMobsEvent.Add([this] { events.push_back("SpawnMobs"); });
        LevelManager::OnKillAllMobsEvent.Add([this] { events.push_back("KillAllMobs"); });
        LevelManager::OnOpenEntryGateEvent.Add([this] { events.push_back("OpenEntryGate"); });
        LevelManager::OnOpenExitGateEvent.Add([this] { events.push_back("OpenExitGate"); });
    }
};

TEST_F(Level, TheFirstGameEverHasOneArenaThatCarriesTheCrateAndExitsOnTheRight) {
    // Player level 5 is passed on purpose: a normal run has several arenas (level 3 gives five),
    // so a single arena shows that the first game overrides the level.
    LevelManager& level = StartRun(5, /*firstGameDone=*/false);

    ASSERT_EQ(level.arenas().size(), 1u);
    // The run itself writes the key, so the next start counts as a normal game.
    EXPECT_EQ(engine::Prefs::GetInt("firstLevel", 0), 1);
    EXPECT_EQ(level.arenaIndexWithCrate(), 0);
    const Arena& arena = *level.arenas()[0];
    EXPECT_TRUE(arena.hasCrate());
    EXPECT_TRUE(arena.isRightSide());
    ASSERT_TRUE(arena.exitBridge()->crate());
    EXPECT_FALSE(arena.exitBridge()->crate()->gameObject().activeSelf());  // hidden until the arena is left
    EXPECT_EQ(level.startArena()->gameObject().name, "StartZone");
    EXPECT_EQ(arena.gameObject().name, "Arena_0");
    EXPECT_EQ(level.endArena()->gameObject().name, "EndArena");
    EXPECT_TRUE(harness.log.Contains(engine::LogLevel::Info, "True"));
}

TEST_F(Level, ArenasAreNamedInChainOrderAndTheirExitsAlternateRightAndLeft) {
    struct Case {
        int playerLevel;
        size_t arenas;
        ArenaType type;
    };
    // The two levels cover both shapes: level 2 gives four hexagons, level 3 five circles.
    for (const Case& k : {Case{2, 4, ArenaType::hexagon}, Case{3, 5, ArenaType::circle}}) {
        SCOPED_TRACE(k.playerLevel);
        LevelManager& level = StartRun(k.playerLevel);
        ASSERT_EQ(level.arenas().size(), k.arenas);
        // Counted over the whole chain, because the test fixes only that one arena carries the
        // crate, not which one.
        int crates = 0;
        for (size_t i = 0; i < level.arenas().size(); ++i) {
            const Arena& arena = *level.arenas()[i];
            EXPECT_EQ(arena.gameObject().name, "Arena_" + std::to_string(i));
            EXPECT_EQ(arena.index, int(i));
            // Indices 0, 1, 2, 3 exit right, left, right, left.
            EXPECT_EQ(arena.isRightSide(), i % 2 == 0) << "arena " << i;
            const bool hexagon = k.type == ArenaType::hexagon;
            // Every arena holds both shape objects, and exactly one of them is active.
            EXPECT_EQ(arena.hexagonArena->activeSelf(), hexagon);
            EXPECT_EQ(arena.circleArena->activeSelf(), !hexagon);
            crates += arena.hasCrate() ? 1 : 0;
            // Each piece hangs from the exit of the one before.
            const engine::Transform* parent = arena.transform().parent();
            if (i == 0) EXPECT_EQ(parent, level.startArena()->spawnNextZone.get());
            else EXPECT_EQ(parent, level.arenas()[i - 1]->spawnNextZone.get());
        }
        EXPECT_EQ(crates, 1);
        // The end piece continues the same chain from the last arena, so moving or turning one
        // piece carries along all that follow it.
        EXPECT_EQ(level.endArena()->transform().parent(), level.arenas().back()->spawnNextZone.get());
        harness.scene().DestroyNonPersistent();
    }
}

TEST_F(Level, TheFirstArenaIsTallerAndEveryFloorIsLevelWhateverTheBridgesTilt) {
    content::GameSettings settings;
    // Forces a range of tilts either way. With flat bridges the floors would be level anyway and
    // the checks below would prove little.
    settings.arena.arenaBridgeMinMaxRotation = {-10.0f, 10.0f};
    LevelManager& level = StartRun(3, true, settings);
    ASSERT_EQ(level.arenas().size(), 5u);
    for (size_t i = 0; i < level.arenas().size(); ++i) {
        const Arena& arena = *level.arenas()[i];
        EXPECT_FLOAT_EQ(arena.transform().localScale().y, i == 0 ? 1.75f : 1.0f);
        // The y part of a unit up vector is the cosine of the tilt. A floor left at 10 degrees
        // would give about 0.985, far outside the tolerance of 0.0001.
        const Vector3 up = arena.baseArena->transform().up();
        EXPECT_NEAR(up.y, 1.0f, 1e-4f) << "arena " << i;
    }
    EXPECT_NEAR(level.endArena()->transform().up().y, 1.0f, 1e-4f);

    // The hero's surface reaches from the start zone over every arena to the end platform.
    const engine::NavigationSurface& surface = *level.endArena()->navMeshSurface();
    // Fatal, since sampling a surface that wasn't built would say nothing about the floors.
    ASSERT_TRUE(surface.isBuilt());
    const Vector3 reach(0.5f, 1.0f, 0.5f);
    EXPECT_TRUE(surface.SamplePosition(Vector3(0.0f), reach));
    for (const engine::Ref<Arena>& arena : level.arenas())
        EXPECT_TRUE(surface.SamplePosition(arena->baseArena->transform().position(), reach))
            << arena->gameObject().name;
    EXPECT_TRUE(
        surface.SamplePosition(level.endArena()->zoneDetector->PlatformEndAnimation->transform().position(), reach));
}

TEST_F(Level, AWalkWithoutMobsOpensEachArenaInTurnAndEndsOnThePlatform) {
    LevelManager& level = StartRun(2);  // four hexagon arenas; no mob templates, so each arena clears at once
    const size_t count = level.arenas().size();
    ASSERT_EQ(count, 4u);
    EXPECT_TRUE(level.startArena()->zoneDetector->mainCollider()->enabled());
    EXPECT_TRUE(level.startArena()->zoneDetector->arrow()->gameObject().activeSelf());

    Enter(*level.startArena()->zoneDetector);
    // Entering the start detector opens the first arena's entry and raises nothing else.
    EXPECT_EQ(events, (std::vector<std::string>{"OpenEntryGate"}));
    for (size_t i = 0; i < count; ++i) {
        SCOPED_TRACE(i);
        Arena& arena = *level.arenas()[i];
        // The arena is already current before its own detectors are touched: the start detector,
        // or the exit of the arena before, has made it so.
        EXPECT_EQ(level.currentArena.get(), &arena);
        EXPECT_FALSE(arena.entryGate()->gameObject().activeSelf());  // open
        // Emptied before each detector, so the next comparison sees only what that detector
        // raised.
        events.clear();

        Enter(*arena.mobsSpawnDetector());
        EXPECT_TRUE(
            harness.log.Contains(engine::LogLevel::Info, "OnTriggerMobsSpawner of arena Arena_" + std::to_string(i)));
        EXPECT_TRUE(arena.entryGate()->gameObject().activeSelf());  // shut behind the hero
        EXPECT_EQ(CameraManager::Instance()->cameraMode(), CameraManager::CameraMode::arena);
        // No mob: cleared at once, and the exit detector shows the way.
        EXPECT_EQ(events, (std::vector<std::string>{"SpawnMobs", "KillAllMobs"}));
        const ZoneDetector& exit = *arena.exitBridge()->exitZoneDetector;
        EXPECT_TRUE(exit.mainCollider()->enabled());
        // Clearing the arena only enables the exit detector; the gate itself stays shut until the
        // hero enters it.
        EXPECT_TRUE(arena.exitGate()->gameObject().activeSelf());
        events.clear();

        Enter(exit);
        EXPECT_FALSE(arena.exitGate()->gameObject().activeSelf());
        EXPECT_EQ(CameraManager::Instance()->cameraMode(), CameraManager::CameraMode::transfer);
        // The next arena's entry opens before this arena's exit. The last arena has no successor:
        // with four arenas, i = 3 makes 4 < 4 false, and only the exit event is expected.
        if (i + 1 < count) EXPECT_EQ(events, (std::vector<std::string>{"OpenEntryGate", "OpenExitGate"}));
        else EXPECT_EQ(events, (std::vector<std::string>{"OpenExitGate"}));
        if (arena.hasCrate()) {
            EXPECT_TRUE(arena.exitBridge()->crate()->gameObject().activeSelf());
        }
        // Candidate gates that were not chosen stay closed, in their default look, all level long.
        for (size_t k = 0; k < arena.gates().size(); ++k) {
            // The selected gate is skipped because it was opened above by the exit detector.
            if (int(k) == arena.currentGateSelected()) continue;
            EXPECT_TRUE(arena.gates()[k]->gameObject().activeSelf());
        }
    }

    ZoneDetector& end = *level.endArena()->zoneDetector;
    EXPECT_TRUE(end.mainCollider()->enabled());
    // Taken before the hero enters, because the detector's object is destroyed by that. The
    // reference to the detector must not be used afterwards; the handle can still be tested.
    engine::Ref<engine::GameObject> endObject = end.gameObject();
    Enter(end);
    EXPECT_FALSE(endObject);  // gone with its arrow
    engine::GameObject& hero = Hero();
    // The hero object itself lives on, but without a body or an agent, so neither physics nor
    // navigation moves it any more.
    EXPECT_EQ(hero.GetComponent<engine::Rigidbody>(), nullptr);
    EXPECT_EQ(hero.GetComponent<engine::NavigationAgent>(), nullptr);
    EXPECT_EQ(DataPlayerManager::Instance()->GetPlayerXP(), 100);
    EXPECT_FALSE(CameraManager::Instance()->canMoveCamera);
    // Fatal, because calling back() on an empty list is undefined.
    ASSERT_FALSE(haptics.played.empty());
    EXPECT_EQ(haptics.played.back(), engine::HapticKind::Success);
}

// The hero's surface after each gate change lets the hero walk straight from where it stands to the next place
// that matters: the start detector, the arena's spawn band, its exit detector, the next arena, the platform.
TEST_F(Level, EachLegOfTheLevelIsOneStraightWalkOnTheHerosSurface) {
    // One hexagon level and one circle level.
    for (int playerLevel : {2, 3}) {
        SCOPED_TRACE(playerLevel);
        LevelManager& level = StartRun(playerLevel);
        // Fetched once and used for the entire walk, so gate changes have to show up in this same
        // surface object.
        const engine::NavigationSurface& surface = *level.endArena()->navMeshSurface();
        Vector3 at(0.0f);
        // Checks one leg and then triggers its detector, so the gates have changed before the next
        // leg is measured. A fatal check in here leaves only the lambda; the test goes on with the
        // next leg.
        auto walkTo = [&](const ZoneDetector& detector, const char* what) {
            // Detector positions lie above the floor, so the goal is lowered by one unit.
            const Vector3 goal = detector.transform().position() - Vector3(0.0f, 1.0f, 0.0f);
            auto from = surface.SamplePosition(at, Vector3(0.5f, 1.5f, 0.5f));
            ASSERT_TRUE(from) << what;
            const engine::NavigationPoint end = surface.MoveAlong(*from, goal);
            // Only the horizontal distance counts, so a height difference between goal and surface
            // doesn't fail the leg.
            EXPECT_LT(glm::length(engine::Vector2(end.position.x - goal.x, end.position.z - goal.z)), 0.6f) << what;
            // The next leg starts from the goal, not from where the move ended, so small
            // shortfalls don't add up along the level.
            at = goal;
            Enter(detector);
        };
        // While the first arena's entry is shut, its spawn band is out of reach.
        {
            // Must run before the first walkTo, since entering the start detector opens this gate.
            const Vector3 band = level.arenas()[0]->mobsSpawnDetector()->transform().position();
            const engine::NavigationPoint stopped =
                surface.MoveAlong(*surface.SamplePosition(at, Vector3(0.5f, 1.5f, 0.5f)), band);
            // The move has to stop more than one unit short, well beyond the 0.6 that counts as
            // arrival.
            EXPECT_GT(glm::length(engine::Vector2(stopped.position.x - band.x, stopped.position.z - band.z)), 1.0f);
        }
        walkTo(*level.startArena()->zoneDetector, "start detector");
        for (const engine::Ref<Arena>& arena : level.arenas()) {
            SCOPED_TRACE(arena->gameObject().name);
            walkTo(*arena->mobsSpawnDetector(), "spawn band");
            walkTo(*arena->exitBridge()->exitZoneDetector, "exit detector");
        }
        walkTo(*level.endArena()->zoneDetector, "end platform");
        harness.scene().DestroyNonPersistent();
    }
}

TEST_F(Level, TheSkyFollowsThePlayerLevelAndGoesRoundTheList) {
    struct Case {
        int playerLevel;
        size_t sky;
    };
    // One sky per outfit theme.
    for (const Case& k : {Case{1, 0}, Case{3, 2}, Case{10, 9}, Case{11, 0}, Case{12, 1}}) {
        LevelManager& level = StartRun(k.playerLevel);
        const auto& skies = level.SkyboxManager->ListSkybox;
        // The expected indices depend on ten skies: the index is (level - 1) modulo 10, so level
        // 10 gives 9 and level 11 wraps to 0. The fatal check also keeps the lookup below within
        // the list.
        ASSERT_EQ(skies.size(), 10u);
        EXPECT_EQ(engine::RenderSettings::skybox, skies[k.sky]) << "level " << k.playerLevel;
        harness.scene().DestroyNonPersistent();
    }
}

TEST_F(Level, MobTemplatesAreAdmittedUpToTheMobLevelAndHandedOutInStrictRotation) {
    // Levels 1, 2 and 4 of melee templates, and one ranged template of level 1.
    const engine::Template melee1("Melee1", [](engine::GameObject&) {});
    const engine::Template melee2("Melee2", [](engine::GameObject&) {});
    const engine::Template melee4("Melee4", [](engine::GameObject&) {});
    const engine::Template range1("Range1", [](engine::GameObject&) {});
    // Takes the last character of the name as the template's level, so "Melee4" gives 4. This
    // works for single digits only.
    LevelManager::mobLevelOfTemplate = [](const engine::Template& t) { return t.name().back() - '0'; };

    // Only the two managers are created and no frame is stepped, so the list changes through the
    // direct calls below alone.
    engine::GameObject& root = harness.scene().CreateObject("Managers");
    GameManager& gameManager = root.AddComponent<GameManager>();
    gameManager.isDebugMode = true;
    gameManager.mobTemplatesMelee = {melee1, melee2, melee4};
    gameManager.mobTemplatesRange = {range1};
    LevelManager& level = root.AddComponent<LevelManager>();
    // With mob level 3, templates of levels 1 and 2 pass and the one of level 4 is left out.
    level.levelMob = 3;

    struct Case {
        bool melee, range;
        std::vector<std::string> admitted;
    };
    for (const Case& k : {Case{true, false, {"Melee1", "Melee2"}}, Case{true, true, {"Melee1", "Melee2", "Range1"}},
                          Case{false, true, {"Range1"}}, Case{false, false, {}}}) {
        level.activateMobMelee = k.melee;
        level.activateMobRange = k.range;
        // Each call has to rebuild the list from nothing: the range-only case expects Range1
        // alone, although the case before it had admitted the melee templates as well.
        level.CreateListMobTemplates();
        std::vector<std::string> admitted;
        for (const engine::Template& t : level.mobTemplates()) admitted.push_back(t.name());
        EXPECT_EQ(admitted, k.admitted);
    }

    level.activateMobMelee = true;
    level.activateMobRange = false;
    level.CreateListMobTemplates();
    // The rotation counter is reset so that the first template handed out is the first in the
    // list. Five draws from two templates then give positions 0, 1, 0, 1, 0.
    level.cptMob = 0;
    std::vector<std::string> handedOut;
    for (int i = 0; i < 5; ++i) handedOut.push_back(level.GetNextMobTemplate().name());
    EXPECT_EQ(handedOut, (std::vector<std::string>{"Melee1", "Melee2", "Melee1", "Melee2", "Melee1"}));
}

}  // namespace
