/*
 * Checks how mobs choose a destination, when they take a step towards it and which way they face.
 * The fixture puts a hero in the scene, and MakeWalker builds a mob with the movement kind under
 * test. Some tests move the hero and let frames pass; the one on single steps sets the walker's
 * state by hand and calls MoveMob directly.
 */
#include "tests/game/mobs/MobScene.h"

namespace {

using engine::GameObject;
using engine::Vector3;

class MobWalk : public mobtest::MobFixture {
protected:
    void SetUp() override {
        MakeManagers();
        hero = &MakeBody(Vector3(0.0f, 0.0f, 5.0f));
    }

    // `set` runs right after the movement is added and before the first step, so its values
    // already hold when the mob starts. The reference returned is good until the mob is destroyed.
    template <class Movement>
    Movement& MakeWalker(const Vector3& position, const std::function<void(Movement&)>& set = {}) {
        GameObject& mob = MakeMob(position, 1, [&](GameObject& root) {
            auto& movement = root.AddComponent<Movement>();
            // Calling an empty std::function would throw, and `set` is empty by default.
            if (set) set(movement);
        });
        return *mob.GetComponent<Movement>();
    }

    GameObject* hero = nullptr;
};

// With frames of 0.02 s, 50 frames are 1 s, half of a refresh of 2, and 101 frames are 2.02 s,
// just past it.
struct ChaseCase {
    const char* name;
    int frequencyRefresh;
    int framesAfterMove;
    bool follows;
};

TEST_F(MobWalk, AChaserLooksAtWhereTheHeroIsAtEachRefresh) {
    const ChaseCase cases[] = {
        {"refresh 0, the next frame", 0, 1, true},
        {"refresh 2, one second later", 2, 50, false},
        {"refresh 2, two seconds later", 2, 101, true},
    };
    for (const ChaseCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The case before left the hero at x = 3, which would spoil the check of the first look.
        hero->transform().SetPosition(Vector3(0.0f, 0.0f, 5.0f));
        auto& chaser = MakeWalker<MobMoveToPlayer>(
            Vector3(0.0f), [&](MobMoveToPlayer& m) { m.frequencyRefresh = c.frequencyRefresh; });
        harness.Step();
        EXPECT_EQ(chaser.destination, Vector3(0.0f, 0.0f, 5.0f)) << "the first look comes at start";
        hero->transform().SetPosition(Vector3(3.0f, 0.0f, 5.0f));
        harness.Step(c.framesAfterMove);
        EXPECT_EQ(chaser.destination == Vector3(3.0f, 0.0f, 5.0f), c.follows);
        chaser.StopMoveFrequence();
        engine::Destroy(chaser.gameObject());
        harness.Step();
    }
}

struct StepCase {
    const char* name;
    Vector3 destination;
    bool canMove;
    bool movingBefore;
    bool moving;
    bool reached;
};

TEST_F(MobWalk, AStepIsTakenOnlyTowardsADestinationNotYetReached) {
    // The walker stands at x = 10, so 10.05 is 0.05 away and 11 is 1 away. The origin is 10 away,
    // so the first row stands still because of the value itself, not because it is near.
    const StepCase cases[] = {
        {"(0, 0, 0) is no destination", Vector3(0.0f), true, false, false, false},
        {"0.05 from the destination is there", Vector3(10.05f, 0.0f, 0.0f), true, false, false, true},
        {"1 from the destination walks", Vector3(11.0f, 0.0f, 0.0f), true, false, true, false},
        {"an attack pending holds the walk, running", Vector3(11.0f, 0.0f, 0.0f), false, true, true, false},
        {"an attack pending holds the walk, standing", Vector3(11.0f, 0.0f, 0.0f), false, false, false, false},
    };
    for (const StepCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto& walker = MakeWalker<MobMoveToRandom>(Vector3(10.0f, 0.0f, 0.0f));
        harness.Step();
        // Stopped first, so that the destination set by hand is the one MoveMob works with.
        walker.StopMoveFrequence();
        walker.SetNewDestination(c.destination);
        walker.canMove = c.canMove;
        // Preset because a held walk must leave this flag as it was: true stays true and false
        // stays false.
        walker.isMoving = c.movingBefore;
        walker.MoveMob();
        EXPECT_EQ(walker.isMoving, c.moving);
        EXPECT_EQ(walker.reachedDestination(), c.reached);
        engine::Destroy(walker.gameObject());
        harness.Step();
    }
}

TEST_F(MobWalk, EveryMobTurnsToFaceTheHero) {
    auto& walker = MakeWalker<MobMoveAwayFromPlayer>(Vector3(0.0f));
    // Straight along +x from a mob at the origin. A turn of 0 looks along +z, so facing the hero
    // is a turn of 90.
    hero->transform().SetPosition(Vector3(5.0f, 0.0f, 0.0f));
    harness.Step();
    EXPECT_NEAR(walker.transform().eulerAngles().y, 90.0f, 0.01f);
}

struct FleeCase {
    const char* name;
    float heroDistance;
    bool flees;
};

// The two distances bracket the limit: it lies somewhere from 9 to 12, and its exact value is not
// pinned here.
TEST_F(MobWalk, AFleeingMobPicksANewPointOnlyWithTheHeroNear) {
    const FleeCase cases[] = {
        {"hero 12 away", 12.0f, false},
        {"hero 9 away", 9.0f, true},
    };
    for (const FleeCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The log is searched as a whole, so a message from an earlier case would otherwise count
        // for this one.
        harness.log.Clear();
        hero->transform().SetPosition(Vector3(0.0f, 0.0f, c.heroDistance));
        auto& fleer = MakeWalker<MobMoveAwayFromPlayer>(Vector3(0.0f));
        harness.Step();
        EXPECT_EQ(fleer.reachedDestination(), !c.flees) << "a new point to go to only with the hero near";
        EXPECT_EQ(harness.log.Contains(engine::LogLevel::Info, "Player is too close to mob"), c.flees);
        engine::Destroy(fleer.gameObject());
        harness.Step();
    }
}

}  // namespace
