// The hero's combat loop: the auto-target's cycle, strike schedules, the tap input and its busy state, and the
// queue that must never stall.
#include "tests/game/combat/CombatScene.h"

#include <gtest/gtest.h>

namespace {

using combattest::CombatFixture;

// Feeds the hero's combat queue from the auto-target, from taps and by direct calls, then compares
// what was struck and when. Strikes are logged with their time, blows are logged apart, and
// Kinds() gives the strikes as letters, N for normal and S for special. A tap keeps the input busy
// until its entry is done, so several tests end an entry in an unusual way and check that the
// input is released. Animations last 0.6 s unless a test passes another length, and step counts
// are chosen from that.
struct CycleCase {
    const char* name;
    int normalAttackRepeat;
    const char* firstSix;
};

class AutoTargetCycle : public CombatFixture, public ::testing::WithParamInterface<CycleCase> {};

// With a repeat of 2 the order is N, N, S and over again, so six letters show two full cycles;
// with 0 the normal part is empty. The 300 frames are 6 s, time for about ten animations.
TEST_P(AutoTargetCycle, AMobLongInReachGetsNNormalAttacksThenOneSpecialCycleAfterCycle) {
    MakeManagers(GetParam().normalAttackRepeat);
    MakeHero();
    MakeArena({{0, 0, 2}});
    LevelManager::OnSpawnMobsEvent.Raise();
    harness.Step(300);  // 0.6 s per animation: well over six entries
    ASSERT_GE(log->size(), 6u);
    EXPECT_EQ(Kinds().substr(0, 6), GetParam().firstSix);
    EXPECT_LE(combat->queuedCount(), 1u) << "the auto-target keeps at most one entry of its own ahead";
}

INSTANTIATE_TEST_SUITE_P(CombatLoop, AutoTargetCycle,
                         ::testing::Values(CycleCase{"TwoNormalsThenASpecial", 2, "NNSNNS"},
                                           CycleCase{"ZeroNormalsMeansEverySpecial", 0, "SSSSSS"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The repeater holds the delay after the blow, the delay between strikes and the number of
// strikes, in that order. A zero first delay still expects 0.02 s, because the first strike comes
// a frame after the blow.
struct ScheduleCase {
    const char* name;
    AttackRepeater repeater;
    int strikes;
    float firstAfterBlow;  // seconds, at frame granularity
};

class StrikeSchedule : public CombatFixture, public ::testing::WithParamInterface<ScheduleCase> {};

TEST_P(StrikeSchedule, StrikesRepeatTimesFromTheDelayAfterTheBlowSpacedByTheDelayBetween) {
    const ScheduleCase& c = GetParam();
    MakeManagers();
    MakeHero(c.repeater);
    combat->AddNormalAttack(false);
    harness.Step(60);
    // These two checks must stop the test, since the code below reads the first blow and indexes
    // the log.
    ASSERT_EQ(blows->size(), 1u);
    ASSERT_EQ(log->size(), size_t(c.strikes));
    // Without strikes there is no first entry to read.
    if (c.strikes == 0) return;
    const float blow = blows->front();
    // Each wait ends at the first frame at or after its time: never early, at most a frame late.
    EXPECT_GE((*log)[0].time - blow, c.firstAfterBlow - 1e-4f);
    // The window is one frame wide, with a small margin for rounding: a 0.2 s delay passes from
    // 0.2 to 0.22 s.
    EXPECT_LE((*log)[0].time - blow, c.firstAfterBlow + 0.02f + 1e-4f);
    for (size_t i = 1; i < log->size(); ++i) {
        // Gaps are taken from strike to strike instead of from the blow, because each wait may end
        // up to a frame late and the delays add up along the schedule.
        const float gap = (*log)[i].time - (*log)[i - 1].time;
        EXPECT_GE(gap, c.repeater.delayBetweenAttack - 1e-4f) << "strike " << i;
        EXPECT_LE(gap, c.repeater.delayBetweenAttack + 0.02f + 1e-4f) << "strike " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    CombatLoop, StrikeSchedule,
    ::testing::Values(ScheduleCase{"FourStrikesATenthApartFromTheNextFrame", {0, 0.1f, 4}, 4, 0.02f},
                      ScheduleCase{"OneStrikeAFifthAfterTheBlow", {0.2f, 0, 1}, 1, 0.2f},
                      ScheduleCase{"NoStrikeWithRepeatZero", {0, 0.1f, 0}, 0, 0.0f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CombatFixture, ATapQueuedEntryReleasesTheTapInputAtItsLastStrike) {
    MakeManagers();
    MakeHero({0, 0.1f, 4});
    TapNext();
    harness.Step(3);
    EXPECT_TRUE(controller->busyByController());
    // The busy state is checked before each step, so the last check still sees fewer than four
    // strikes. The step that brings the fourth ends the loop, and the input must be free right
    // then. The frame limit keeps a missing strike from looping forever.
    for (int i = 0; i < 60 && log->size() < 4; ++i) {
        EXPECT_TRUE(controller->busyByController()) << "busy until the last strike";
        harness.Step();
    }
    ASSERT_EQ(log->size(), 4u);
    EXPECT_FALSE(controller->busyByController());
}

// A special needs both a long hold, here 30 frames or 0.6 s, and a hero that has run. Each of the
// other three combinations lacks one or both and gives a normal attack.
struct TapCase {
    const char* name;
    int holdFrames;
    bool ran;
    const char* kind;
};

class TapInput : public CombatFixture, public ::testing::WithParamInterface<TapCase> {};

TEST_P(TapInput, AQuickTapQueuesANormalAttackALongPressASpecialOnlyAfterRunning) {
    MakeManagers();
    MakeHero();
    harness.Step();  // the movement starts with the moved flag clear
    movement->isMoved = GetParam().ran;
    TapNext(GetParam().holdFrames);
    harness.Step(GetParam().holdFrames + 60);
    EXPECT_EQ(Kinds(), GetParam().kind);
    EXPECT_FALSE(movement->isMoved) << "the release clears the moved flag";
}

INSTANTIATE_TEST_SUITE_P(CombatLoop, TapInput,
                         ::testing::Values(TapCase{"QuickTap", 1, false, "N"},
                                           TapCase{"QuickTapAfterRunning", 1, true, "N"},
                                           TapCase{"LongPressAfterRunning", 30, true, "S"},
                                           TapCase{"LongPressStandingStill", 30, false, "N"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Four rounds with a repeat of 2 give N, N, S and then N from the next cycle. The second tap of
// each round must add nothing, or there would be more than four letters. The 60 frames after it
// let the animation finish and free the input.
TEST_F(CombatFixture, QuickTapsCountNormalAttacksThenASpecialAndReleasesWhileBusyAreIgnored) {
    MakeManagers(2);
    MakeHero();
    for (int i = 0; i < 4; ++i) {
        TapNext();
        harness.Step(3);
        TapNext();  // released while the first is pending: ignored
        harness.Step(60);
    }
    EXPECT_EQ(Kinds(), "NNSN");
}

// With no arena yet, only the taps could fill the log, so an empty log shows they were ignored.
// The second half shows that the queue itself still runs while the controls are frozen.
TEST_F(CombatFixture, FrozenControlsIgnoreTapsButTheAutoTargetStillAttacks) {
    MakeManagers();
    MakeHero();
    controller->controlsAreFreezed = true;
    TapNext();
    harness.Step(60);
    EXPECT_TRUE(log->empty());
    MakeArena({{0, 0, 2}});
    LevelManager::OnSpawnMobsEvent.Raise();
    harness.Step(60);
    EXPECT_FALSE(log->empty());
}

TEST_F(CombatFixture, ATapQueuedEntryWhoseScheduleIsCutShortStillReleasesTheTapInput) {
    MakeManagers();
    // Four strikes a second apart outlast the 0.6 s animation: the next entry's blow replaces the schedule.
    MakeHero({0, 1.0f, 4});
    TapNext();
    harness.Step(3);
    // This entry waits behind the tapped one. Its blow comes after about 0.6 s, before the second
    // strike of the first schedule is due at 1 s, so the tapped entry never reaches its last
    // strike and has to release the input another way.
    combat->AddNormalAttack(false);
    harness.Step(90);
    EXPECT_EQ(blows->size(), 2u);
    EXPECT_LT(log->size(), 5u) << "the first schedule was cut short";
    EXPECT_FALSE(controller->busyByController()) << "no stuck controls";
    // A flag that reads free is not enough, so a further tap has to be taken up as well.
    TapNext();
    harness.Step(3);
    EXPECT_TRUE(controller->busyByController()) << "a new tap is accepted";
}

TEST_F(CombatFixture, ATapQueuedEntryWithoutStrikesStillReleasesTheTapInput) {
    MakeManagers();
    // A repeat of zero means there is no last strike, so the release cannot depend on one.
    MakeHero({0, 0, 0});
    TapNext();
    harness.Step(60);
    EXPECT_TRUE(log->empty());
    EXPECT_FALSE(controller->busyByController());
}

TEST_F(CombatFixture, ACombatAnimationWhoseEndNeverComesDoesNotBlockTheQueueForever) {
    MakeManagers();
    // A clip far longer than the loop's time limit: its end event comes too late to matter.
    MakeHero({0, 0, 1}, {0, 0, 1}, 30.0f);
    combat->combatAnimationTimeLimit = 1.0f;
    combat->AddNormalAttack(false);
    combat->AddNormalAttack(false);
    // Each entry is given up after its 1 s limit, so two need about 2 s and the wait leaves room
    // to spare. Waiting for the 30 s clip would leave the second entry queued.
    harness.Step(200);  // 4 s
    EXPECT_EQ(combat->queuedCount(), 0u);
    EXPECT_FALSE(facade->isCombatBusy);
}

TEST_F(CombatFixture, EntriesQueuedBeforeTheLastMobDiedStillPlay) {
    MakeManagers();
    MakeHero();
    MakeArena({{0, 0, 2}});
    LevelManager::OnSpawnMobsEvent.Raise();
    // Two frames are enough for the auto-target to queue its first entry, which puts the special
    // behind it.
    harness.Step(2);
    combat->AddSpecialAttack(false);
    // The mob is left standing, so only the event can stop the auto-target. The 2.4 s that follow
    // would fit about four animations, and an extra entry would show in the letters.
    LevelManager::OnKillAllMobsEvent.Raise();
    harness.Step(120);
    EXPECT_EQ(Kinds(), "NS") << "the auto-target's entry and the queued one, nothing more";
}

}  // namespace
