// The auto-target: the first mob of the arena's list within reach, the two change events, and switching off.
#include "tests/game/combat/CombatScene.h"

#include <gtest/gtest.h>

namespace {

using combattest::CombatFixture;

// Checks which mob the hero turns to and when the two detection events are raised. The fixture
// builds a hero with no mob around and counts both events. Tests then lay an arena, raise the
// spawn event to switch targeting on, step, and compare the faced transform and the counters.
// Tests that remove a mob edit the arena's list themselves.
class AutoTarget : public CombatFixture {
protected:
    void SetUp() override {
        MakeManagers();
        MakeHero();
        autoTarget->OnAutoTargetDetectTrue.Add([this] { ++detectTrue; });
        autoTarget->OnAutoTargetDetectFalse.Add([this] { ++detectFalse; });
    }
    engine::Transform* Facing() const { return movement->lookAtTarget.get(); }
    int detectTrue = 0;
    int detectFalse = 0;
};

TEST_F(AutoTarget, TheFirstMobOfTheListInReachIsTargetedNotTheNearest) {
    Arena& arena = MakeArena({{0, 0, 4}, {0, 0, 1}});
    std::vector<std::pair<std::string, bool>> marks;
    // The hook is static and writes into a local vector, so it is cleared before the vector goes
    // out of scope. Left in place, it would write to a dead object from later tests.
    PlayerAutoTarget::setMobTargeted = [&](engine::GameObject& mob, bool on) { marks.emplace_back(mob.name, on); };
    LevelManager::OnSpawnMobsEvent.Raise();
    harness.Step();
    PlayerAutoTarget::setMobTargeted = nullptr;
    EXPECT_TRUE(autoTarget->isTargetedMob);
    EXPECT_EQ(Facing(), &arena.mobs[0]->transform());
    // One step marks each mob once, in list order: true for the chosen one and false for the
    // other, although Mob1 is nearer at 1 unit against 4.
    const std::vector<std::pair<std::string, bool>> expected{{"Mob0", true}, {"Mob1", false}};
    EXPECT_EQ(marks, expected);
    EXPECT_EQ(detectTrue, 1);
}

TEST_F(AutoTarget, AMobExactlyAtReachIsNotTargeted) {
    MakeArena({{0, 0, 5}});  // reach 5
    LevelManager::OnSpawnMobsEvent.Raise();
    harness.Step(3);
    EXPECT_FALSE(autoTarget->isTargetedMob);
    EXPECT_EQ(Facing(), nullptr);
    EXPECT_EQ(detectTrue, 0);
}

TEST_F(AutoTarget, SwitchingFromOneMobToAnotherRaisesNothingLosingTheLastRaisesFalse) {
    Arena& arena = MakeArena({{0, 0, 2}, {1, 0, 2}});
    LevelManager::OnSpawnMobsEvent.Raise();
    harness.Step();
    engine::Destroy(*arena.mobs[0]);
    // Erasing the entry makes the second mob index 0. It stands about 2.2 units away, inside the
    // reach of 5, so the target changes without a moment of having none.
    arena.mobs.erase(arena.mobs.begin());
    harness.Step(2);
    EXPECT_EQ(Facing(), &arena.mobs[0]->transform());
    EXPECT_EQ(detectTrue, 1);
    EXPECT_EQ(detectFalse, 0);
    arena.mobs[0]->transform().SetPosition({0, 0, 9});  // walks out of reach
    harness.Step();
    EXPECT_EQ(detectFalse, 1);
    EXPECT_EQ(Facing(), nullptr);
}

TEST_F(AutoTarget, TheLastMobDyingSwitchesTargetingOffWithoutDetectFalseAndTheNextArenaDetectsAgain) {
    Arena& arena = MakeArena({{0, 0, 2}});
    LevelManager::OnSpawnMobsEvent.Raise();
    harness.Step();
    engine::Destroy(*arena.mobs[0]);
    arena.mobs.clear();
    LevelManager::OnKillAllMobsEvent.Raise();
    harness.Step(3);
    EXPECT_EQ(detectFalse, 0);
    EXPECT_FALSE(autoTarget->isTargetedMob);
    EXPECT_FALSE(autoTarget->autoTargetEnabled());
    EXPECT_EQ(Facing(), nullptr);
    MakeArena({{0, 0, 3}});
    LevelManager::OnSpawnMobsEvent.Raise();
    harness.Step();
    // One detection for each arena. The first ended without its false event, so switching off must
    // also forget the earlier detection, or the second arena would raise nothing.
    EXPECT_EQ(detectTrue, 2);
}

TEST_F(AutoTarget, WithActivateAutoTargetOffTheHeroNeverTargets) {
    // SetUp has already made a hero, so it is removed and a new one is built after the option
    // changes, which keeps the option off for that hero's whole life.
    engine::Destroy(*heroObject);
    harness.Step();
    debug->activateAutoTarget = false;
    MakeHero();
    MakeArena({{0, 0, 2}});
    LevelManager::OnSpawnMobsEvent.Raise();
    harness.Step(60);
    EXPECT_FALSE(autoTarget->isTargetedMob);
    EXPECT_TRUE(log->empty());
}

}  // namespace
