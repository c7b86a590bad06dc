// Deferred calls: after the delay in game time, never synchronously, once, and cancelled with their component.
#include "utility/extensions/DelayedCallExtensions.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "tests/support/Harness.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace engine;

// Schedules callbacks through a component and checks on which frame they arrive, if they arrive at
// all. The callbacks append the current frame number to one vector, so a single comparison shows
// both the timing and the number of calls. A pending call is tied to the component it was given,
// so what happens to that component's object decides whether it is delivered.
class Host : public Component {};

struct DelayedCallFixture : ::testing::Test {
    test::Harness harness{0.1f};
    GameObject& object = GameObject::Create("Host");
    Host& host = object.AddComponent<Host>();
    std::vector<int> calledAtFrames;
    std::function<void()> Note() {
        return [this] { calledAtFrames.push_back(Time::frameCount); };
    }
};

TEST_F(DelayedCallFixture, ZeroDelayCallsBackNextFrameNotSynchronously) {
    harness.Step(1);
    DelayedCallExtensions::Invoke(host, Note(), 0.0f);
    EXPECT_TRUE(calledAtFrames.empty());
    // Invoked on frame 1 and delivered on frame 2; the two extra frames would reveal a repeated
    // call.
    harness.Step(3);
    EXPECT_EQ(calledAtFrames, (std::vector<int>{2}));
}

TEST_F(DelayedCallFixture, CallsBackOnceAtTheFirstFrameAtOrAfterTheDelayInScaledTime) {
    // Frames of 0.1 s at half speed: 0.25 s of game time has passed by frame 5.
    Time::timeScale = 0.5f;
    DelayedCallExtensions::Invoke(host, Note(), 0.25f);
    // Four frames give 4 * 0.05 = 0.2 s of game time, still short of the delay.
    harness.Step(4);
    EXPECT_TRUE(calledAtFrames.empty());
    harness.Step(3);
    EXPECT_EQ(calledAtFrames, (std::vector<int>{5}));
}

TEST_F(DelayedCallFixture, DeactivatingTheComponentsObjectCancelsTheCall) {
    DelayedCallExtensions::Invoke(host, Note(), 0.2f);
    harness.Step(1);
    // The call was due on frame 2, which passes while the object is inactive. Reactivating does
    // not bring it back, so it was cancelled and not merely paused.
    object.SetActive(false);
    harness.Step(1);
    object.SetActive(true);
    harness.Step(5);
    EXPECT_TRUE(calledAtFrames.empty());
}

TEST_F(DelayedCallFixture, TheCallSurvivesTheCallerWhenAnotherComponentCarriesIt) {
    GameObject& caller = GameObject::Create("Caller");
    Host& callerHost = caller.AddComponent<Host>();
    DelayedCallExtensions::Invoke(host, Note(), 0.2f);
    DelayedCallExtensions::Invoke(callerHost, Note(), 0.2f);
    Destroy(caller);
    harness.Step(3);
    // Both calls had the same delay, so if the destroyed caller's call had survived the result
    // would be {2, 2}.
    EXPECT_EQ(calledAtFrames, (std::vector<int>{2}));
}

}  // namespace
