// Contact reports: when triggers and collisions report, to whom, and in what order.
#include "tests/engine/physics/PhysicsFixture.h"

#include <algorithm>
#include <stdexcept>

namespace physics_test {
namespace {

using Strings = std::vector<std::string>;

// A kinematic probe crosses a trigger that has no body. The zone's log must read as one enter, an
// unbroken run of stays and one exit, and the probe must hear the same sequence.
TEST_F(PhysicsTest, TriggerReportsEnterOnceStayEachStepAndExitWhenLeft) {
    GameObject& zone = Make("Zone", Vector3(0.0f));
    AddBox(zone, Vector3(1.0f), true);
    auto& zoneLog = zone.AddComponent<ContactLog>();
    GameObject& probe = Make("Probe", Vector3(-2.0f, 0.0f, 0.0f));
    AddBox(probe, Vector3(0.5f));
    AddBody(probe, true);
    probe.AddComponent<Mover>().velocity = Vector3(5.0f, 0.0f, 0.0f);  // 0.1 units a step
    auto& probeLog = probe.AddComponent<ContactLog>();

    Step(40);  // from x = -2 to x = 2, through the zone

    const auto& entries = zoneLog.entries;
    // Guards the indexing below, which needs an enter, at least one stay and an exit.
    ASSERT_GE(entries.size(), 3u);
    EXPECT_EQ(entries.front().what, "TriggerEnter Probe");
    EXPECT_EQ(entries.back().what, "TriggerExit Probe");
    for (size_t i = 1; i + 1 < entries.size(); ++i) {
        EXPECT_EQ(entries[i].what, "TriggerStay Probe");
        EXPECT_EQ(entries[i].step, entries[i - 1].step + 1) << "one stay on every step in between";
    }
    EXPECT_EQ(entries.back().step, entries[entries.size() - 2].step + 1);
    // The boxes overlap while |x| < 0.75: about 15 steps of the probe's 0.1-unit moves.
    EXPECT_NEAR(double(entries.back().step - entries.front().step), 15.0, 1.0);

    // Swaps the other object's name in each entry, turning "TriggerEnter Probe" into "TriggerEnter
    // Zone", to get the log expected on the probe's side.
    Strings mirrored;
    for (const std::string& what : zoneLog.what()) mirrored.push_back(what.substr(0, what.find(' ')) + " Zone");
    EXPECT_EQ(probeLog.what(), mirrored);
}

struct PairCase {
    const char* name;
    bool trigger;               // the first collider is a trigger (else both are solid)
    int firstBody, secondBody;  // 0: none, 1: kinematic, 2: dynamic without gravity, 3: the first's body
    // Whether the first object hears exactly one enter from the second.
    bool reports;
};

// Sets up the whole table in one world and steps it once for all the pairs. One body on either
// side is enough for a report, even between two kinematic solids, but two colliders of the same
// body are no pair.
TEST_F(PhysicsTest, PairReportsOnlyWhenAtLeastOneSideHasARigidBody) {
    const PairCase cases[] = {
        {"static trigger, static collider", true, 0, 0, false},
        {"static trigger, kinematic body", true, 0, 1, true},
        {"kinematic trigger, static collider", true, 1, 0, true},
        {"kinematic trigger, kinematic body", true, 1, 1, true},
        {"static trigger, dynamic body", true, 0, 2, true},
        {"static solids", false, 0, 0, false},
        {"kinematic solids", false, 1, 1, true},
        {"kinematic solid, static solid", false, 1, 0, true},
        {"trigger and solid of one body", true, 1, 3, false},
    };
    std::vector<ContactLog*> logs;
    for (size_t i = 0; i < std::size(cases); ++i) {
        const PairCase& c = cases[i];
        const Vector3 where(float(i) * 10.0f, 0.0f, 0.0f);  // far apart: each pair meets only itself
        GameObject& first = Make("First", where);
        AddBox(first, Vector3(1.0f), c.trigger);
        if (c.firstBody) AddBody(first, c.firstBody == 1, false);
        // For case 3 the second object becomes a child of the first and gets no body of its own,
        // so its collider belongs to the first's body.
        GameObject& second =
            c.secondBody == 3 ? GameObject::Create("Second", &first.transform()) : Make("Second", where);
        // Set in world space after parenting, so a child and a free object end up in the same
        // place. The unit boxes then overlap by half a unit.
        second.transform().SetPosition(where + Vector3(0.5f, 0.0f, 0.0f));
        AddBox(second, Vector3(1.0f));
        if (c.secondBody == 1 || c.secondBody == 2) AddBody(second, c.secondBody == 1, false);
        logs.push_back(&first.AddComponent<ContactLog>());
    }

    Step(3);

    for (size_t i = 0; i < std::size(cases); ++i) {
        const char* enter = cases[i].trigger ? "TriggerEnter Second" : "CollisionEnter Second";
        // Three steps have run, so a count of 1 also shows that the enter is not repeated while
        // the pair keeps touching.
        EXPECT_EQ(logs[i]->Count(enter), cases[i].reports ? 1 : 0) << cases[i].name;
    }
}

// Resting exactly on a surface is the borderline between touching and apart. Tiny changes in the
// gap must not break the contact into a series of exits and enters.
TEST_F(PhysicsTest, BodyGlidingExactlyOnAFloorTouchesItOnceUntilItLeaves) {
    auto ground = std::make_shared<Mesh>();
    ground->AddQuad(Vector3(-10, 0, -10), Vector3(-10, 0, 10), Vector3(10, 0, 10), Vector3(10, 0, -10));
    GameObject& floor = Make("Floor", Vector3(0.0f));
    floor.AddComponent<MeshCollider>().mesh = ground;
    GameObject& hero = Make("Hero", Vector3(-5.0f, 0.5f, 0.3f));  // bottom face exactly on the floor
    AddBox(hero, Vector3(1.0f));
    AddBody(hero, true);
    auto& mover = hero.AddComponent<Mover>();
    mover.velocity = Vector3(1.3f, 0.0f, 0.37f);
    auto& log = hero.AddComponent<ContactLog>();

    // At 0.02 seconds a step this is four seconds: the hero glides 5.2 units along x and 1.48
    // along z, and so stays well within the floor.
    Step(200);  // the gap reads +-1e-6 from step to step
    EXPECT_EQ(log.what(), Strings{"CollisionEnter Floor"});

    mover.velocity = Vector3(0.0f, 1.0f, 0.0f);
    // Five steps at one unit a second lift the hero by 0.1, which is enough to end the contact.
    Step(5);
    EXPECT_EQ(log.what(), (Strings{"CollisionEnter Floor", "CollisionExit Floor"}));
}

// Neither the zone nor the floor has a body, so the sleeping crate is the one body in the scene,
// and the pair has to be found although that body does not move.
TEST_F(PhysicsTest, TriggerMovedOntoASleepingBodyFindsItAndKeepsReportingIt) {
    GameObject& floor = Make("Floor", Vector3(0.0f, -0.5f, 0.0f));
    AddBox(floor, Vector3(20.0f, 1.0f, 20.0f));
    GameObject& crate = Make("Crate", Vector3(0.0f, 0.5f, 0.0f));
    AddBox(crate, Vector3(1.0f));
    AddBody(crate, false);
    GameObject& zone = Make("Zone", Vector3(5.0f, 0.5f, 0.0f));
    AddBox(zone, Vector3(2.0f), true);
    auto& zoneLog = zone.AddComponent<ContactLog>();
    Step(150);  // three seconds: the crate has gone to sleep

    zone.transform().SetPosition(Vector3(0.0f, 0.5f, 0.0f));
    Step(10);

    // One entry for each of the ten steps: an enter and nine stays. The moved zone also reaches
    // into the floor, but neither of them has a body, so that overlap adds nothing.
    ASSERT_EQ(zoneLog.entries.size(), 10u);
    EXPECT_EQ(zoneLog.entries.front().what, "TriggerEnter Crate");
    EXPECT_EQ(zoneLog.Count("TriggerStay Crate"), 9);
}

TEST_F(PhysicsTest, ColliderOnAChildReportsAsItselfToItsObjectAndToTheBodysObject) {
    GameObject& hero = Make("Hero", Vector3(0.0f));
    AddBody(hero, true);
    auto& heroLog = hero.AddComponent<ContactLog>();
    // The foot hangs five units below the zone and never touches it. Being the first shape, it
    // would be the one named if the report fell back on the body's first collider instead of the
    // one that touched.
    GameObject& foot = GameObject::Create("Foot", &hero.transform());  // first child shape of the body
    foot.transform().SetLocalPosition(Vector3(0.0f, -5.0f, 0.0f));
    AddBox(foot, Vector3(0.5f));
    GameObject& hand = GameObject::Create("Hand", &hero.transform());
    hand.transform().SetLocalPosition(Vector3(3.0f, 0.0f, 0.0f));
    AddBox(hand, Vector3(0.5f));
    auto& handLog = hand.AddComponent<ContactLog>();
    GameObject& zone = Make("Zone", Vector3(3.0f, 0.0f, 0.0f));
    AddBox(zone, Vector3(1.0f), true);
    auto& zoneLog = zone.AddComponent<ContactLog>();

    Step(1);

    EXPECT_EQ(zoneLog.what(), Strings{"TriggerEnter Hand"});
    EXPECT_EQ(handLog.what(), Strings{"TriggerEnter Zone"});
    // The hero has no collider itself. It hears the report because its Rigidbody owns the hand's
    // collider.
    EXPECT_EQ(heroLog.what(), Strings{"TriggerEnter Zone"});
}

// Disabling the trigger while the hero is inside gives no exit, just silence. Enabling it starts
// the pair afresh, so the next report is an enter and not a stay. Handlers that count enters
// against exits must allow for this.
TEST_F(PhysicsTest, DisabledTriggerGoesQuietAndReportsAnewWhenEnabledAgain) {
    GameObject& zone = Make("Zone", Vector3(0.0f));
    BoxCollider& volume = AddBox(zone, Vector3(2.0f), true);
    auto& zoneLog = zone.AddComponent<ContactLog>();
    GameObject& hero = Make("Hero", Vector3(0.0f));
    AddBox(hero, Vector3(0.5f));
    AddBody(hero, true);

    Step(2);
    volume.SetEnabled(false);  // as a one-shot detector does on its first enter
    Step(5);
    EXPECT_EQ(zoneLog.what(), (Strings{"TriggerEnter Hero", "TriggerStay Hero"}));

    volume.SetEnabled(true);
    Step(1);
    EXPECT_EQ(zoneLog.what(), (Strings{"TriggerEnter Hero", "TriggerStay Hero", "TriggerEnter Hero"}));
}

TEST_F(PhysicsTest, ColliderScaledThenReenabledReportsAtItsNewSize) {
    GameObject& floor = Make("Floor", Vector3(0.0f));
    BoxCollider& base = AddBox(floor, Vector3(1.0f), true);
    auto& floorLog = floor.AddComponent<ContactLog>();
    GameObject& hero = Make("Hero", Vector3(1.5f, 0.0f, 0.0f));  // 0.75 beyond the floor's edge
    AddBox(hero, Vector3(0.5f));
    AddBody(hero, true);

    Step(3);
    EXPECT_TRUE(floorLog.entries.empty());

    // Scaled by 4, the zone reaches x = 2, past the hero's near side at 1.5 - 0.25 = 1.25. Before
    // that it ended at 0.5. The disabling and enabling that follow are part of the case under
    // test.
    floor.transform().SetLocalScale(Vector3(4.0f, 1.0f, 4.0f));
    base.SetEnabled(false);
    base.SetEnabled(true);
    Step(1);
    EXPECT_EQ(floorLog.what(), Strings{"TriggerEnter Hero"});
}

// The end zone takes the hero's Rigidbody away inside its own trigger report.
class RemoveBodyOnEnter : public Component {
public:
    void OnTriggerEnter(Collider& other) override {
        // A collider without a Rigidbody can enter as well, and then there is nothing to destroy.
        if (Rigidbody* body = other.attachedRigidbody()) Destroy(*body);
    }
};

// The ball falls until its centre is 0.75 above the zone's (0.5 for half the zone's height plus
// the radius of 0.25). The zone then removes its body in the middle of reporting, which the world
// has to survive.
TEST_F(PhysicsTest, RigidbodyDestroyedAtRunTimeLeavesItsCollidersAsStaticOnes) {
    GameObject& zone = Make("Zone", Vector3(0.0f));
    AddBox(zone, Vector3(4.0f, 1.0f, 4.0f), true);
    zone.AddComponent<RemoveBodyOnEnter>();
    auto& zoneLog = zone.AddComponent<ContactLog>();
    GameObject& ball = Make("Ball", Vector3(0.0f, 2.0f, 0.0f));
    ball.AddComponent<SphereCollider>().radius = 0.25f;
    AddBody(ball, false);

    Step(60);

    ASSERT_EQ(ball.GetComponent<Rigidbody>(), nullptr);
    ASSERT_NE(ball.GetComponent<SphereCollider>(), nullptr);
    // With its body gone the ball stops where it was, and a static ball in a static zone is no pair.
    EXPECT_GT(ball.transform().position().y, 0.0f);
    // The exit comes although the ball still overlaps the zone: losing the body ends the pair, and
    // the ending is reported like any other.
    EXPECT_EQ(zoneLog.what(), (Strings{"TriggerEnter Ball", "TriggerExit Ball"}));
    // Both colliders stay registered with the world, and just the body is gone.
    EXPECT_EQ(world.colliderCount(), 2u);
    EXPECT_EQ(world.bodyCount(), 0u);
}

// A handler that fails on each enter it gets, to show that one bad component does not stop the
// delivery of a report.
class Thrower : public Component {
public:
    void OnTriggerEnter(Collider&) override { throw std::runtime_error("broken handler"); }
};

TEST_F(PhysicsTest, ThrowingHandlerIsLoggedAndTheOthersStillHearTheReport) {
    GameObject& zone = Make("Zone", Vector3(0.0f));
    AddBox(zone, Vector3(1.0f), true);
    // Added before the log on the same object, so that the failing handler is not simply the last
    // one to be called.
    zone.AddComponent<Thrower>();
    auto& zoneLog = zone.AddComponent<ContactLog>();
    GameObject& hero = Make("Hero", Vector3(0.0f));
    AddBox(hero, Vector3(0.5f));
    AddBody(hero, true);
    auto& heroLog = hero.AddComponent<ContactLog>();

    Step(1);

    EXPECT_EQ(zoneLog.what(), Strings{"TriggerEnter Hero"});
    EXPECT_EQ(heroLog.what(), Strings{"TriggerEnter Zone"});
    // The whole list is compared, so exactly one error is expected. It names the class with its
    // namespace, the method, the object and the exception's text.
    EXPECT_EQ(harness.log.messages(LogLevel::Error),
              Strings{"physics_test.Thrower.OnTriggerEnter on 'Zone' threw: broken handler"});
}

// Uses a plain TEST with its own harness, because the scene has to exist, and even run, before
// there is a world.
TEST(PhysicsWorldStart, WorldCreatedAfterTheSceneTakesInItsEnabledColliders) {
    test::Harness harness(0.02f);
    GameObject& zone = GameObject::Create("Zone");
    zone.AddComponent<BoxCollider>().isTrigger = true;
    auto& zoneLog = zone.AddComponent<ContactLog>();
    GameObject& hero = GameObject::Create("Hero");
    hero.AddComponent<BoxCollider>();
    hero.AddComponent<Rigidbody>().isKinematic = true;
    harness.Step(2);  // no world yet: nothing to report, nothing breaks

    PhysicsWorld world;
    // The colliders were enabled long before this call, so the world has to pick them up now
    // instead of waiting for them to be enabled.
    harness.engine.SetPhysics(&world);
    harness.Step(1);

    EXPECT_EQ(zoneLog.what(), Strings{"TriggerEnter Hero"});
    EXPECT_EQ(world.bodyCount(), 1u);
}

TEST_F(PhysicsTest, LayersToldToIgnoreEachOtherNeverMeetWhileEveryOtherPairStillReports) {
    constexpr int kAttack = 9, kCrowd = 8;
    Physics::IgnoreLayerCollision(kAttack, kCrowd);
    GameObject& zone = Make("Zone", Vector3(0.0f));
    zone.layer = kAttack;
    AddBox(zone, Vector3(1.0f), true);
    auto& log = zone.AddComponent<ContactLog>();
    // The layer is set before the collider and the body are added, so the probe is on its layer
    // from the start.
    auto addProbe = [&](const char* name, int layer) -> GameObject& {
        GameObject& probe = Make(name, Vector3(0.0f));
        probe.layer = layer;
        AddBox(probe, Vector3(0.5f));
        AddBody(probe, true);
        return probe;
    };
    // The reference is kept because the crowd's layer is changed further down. The hero stays on
    // layer 0 as a control that must be heard on every step.
    GameObject& crowd = addProbe("Crowd", kCrowd);
    addProbe("Hero", 0);
    // What the zone heard on the next step alone.
    auto next = [&] {
        log.entries.clear();
        Step(1);
        Strings heard = log.what();
        // Sorted because the order of two reports within one step is not what this test is about.
        std::sort(heard.begin(), heard.end());
        return heard;
    };

    EXPECT_EQ(next(), (Strings{"TriggerEnter Hero"})) << "the ignored pair is not even a pair";
    EXPECT_EQ(next(), (Strings{"TriggerStay Hero"}));
    Physics::IgnoreLayerCollision(kAttack, kCrowd, false);
    EXPECT_EQ(next(), (Strings{"TriggerEnter Crowd", "TriggerStay Hero"})) << "meeting again begins with an enter";
    EXPECT_EQ(next(), (Strings{"TriggerStay Crowd", "TriggerStay Hero"}));
    Physics::IgnoreLayerCollision(kAttack, kCrowd);
    EXPECT_EQ(next(), (Strings{"TriggerExit Crowd", "TriggerStay Hero"})) << "ignored while touching: it exits";
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(kCrowd, kAttack)) << "the table is symmetric";
    // The ignore rule is still in force here. The pair meets again just because the crowd has left
    // the ignored layer.
    crowd.layer = 0;
    EXPECT_EQ(next(), (Strings{"TriggerEnter Crowd", "TriggerStay Hero"})) << "moved to a layer that meets";
    // The two layers are now swapped between zone and crowd, so the rule set as (kAttack, kCrowd)
    // has to match in the reverse order too.
    zone.layer = kCrowd;
    crowd.layer = kAttack;
    EXPECT_EQ(next(), (Strings{"TriggerExit Crowd", "TriggerStay Hero"})) << "either side's layer counts";
}

TEST_F(PhysicsTest, CollidersWithoutABodyWalkingIntoBodiesAtRestAreFoundInTheStepTheyArrive) {
    // The colliders without a body do not look for pairs themselves; the bodies look for them on every step. A
    // crowd walking into a hero standing still, and a crowd walking past one another, must both come out right.
    GameObject& hero = Make("Hero", Vector3(0.0f));
    AddBox(hero, Vector3(1.0f));
    AddBody(hero, true);
    auto& heroLog = hero.AddComponent<ContactLog>();
    GameObject& volume = Make("Volume", Vector3(0.0f, 0.0f, 10.0f));
    AddBox(volume, Vector3(1.0f), true);
    AddBody(volume, true);
    auto& volumeLog = volume.AddComponent<ContactLog>();
    GameObject& walker = Make("Walker", Vector3(-3.0f, 0.0f, 0.0f));
    AddBox(walker, Vector3(1.0f));
    auto& walk = walker.AddComponent<Mover>();
    walk.velocity = Vector3(5.0f, 0.0f, 0.0f);  // 0.1 units a step
    auto& walkerLog = walker.AddComponent<ContactLog>();
    GameObject& passer = Make("Passer", Vector3(3.0f, 0.0f, 0.0f));
    AddBox(passer, Vector3(1.0f));
    passer.AddComponent<Mover>().velocity = Vector3(-5.0f, 0.0f, 0.0f);
    // The walker covers six units, from x = -3 to 3, and the passer goes the other way. Each
    // touches the hero from about step 20 to step 40, and they pass through one another at x = 0
    // around step 30.
    Step(60);  // both cross the hero and each other; the volume stands apart until a walker is dropped on it

    ASSERT_FALSE(heroLog.entries.empty());
    EXPECT_EQ(heroLog.Count("CollisionEnter Walker"), 1);
    EXPECT_EQ(heroLog.Count("CollisionExit Walker"), 1);
    EXPECT_EQ(heroLog.Count("CollisionEnter Passer"), 1);
    // Touching from |x| <= 1 (the boxes are one unit wide): the walker reaches x = -1 after 20 steps.
    EXPECT_NEAR(double(heroLog.entries.front().step), 20.0, 1.0);
    // Walker and passer do overlap on the way, but neither has a body, so they must not hear of
    // each other.
    for (const auto& entry : walkerLog.entries) EXPECT_EQ(entry.what.find("Passer"), std::string::npos);

    // The walker is stopped first, or it would move on from the place it is put.
    walk.velocity = Vector3(0.0f);
    walker.transform().SetPosition(Vector3(0.0f, 0.0f, 10.0f));
    // The index that the next step will have. The enter must carry it, which shows that the pair
    // is found in the very step after the move and not one later.
    const int dropped = StepIndex() + 1;
    Step(2);
    ASSERT_FALSE(volumeLog.entries.empty()) << "a collider put onto a body at rest is found";
    EXPECT_EQ(volumeLog.entries.front().what, "TriggerEnter Walker");
    EXPECT_EQ(volumeLog.entries.front().step, dropped);
}

}  // namespace
}  // namespace physics_test
