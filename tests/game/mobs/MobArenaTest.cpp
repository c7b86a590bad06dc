// The game's mobs in one of the game's arenas: a crowd chasing the hero round a wall stays on the arena's mob
// surface, off the wall, and never piles onto one point; the last kill clears the arena inside the killing blow.
#include "content/combat/CarrierTemplates.h"
#include "content/mobs/MobTemplates.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavigationSurface.h"
#include "game/mobs/MobData.h"
#include "game/mobs/MobManager.h"
#include "game/mobs/MobMovement.h"
#include "game/mobs/MobSeparation.h"
#include "tests/game/arena/ArenaFixture.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

using engine::GameObject;
using engine::Vector3;

constexpr float kScale = 6.0f;  // floor radius 3 x 6 = 18

// SetUp builds a round arena with a wall across its middle and the hero on the far side, and bakes
// the mob surface again with the wall in place. A test then fills the arena, either with its own
// grid of melee mobs (Spawn) or through the arena's spawner (SpawnByTheArena), and steps the
// harness while the mobs act. Positions are given relative to centre, at the height of the floor's
// top, so the tests do not depend on where the arena stands.
struct MobArena : gametest::ArenaFixture {
    engine::AnimationSystem animation;
    Arena* arena = nullptr;
    GameObject* hero = nullptr;
    GameObject* wall = nullptr;
    Vector3 centre{0.0f};
    float floorRadius = 0.0f;
    // Only Spawn fills this list; mobs spawned by the arena are in arena->mobs. A reference turns
    // false once its mob is destroyed, which the tests use to tell the living from the gone.
    std::vector<engine::Ref<GameObject>> mobs;

    void SetUp() override {
        harness.engine.SetAnimation(&animation);  // the mobs' attack triggers are taken, so they walk again
        const content::CombatSettings combat;
        gameManager->meleeFixTemplate = content::MeleeFixTemplate(combat);
        gameManager->zonesAttackContainer = GameObject::Create("ZonesAttackContainer").transform();

        levelManager->arenaType = ArenaType::circle;
        arena = engine::Instantiate(content::ArenaTemplate()).GetComponent<Arena>();
        // Only x and z are scaled, so the floor grows to a radius of 18 while heights stay as they
        // are.
        arena->transform().SetLocalScale(Vector3(kScale, 1.0f, kScale));
        arena->InitArena(ArenaType::circle, false, true);
        engine::Transform& base = arena->GetBaseArena();
        centre = Vector3(base.position().x, arena->transform().position().y, base.position().z);  // floor top
        floorRadius = 3.0f * kScale;

        // A wall across the middle of the floor, between the crowd and the hero; the mob surface is baked anew
        // around it.
        wall = &GameObject::Create("Wall", &base);
        wall->tag = "Wall";
        wall->transform().SetPosition(centre + Vector3(0.0f, 1.0f, 0.0f));
        // The wall hangs under the scaled arena; dividing by kScale cancels the inherited factor,
        // so the collider's 14 by 1 are units on the floor.
        wall->transform().SetLocalScale(Vector3(1.0f / kScale, 1.0f, 1.0f / kScale));
        wall->AddComponent<engine::BoxCollider>().size = Vector3(14.0f, 2.0f, 1.0f);
        arena->navMeshMobs()->Build();
        harness.Step();

        hero = &MakeHero(centre + Vector3(0.0f, 0.0f, 8.0f));
        gameManager->player = *hero;
    }

    /// `count` level-1 melee mobs of the game on a grid south of the wall, their agents on.
    void Spawn(int count) {
        // The grid has 20 columns one unit apart, from x = -9.5 to 9.5, and rows going back from z
        // = -3. Mob 25 is in column 5 of row 1, at (-4.5, -4). With 200 mobs the last row is at z
        // = -12, and its corners lie about 15.3 from the centre, inside the radius of 18.
        const content::MobsSettings settings;
        const engine::Template melee = content::MobTemplates(settings).front().mob;
        const int columns = 20;
        for (int i = 0; i < count; ++i) {
            const Vector3 at = centre + Vector3(-9.5f + float(i % columns), 0.0f, -3.0f - float(i / columns));
            mobs.emplace_back(engine::Instantiate(melee, at, engine::math::Identity()));
        }
        harness.Step();
        // The agents are switched on after the mobs have had a frame, and all in one go, so no mob
        // sets off before the others.
        for (const engine::Ref<GameObject>& mob : mobs) mob->GetComponent<MobManager>()->ActivateNavMeshAgent();
    }

