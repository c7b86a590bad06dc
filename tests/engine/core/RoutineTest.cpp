// Routines: first segment inside StartRoutine, waits in scaled game time, resume order, ownership and stopping.
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "tests/engine/core/Recorder.h"
#include "tests/support/Harness.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace engine;

// Starts coroutines on a component and records what each segment does, in frames of 0.1 s. The
// fixture gives every test a fresh harness and one Host; helper routines append to a shared list
// of steps, StartRoutine runs them to their first wait, and harness.Step resumes those that are
// due. Tests then compare the list, and ask the handle or the engine's count whether a routine is
// still held.
class Host : public Component {};

// Members are built in the order written: the harness must exist before the object is created, and
// the object before its component.
struct RoutineFixture : ::testing::Test {
    test::CallLog calls;  // before the harness: its shutdown still calls the hooks
    test::Harness harness{0.1f};
    GameObject& object = GameObject::Create("Host");
    Host& host = object.AddComponent<Host>();
    std::vector<std::string> steps;
};

// The list is held by reference across the wait, so it must outlive the routine. The name is taken
// by value, because a reference to a temporary argument would dangle once the routine is
// suspended.
Routine WaitThenNote(std::vector<std::string>& steps, float seconds, std::string name) {
    steps.push_back(name + " begins");
    co_await Wait(seconds);
    steps.push_back(name + " at frame " + std::to_string(Time::frameCount));
}

TEST_F(RoutineFixture, FirstSegmentRunsInsideStartRoutine) {
    host.StartRoutine(WaitThenNote(steps, 1.0f, "r"));
    EXPECT_EQ(steps, (std::vector<std::string>{"r begins"}));
}

TEST_F(RoutineFixture, WaitZeroEndsNextFrameNotSynchronously) {
    harness.Step(1);
    host.StartRoutine(WaitThenNote(steps, 0.0f, "r"));
    // Only the opening note is there: even a wait of zero suspends the routine rather than running
    // straight on.
    EXPECT_EQ(steps.size(), 1u);
    harness.Step(1);
    EXPECT_EQ(steps.back(), "r at frame 2");
}

TEST_F(RoutineFixture, WaitEndsAtTheFirstFrameAtOrAfterItsTime) {
    // Frames of 0.1 s: started at t = 0, a wait of 0.25 s ends in frame 3 (t = 0.3), one of 0.3 s in frame 3 too.
    host.StartRoutine(WaitThenNote(steps, 0.25f, "a"));
    host.StartRoutine(WaitThenNote(steps, 0.3f, "b"));
    harness.Step(2);
    EXPECT_EQ(steps.size(), 2u);
    harness.Step(1);
    EXPECT_EQ(steps, (std::vector<std::string>{"a begins", "b begins", "a at frame 3", "b at frame 3"}));
}

TEST_F(RoutineFixture, WaitsFollowScaledGameTime) {
    Time::timeScale = 0.5f;
    host.StartRoutine(WaitThenNote(steps, 0.2f, "r"));
    harness.Step(3);  // 0.15 s of game time
    EXPECT_EQ(steps.size(), 1u);
    // Each 0.1 s frame adds 0.05 s of game time at this scale, so the fourth brings it to 0.2 s,
    // the length of the wait.
    harness.Step(1);
    EXPECT_EQ(steps.back(), "r at frame 4");
}

// Waits before it notes, so starting it writes nothing, and after n frames the list holds n notes,
// up to the given number.
Routine NoteEveryFrame(std::vector<std::string>& steps, std::string name, int frames) {
    for (int i = 0; i < frames; ++i) {
        co_await NextFrame();
        steps.push_back(name);
    }
}

TEST_F(RoutineFixture, DueRoutinesResumeInTheOrderTheyWereStarted) {
    host.StartRoutine(NoteEveryFrame(steps, "first", 2));
    host.StartRoutine(NoteEveryFrame(steps, "second", 2));
    harness.Step(2);
    EXPECT_EQ(steps, (std::vector<std::string>{"first", "second", "first", "second"}));
}

class UpdateNotes : public Component {
public:
    std::vector<std::string>* steps = nullptr;
    void Update() override { steps->push_back("update"); }
};

