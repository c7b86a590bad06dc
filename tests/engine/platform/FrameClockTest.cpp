// Frame pacing on a clock the test moves by hand: frames are due every 1/60 s, a quick frame sleeps the rest,
// a late one starts the next at once and the schedule restarts from it.
#include "engine/platform/FrameClock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <vector>

namespace {

using namespace engine;
using namespace std::chrono_literals;

struct FakeClock final : FrameClock::Source {
    FrameClock::TimePoint now{};
    std::vector<double> sleptUntil;  // milliseconds from the start
    FrameClock::TimePoint Now() override { return now; }
    void SleepUntil(FrameClock::TimePoint until) override {
        sleptUntil.push_back(std::chrono::duration<double, std::milli>(until.time_since_epoch()).count());
        now = until;
    }
    void Advance(std::chrono::duration<double, std::milli> by) {
        now += std::chrono::duration_cast<FrameClock::TimePoint::duration>(by);
    }
};

double Ms(const FrameClock::TimePoint& t) {
    return std::chrono::duration<double, std::milli>(t.time_since_epoch()).count();
}

TEST(FrameClock, AQuickFrameSleepsUntilTheNextIsDueAndALateOneDoesNotTryToCatchUp) {
    FakeClock fake;
    FrameClock clock(60, &fake);
    EXPECT_NEAR(clock.BeginFrame(), 1.0f / 60.0f, 1e-6f) << "the first frame counts as one period";
    fake.Advance(5ms);
    EXPECT_NEAR(clock.Elapsed(), 0.005f, 1e-6f);
    clock.WaitForNextFrame();
    ASSERT_EQ(fake.sleptUntil.size(), 1u);
    EXPECT_NEAR(fake.sleptUntil[0], 1000.0 / 60.0, 1e-3);

    EXPECT_NEAR(clock.BeginFrame(), 1.0f / 60.0f, 1e-5f);
    fake.Advance(40ms);  // a hitch: more than two frames long
    clock.WaitForNextFrame();
    EXPECT_EQ(fake.sleptUntil.size(), 1u) << "late: no sleep";
    const double restart = Ms(fake.now);

    EXPECT_NEAR(clock.BeginFrame(), 0.040f, 1e-5f);
    fake.Advance(2ms);
    clock.WaitForNextFrame();
    ASSERT_EQ(fake.sleptUntil.size(), 2u);
    EXPECT_NEAR(fake.sleptUntil[1], restart + 1000.0 / 60.0, 1e-3) << "one period after the late frame, not before";
}

TEST(FrameClock, WithoutATargetRateItNeverSleepsAndANewRateTakesOverAtTheNextFrame) {
    FakeClock fake;
    FrameClock clock(0, &fake);
    clock.BeginFrame();
    fake.Advance(1ms);
    clock.WaitForNextFrame();
    EXPECT_TRUE(fake.sleptUntil.empty());

    clock.SetTargetFrameRate(30);
    EXPECT_EQ(clock.targetFrameRate(), 30);
    clock.BeginFrame();
    clock.WaitForNextFrame();
    ASSERT_EQ(fake.sleptUntil.size(), 1u);
    EXPECT_NEAR(fake.sleptUntil[0] - Ms(FrameClock::TimePoint{}), 1.0 + 1000.0 / 30.0, 1e-3);
}

}  // namespace