    /// The arena spawns `count` level-1 mobs, the kinds in turn (melee, range, zone), as when the hero enters it.
    void SpawnByTheArena(int count) {
        // The lists are emptied first, so the arena can draw only from the three kinds sorted in
        // below.
        gameManager->mobTemplatesMelee.clear();
        gameManager->mobTemplatesRange.clear();
        gameManager->mobTemplatesZone.clear();
        const std::vector<content::MobTemplate> templates = content::MobTemplates(content::MobsSettings());
        for (const content::MobTemplate& t : templates) {
            auto& list = t.kind == content::MobKind::melee   ? gameManager->mobTemplatesMelee
                         : t.kind == content::MobKind::range ? gameManager->mobTemplatesRange
                                                             : gameManager->mobTemplatesZone;
            list.push_back(t.mob);
        }
        levelManager->activateMobZone = true;
        levelManager->levelMob = 1;
        // The hook belongs to the class and can be called after this function has returned, so it
        // holds its own copy of the templates. A template it does not know gets level 0.
        LevelManager::mobLevelOfTemplate = [templates](const engine::Template& mob) {
            for (const content::MobTemplate& t : templates)
                if (t.mob == mob) return t.level;
            return 0;
        };
        // Has to follow the template lists, the level and the hook, since the list of mobs to
        // spawn is built from what is set at this point.
        levelManager->CreateListMobTemplates();
        // The one-argument vector puts the count into both the minimum and the maximum, so the
        // number of mobs is fixed and not drawn from a range.
        levelManager->arenaMobsMinMax = engine::Vector2(float(count));
        arena->OnTriggerMobsSpawner();
        harness.Step(10);  // the agents are on after 0.1 s
    }

    /// Runs `seconds` with the hero walking round the wall at radius 8, a quarter turn per 5 s.
    void Chase(float seconds) {
        // Twenty seconds give 1000 frames and, at 18 degrees a second, one full circle.
        const int frames = static_cast<int>(seconds / 0.02f);
        for (int f = 0; f < frames; ++f) {
            // The angle follows the engine's clock and not the loop, so a second call would go on
            // from where the clock stands. At time 0 it is 90 degrees, straight north at radius 8,
            // where SetUp puts the hero.
            const float angle = 90.0f + 18.0f * engine::Time::time;  // degrees from +x
            const float a = angle * engine::math::kDegToRad;
            // The wall reaches 7 units to either side, so a circle of radius 8 passes just outside
            // its ends and draws the crowd round them.
            hero->transform().SetPosition(centre + Vector3(8.0f * std::cos(a), 0.0f, 8.0f * std::sin(a)));
            harness.Step();
        }
    }

    // Compares each pair once, 19900 pairs for 200 mobs, and ignores height, since only the
    // distance on the floor counts. With fewer than two mobs it returns infinity. It reads each
    // reference without a check, so no mob in the list may have been destroyed.
    float MinimumSpread() const {
        float closest = INFINITY;
        for (size_t i = 0; i < mobs.size(); ++i)
            for (size_t j = i + 1; j < mobs.size(); ++j) {
                const Vector3 d = mobs[i]->transform().position() - mobs[j]->transform().position();
                closest = std::min(closest, std::sqrt(d.x * d.x + d.z * d.z));
            }
        return closest;
    }
};