TEST_F(RoutineFixture, RoutinesResumeAfterTheFramesUpdates) {
    object.AddComponent<UpdateNotes>().steps = &steps;
    harness.Step(1);
    // Drops the note from the first frame, so that the list holds just the one frame in which both
    // the update and the routine run.
    steps.clear();
    host.StartRoutine(NoteEveryFrame(steps, "routine", 1));
    harness.Step(1);
    EXPECT_EQ(steps, (std::vector<std::string>{"update", "routine"}));
}

TEST_F(RoutineFixture, DeactivatingDisablingOrDestroyingTheOwnerStopsItsRoutines) {
    struct Case {
        const char* what;
        std::function<void(GameObject&, Host&)> stop;
        size_t steps;  // destruction waits for the end of the frame, so that frame's resumption still happens
    };
    const std::vector<Case> cases = {
        {"deactivate", [](GameObject& o, Host&) { o.SetActive(false); }, 1},
        {"disable", [](GameObject&, Host& h) { h.SetEnabled(false); }, 1},
        {"destroy", [](GameObject& o, Host&) { Destroy(o); }, 2},
    };
    for (const Case& c : cases) {
        GameObject& owner = GameObject::Create(c.what);
        Host& h = owner.AddComponent<Host>();
        std::vector<std::string> local;
        RoutineHandle handle = h.StartRoutine(NoteEveryFrame(local, c.what, 10));
        harness.Step(1);
        c.stop(owner, h);
        harness.Step(3);
        EXPECT_EQ(local.size(), c.steps) << c.what;
        EXPECT_FALSE(harness.engine.routines().IsRunning(handle)) << c.what;
        // The owner and its component are gone by now, so the references to them must not be used
        // for the rest of the loop body.
        if (std::string(c.what) == "destroy") continue;
        // Back on: the stopped routine does not come back.
        owner.SetActive(true);
        // Each remaining case turned off only one of the two switches; setting both on covers
        // either case.
        h.SetEnabled(true);
        harness.Step(2);
        EXPECT_EQ(local.size(), 1u) << c.what;
    }
}

TEST_F(RoutineFixture, StartingOnAnInactiveComponentIsRefusedWithAWarning) {
    object.SetActive(false);
    RoutineHandle handle = host.StartRoutine(WaitThenNote(steps, 0.0f, "r"));
    EXPECT_FALSE(handle);
    // The refusal comes before the first segment, so not even the opening note is written.
    EXPECT_TRUE(steps.empty());
    EXPECT_TRUE(harness.log.Contains(LogLevel::Warning,
                                     "Host on 'Host': routine not started because the component is inactive"));
}

TEST_F(RoutineFixture, StopRoutineStopsOneAndStoppingAnEndedOneDoesNothing) {
    RoutineHandle a = host.StartRoutine(NoteEveryFrame(steps, "a", 5));
    RoutineHandle b = host.StartRoutine(NoteEveryFrame(steps, "b", 1));
    harness.Step(1);
    host.StopRoutine(a);
    harness.Step(2);
    EXPECT_EQ(steps, (std::vector<std::string>{"a", "b"}));
    // A handle to an ended routine and an empty handle are both accepted and change nothing.
    host.StopRoutine(b);  // b ended in frame 1
    host.StopRoutine(RoutineHandle{});
    EXPECT_EQ(harness.engine.routines().count(), 0u);
}

// Takes the handle by reference because its value is known only once StartRoutine has returned.
// The wait on the first line puts the read after that assignment; a copy would still be the empty
// handle.
Routine StopsItself(std::vector<std::string>& steps, Host& host, RoutineHandle& self) {
    co_await NextFrame();
    // The routine is running at this point, and a coroutine may be destroyed only while suspended,
    // so the stop takes effect at the next wait.
    host.StopRoutine(self);
    steps.push_back("rest of the segment still runs");
    co_await NextFrame();
    steps.push_back("never");
}

TEST_F(RoutineFixture, ARoutineThatStopsItselfEndsAtItsNextWait) {
    RoutineHandle self;
    self = host.StartRoutine(StopsItself(steps, host, self));
    harness.Step(3);
    EXPECT_EQ(steps, (std::vector<std::string>{"rest of the segment still runs"}));
}

Routine Child(std::vector<std::string>& steps) {
    steps.push_back("child begins");
    co_await Wait(0.1f);
    steps.push_back("child ends");
}

Routine Parent(std::vector<std::string>& steps) {
    steps.push_back("parent begins");
    // The child's first segment runs here and now, within the parent's own. When the child ends,
    // the parent goes on in that same frame.
    co_await Child(steps);
    steps.push_back("parent resumes at frame " + std::to_string(Time::frameCount));
}

TEST_F(RoutineFixture, AwaitingARoutineRunsItInsideAndResumesWhenItEnds) {
    host.StartRoutine(Parent(steps));
    EXPECT_EQ(steps, (std::vector<std::string>{"parent begins", "child begins"}));
    harness.Step(1);
    EXPECT_EQ(steps,
              (std::vector<std::string>{"parent begins", "child begins", "child ends", "parent resumes at frame 1"}));
}

TEST_F(RoutineFixture, StoppingAParentInsideAChildStopsBoth) {
    RoutineHandle handle = host.StartRoutine(Parent(steps));
    // Only the parent has a handle. Its stop must reach the child as well, which is the one
    // actually waiting.
    host.StopRoutine(handle);
    // Three frames last longer than the child's wait of 0.1 s, so a child left running would have
    // written its closing note.
    harness.Step(3);
    EXPECT_EQ(steps, (std::vector<std::string>{"parent begins", "child begins"}));
}

Routine ThrowsLater() {
    co_await NextFrame();
    throw std::runtime_error("bad state");
}

TEST_F(RoutineFixture, AnExceptionEndsTheRoutineWithAnErrorLine) {
    host.StartRoutine(ThrowsLater());
    harness.Step(2);
    EXPECT_TRUE(harness.log.Contains(LogLevel::Error, "Routine of Host on 'Host' ended by an exception: bad state"));
    EXPECT_EQ(harness.engine.routines().count(), 0u);
}

TEST_F(RoutineFixture, WaitUntilChecksOncePerFrameFromTheNextFrame) {
    int checks = 0;
    bool open = false;
    // The captures live in the lambda object, not in the coroutine's frame, so the lambda has to
    // stay in scope for as long as the routine may resume.
    auto waiter = [&]() -> Routine {
        co_await WaitUntil([&] {
            ++checks;
            return open;
        });
        steps.push_back("opened");
    };
    host.StartRoutine(waiter());
    // Starting the routine only suspends it at the wait; the condition is first called in the next
    // frame.
    EXPECT_EQ(checks, 0);
    harness.Step(2);
    EXPECT_EQ(checks, 2);
    open = true;
    harness.Step(1);
    EXPECT_EQ(steps, (std::vector<std::string>{"opened"}));
}

TEST_F(RoutineFixture, AnExceptionInAWaitUntilConditionEndsTheRoutineWithAnErrorLineAndTheFrameGoesOn) {
    // Puts a recorder on the same object, so that its last call can show that frames still run to
    // their end.
    test::Record(object, calls, "host");
    int checks = 0;
    auto waiter = [&]() -> Routine {
        // The return type is spelled out because the body only throws, and without it the lambda
        // would return void instead of a condition's bool.
        co_await WaitUntil([&]() -> bool {
            ++checks;
            throw std::runtime_error("bad condition");
        });
        steps.push_back("never");
    };
    host.StartRoutine(waiter());
    harness.Step(3);
    EXPECT_EQ(checks, 1) << "checked once, then the routine is gone";
    EXPECT_TRUE(steps.empty());
    EXPECT_EQ(calls.back(), "host.LateUpdate");
    EXPECT_TRUE(
        harness.log.Contains(LogLevel::Error, "Routine of Host on 'Host' ended by an exception: bad condition"));
    EXPECT_EQ(harness.engine.routines().count(), 0u);
}

TEST_F(RoutineFixture, AWaitUntilConditionThatEndsItsOwnRoutineEndsItCleanly) {
    struct Case {
        const char* what;
        std::function<void(GameObject&, Host&)> stop;
    };
    const std::vector<Case> cases = {
        {"stop all", [](GameObject&, Host& h) { h.StopAllRoutines(); }},
        {"disable", [](GameObject&, Host& h) { h.SetEnabled(false); }},
        {"deactivate", [](GameObject& o, Host&) { o.SetActive(false); }},
    };
    for (const Case& c : cases) {
        GameObject& owner = GameObject::Create(c.what);
        Host& h = owner.AddComponent<Host>();
        std::vector<std::string> local;
        auto waiter = [&]() -> Routine {
            std::string seen = "condition ran to its end";  // lives in the routine's frame
            co_await WaitUntil([&] {
                // Ends the routine from inside its own condition. Reading the string on the next
                // line shows that the coroutine's frame outlasts the call that is still using it.
                c.stop(owner, h);
                local.push_back(seen);
                // The condition reports that the wait is over, yet the routine must not go on:
                // having been stopped counts for more, so no "resumed" is noted.
                return true;
            });
            local.push_back("resumed");
        };
        RoutineHandle handle = h.StartRoutine(waiter());
        harness.Step(2);
        EXPECT_EQ(local, (std::vector<std::string>{"condition ran to its end"})) << c.what;
        EXPECT_FALSE(harness.engine.routines().IsRunning(handle)) << c.what;
        EXPECT_EQ(harness.engine.routines().count(), 0u) << c.what;
    }
}