TEST_F(MobArena, TwoHundredChasersStayOnTheirArenaSurfaceOffTheWallAndApartFromOneAnother) {
    Spawn(200);
    // Each mob must have registered for separation; otherwise the spread measured at the end would
    // say little about it.
    ASSERT_EQ(MobSeparation::size(), 200u);
    const float start = MinimumSpread();
    Chase(20.0f);

    const engine::NavigationSurface* surface = arena->navMeshMobs().get();
    const float agentRadius = content::MobsSettings().agentRadius;
    float nearestToHero = INFINITY;
    for (const engine::Ref<GameObject>& mob : mobs) {
        ASSERT_TRUE(mob);
        const auto& agent = *mob->GetComponent<engine::NavigationAgent>();
        ASSERT_TRUE(agent.isOnSurface()) << mob->name;
        EXPECT_EQ(agent.surface(), surface);
        const Vector3 at = mob->transform().position();
        EXPECT_LT(glm::length(Vector3(at.x - centre.x, 0.0f, at.z - centre.z)), floorRadius) << "on the floor";
        // In the wall's own space the box is centred on zero, so the test for being inside needs
        // only its half sizes, 14 / 2 = 7 and 1 / 2 = 0.5.
        const Vector3 local = wall->transform().InverseTransformPoint(at);
        EXPECT_FALSE(std::abs(local.x) < 7.0f && std::abs(local.z) < 0.5f)
            << "inside the wall at " << at.x << ", " << at.z;
        // One mob close to the hero is enough; the rest of the crowd may still be queuing behind
        // it.
        nearestToHero = std::min(nearestToHero, glm::length(at - hero->transform().position()));
    }
    // Agents are 2 x 0.5 wide: a crowd pressed together keeps its members at least half a width apart.
    EXPECT_GE(MinimumSpread(), agentRadius) << "spread at the start: " << start;
    EXPECT_LT(nearestToHero, 3.0f) << "the chase reached the hero";
}

}  // namespace

namespace {

TEST_F(MobArena, TheLastKillClearsTheArenaInsideTheBlowBeforeTheMobIsDeactivated) {
    SpawnByTheArena(3);
    ASSERT_EQ(arena->mobs.size(), 3u);
    EXPECT_EQ(arena->mobs[0]->name + " " + arena->mobs[1]->name + " " + arena->mobs[2]->name,
              "MobMelee1 MobRange1 MobZone1")
        << "the admitted kinds in turn";
    std::vector<std::string> order;
    arena->OnKillMobEvent.Add([&] { order.push_back("kill"); });
    // A copy, so the loop and the later checks keep their three mobs whatever the arena does to
    // its own list as they die.
    std::vector<engine::Ref<GameObject>> spawned = arena->mobs;
    arena->OnKillAllMobsEvent.Add([&] {
        // The mobs are killed in list order, so the last one in the copy is the one whose death
        // clears the arena. Its state is read inside the event, before RemoveLife has returned.
        order.push_back(spawned.back()->activeSelf() ? "all killed, last mob active" : "all killed, last mob inactive");
    });
    for (const engine::Ref<GameObject>& mob : spawned) {
        EXPECT_TRUE(mob->GetComponent<engine::NavigationAgent>()->isOnSurface()) << mob->name;
        mob->GetComponent<MobData>()->RemoveLife(1e6f);
    }
    // No frame has run since the first blow, so the kills, the clearing and the opening of the
    // exit all happen inside the RemoveLife calls.
    EXPECT_EQ(order, (std::vector<std::string>{"kill", "kill", "kill", "all killed, last mob active"}));
    EXPECT_FALSE(spawned.back()->activeSelf());
    EXPECT_TRUE(arena->exitBridge()->exitZoneDetector->mainCollider()->enabled());
    harness.Step();
    for (const engine::Ref<GameObject>& mob : spawned) EXPECT_FALSE(mob) << "destroyed at the end of the frame";
}

}  // namespace