TEST_F(RoutineFixture, ARoutineThatEndsInItsFirstSegmentGivesAnEmptyHandle) {
    auto endsAtOnce = [&]() -> Routine {
        steps.push_back("ran");
        co_return;
    };
    auto throwsAtOnce = []() -> Routine {
        throw std::runtime_error("at once");
        // Never reached, but it makes the lambda a coroutine. Without it the exception would leave
        // the call itself, before StartRoutine was entered.
        co_return;
    };
    // The awaited routine finishes without suspending, so the outer one also reaches its end
    // inside StartRoutine and its handle is empty too.
    auto awaitsOneThatEndsAtOnce = [&]() -> Routine { co_await endsAtOnce(); };
    EXPECT_FALSE(host.StartRoutine(endsAtOnce()));
    EXPECT_FALSE(host.StartRoutine(throwsAtOnce()));
    EXPECT_FALSE(host.StartRoutine(awaitsOneThatEndsAtOnce()));
    // One note comes from the direct start and one from the awaited routine; the one that throws
    // writes none.
    EXPECT_EQ(steps, (std::vector<std::string>{"ran", "ran"}));
    EXPECT_TRUE(host.StartRoutine(NoteEveryFrame(steps, "waits", 1))) << "one that waits is named";
}

TEST_F(RoutineFixture, StopRoutineStopsOnlyTheComponentsOwnRoutines) {
    Host& other = GameObject::Create("Other").AddComponent<Host>();
    RoutineHandle mine = host.StartRoutine(NoteEveryFrame(steps, "mine", 3));
    // The handle is valid but belongs to a routine of another component, so this must leave it
    // running.
    other.StopRoutine(mine);
    harness.Step(1);
    EXPECT_TRUE(harness.engine.routines().IsRunning(mine));
    host.StopRoutine(mine);
    harness.Step(2);
    // The single note is from the frame before its owner stopped it; the two frames after that add
    // none.
    EXPECT_EQ(steps, (std::vector<std::string>{"mine"}));
}

}  // namespace

namespace {

TEST_F(RoutineFixture, StopAllRoutinesStopsExactlyThatOwnersRoutinesAndItCanStartAgain) {
    // Started interleaved, so that the stopped owner's routines sit between the others' in start order; one of the
    // host's has ended before, which must not confuse what is left.
    Host& other = GameObject::Create("Other").AddComponent<Host>();
    host.StartRoutine(NoteEveryFrame(steps, "host a", 5));
    other.StartRoutine(NoteEveryFrame(steps, "other a", 5));
    host.StartRoutine(NoteEveryFrame(steps, "host ends", 1));
    host.StartRoutine(NoteEveryFrame(steps, "host b", 5));
    other.StartRoutine(NoteEveryFrame(steps, "other b", 5));
    // The short routine ends in the first of these frames, leaving two of the host's and two of
    // the other's.
    harness.Step(2);
    steps.clear();

    host.StopAllRoutines();
    host.StopAllRoutines();  // nothing left: does nothing
    harness.Step(1);
    EXPECT_EQ(steps, (std::vector<std::string>{"other a", "other b"}));
    // Looks at the engine's own count, since a stopped routine that was still held would not show
    // in the notes.
    EXPECT_EQ(harness.engine.routines().count(), 2u);

    steps.clear();
    host.StartRoutine(NoteEveryFrame(steps, "host again", 2));
    harness.Step(1);
    // A routine started after the stop goes to the end of the start order, behind those that kept
    // running, and does not take over an old place.
    EXPECT_EQ(steps, (std::vector<std::string>{"other a", "other b", "host again"}));
}

}  // namespace