namespace {

TEST_F(MobArena, AWandererPicksANewPointOfItsFloorEveryTwoSecondsReachedOrNot) {
    levelManager->currentArena = *arena;
    const content::MobsSettings settings;
    const engine::Template zone = content::MobTemplates(settings).back().mob;  // a zone mob: it wanders
    GameObject& mob = engine::Instantiate(zone, centre + Vector3(0.0f, 0.0f, -6.0f), engine::math::Identity());
    auto& wander = *mob.GetComponent<MobMoveToRandom>();
    // Set before the mob's first frame, so the first interval already lasts two seconds.
    wander.frequencyRefresh = 2;
    harness.Step();
    mob.GetComponent<MobManager>()->ActivateNavMeshAgent();
    std::vector<Vector3> picked{wander.destination};
    // One look per second for seven seconds finds the changes at 2, 4 and 6 s. The last look falls
    // midway between 6 and 8 s, so a refresh that comes a frame early or late does not alter the
    // count.
    for (int second = 1; second <= 7; ++second) {
        harness.Step(50);
        if (wander.destination != picked.back()) picked.push_back(wander.destination);
    }
    EXPECT_EQ(picked.size(), 4u) << "one at the start, then at 2, 4 and 6 s";
    for (const Vector3& p : picked) {
        EXPECT_NE(p, Vector3(0.0f));
        EXPECT_LT(glm::length(Vector3(p.x - centre.x, 0.0f, p.z - centre.z)), floorRadius) << "on the floor";
    }
}

}  // namespace

namespace {

struct ArrivalCase {
    const char* name;
    bool heroNear;
    size_t picks;  // new points chosen once the set one is reached
};

TEST_F(MobArena, AFleeingMobPicksAgainOnArrivalOnlyWhileTheHeroIsStillNear) {
    levelManager->currentArena = *arena;
    const ArrivalCase cases[] = {
        {"the hero still 9 away", true, 1},
        {"the hero gone", false, 0},
    };
    for (const ArrivalCase& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Template fleer("Fleer", [](GameObject& root) {
            root.tag = "Mob";
            root.AddComponent<MobData>().level = 1;
            auto& agent = root.AddComponent<engine::NavigationAgent>();
            agent.agentType = engine::NavigationAgentType::Mob;
            agent.speed = 4.0f;
            // The agent starts switched off, so the mob can be placed and started before it moves.
            agent.SetEnabled(false);
            root.AddComponent<MobMoveAwayFromPlayer>();  // distanceFromPlayer 10
        });
        // Far beyond the flight distance of 10, the hero gives the mob no reason to pick a point
        // of its own before the test sets one.
        hero->transform().SetPosition(centre + Vector3(200.0f, 0.0f, 0.0f));
        GameObject& mob = engine::Instantiate(fleer, centre + Vector3(0.0f, 0.0f, -3.0f), engine::math::Identity());
        harness.Step();
        auto& flee = *mob.GetComponent<MobMoveAwayFromPlayer>();
        mob.GetComponent<engine::NavigationAgent>()->SetEnabled(true);
        // The point is 5 units from the start (4 across, 3 back), about 1.25 s at speed 4, so the
        // limit of 500 frames leaves ample time to arrive.
        const Vector3 point = centre + Vector3(4.0f, 0.0f, -6.0f);
        flee.SetNewDestination(point);
        // Cleared once the point is set, so only picks made from here on are counted.
        harness.log.Clear();
        auto follow = [&] {
            // The hero is placed again before each step, 9 units from wherever the mob is now, so
            // he stays within 10 for the whole way. The mob must still keep its point until it
            // arrives.
            if (c.heroNear) hero->transform().SetPosition(mob.transform().position() + Vector3(9.0f, 0.0f, 0.0f));
        };
        // With the hero near, the loop ends when a new point replaces the set one. With the hero
        // gone that never happens, so all 500 frames run and the mob has long been standing still.
        for (int f = 0; f < 500 && flee.destination == point; ++f) {
            follow();
            harness.Step();
        }
        // Half a second more would reveal a mob that picks again each frame instead of once per
        // arrival.
        for (int f = 0; f < 25; ++f) {
            follow();
            harness.Step();
        }
        // Picks are counted by their log line, so a new point is counted even if it happened to
        // equal the old one.
        size_t picks = 0;
        for (const std::string& m : harness.log.messages(engine::LogLevel::Info))
            picks += m == "Player is too close to mob";
        EXPECT_EQ(picks, c.picks);
        if (!c.heroNear) {
            EXPECT_TRUE(flee.reachedDestination());
            EXPECT_NEAR(glm::length(mob.transform().position() - point), 0.0f, 0.1f) << "it waits where it arrived";
        }
        // The mob is removed, and a frame is run to complete that, so the next case starts with
        // its own fleer alone.
        engine::Destroy(mob);
        harness.Step();
    }
}

}  // namespace
