// The routine runner: made on first use as a hidden "Coroutine Manager", runs routines that outlive their starter,
// stops one or all, and is made afresh after a scene load.
#include "utility/core/RoutineRunner.h"

#include "engine/core/Engine.h"
#include "tests/support/Harness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace engine;
using PlovanLibrary::Core::RoutineRunner;

// Exercises a shared runner of coroutines inside a headless engine, one harness frame at a time,
// and judges the outcome by plain integer counters. An endless coroutine waits for a frame before
// each increment, so a counter holds the number of frames on which its routine was resumed. Tests
// build the harness first, because the runner's object lives in that engine's scene, then start
// routines, stop them or load a scene, and step again. A counter that stands still over further
// steps shows that its routine has ended.
Routine CountFrames(int& frames) {
    for (;;) {
        co_await NextFrame();
        ++frames;
    }
}

// Counts all matches rather than stopping at the first, so a duplicate runner shows up as 2.
size_t CountObjectsNamed(Scene& scene, const std::string& name) {
    size_t n = 0;
    for (const auto& object : scene.objects())
        if (object->name == name) ++n;
    return n;
}

TEST(RoutineRunner, FirstUseCreatesOneHiddenCoroutineManager) {
    test::Harness harness;
    RoutineRunner& runner = RoutineRunner::Instance();
    EXPECT_EQ(runner.gameObject().name, "Coroutine Manager");
    EXPECT_TRUE(runner.gameObject().hideInHierarchy);
    // Not being persistent is what lets a scene load take the runner away, as the reload test
    // below expects.
    EXPECT_FALSE(runner.gameObject().persistent());
    EXPECT_EQ(&RoutineRunner::Instance(), &runner);
    EXPECT_EQ(CountObjectsNamed(harness.scene(), "Coroutine Manager"), 1u);
}

TEST(RoutineRunner, RoutinesOnItOutliveTheComponentThatStartedThem) {
    test::Harness harness;
    int frames = 0;
    GameObject& starter = GameObject::Create("Starter");
    RoutineRunner::Instance().StartRoutine(CountFrames(frames));
    // The routine belongs to the runner, so destroying this object before the first frame costs it
    // none of the three counts.
    Destroy(starter);
    harness.Step(3);
    EXPECT_EQ(frames, 3);
}

TEST(RoutineRunner, StopOneStopsOnlyThatRoutineAndStopAllStopsTheRest) {
    test::Harness harness;
    int a = 0, b = 0, c = 0;
    RoutineHandle first = RoutineRunner::Instance().StartRoutine(CountFrames(a));
    RoutineRunner::Instance().StartRoutine(CountFrames(b));
    RoutineRunner::Instance().StartRoutine(CountFrames(c));
    harness.Step(1);
    // All three counters stand at 1 here. The next step leaves a at 1 and takes b and c to 2,
    // where StopAll then holds them through two more frames.
    RoutineRunner::StopOne(first);
    harness.Step(1);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 2);
    RoutineRunner::StopAll();
    harness.Step(2);
    EXPECT_EQ(b, 2);
    EXPECT_EQ(c, 2);
}

TEST(RoutineRunner, StoppingWithoutARunnerCreatesNone) {
    test::Harness harness;
    // No runner exists yet, so the handle's number matches nothing. The object count of 0 shows
    // that neither stop call goes through the creation on first use.
    RoutineRunner::StopOne(RoutineHandle{42});
    RoutineRunner::StopAll();
    EXPECT_EQ(harness.scene().objectCount(), 0u);
}

TEST(RoutineRunner, AfterASceneReloadAFreshRunnerIsCreatedAndTheOldRoutinesAreGone) {
    test::Harness harness;
    // The builder adds nothing, so a "Coroutine Manager" found after the load can only come from a
    // call to Instance().
    harness.engine.scenes().Register("Game", [](Scene&) {});
    harness.engine.scenes().LoadNow(harness.scene(), 0);
    int frames = 0;
    // The Ref tells whether the old runner is still alive, and its id stays readable after the
    // runner is gone.
    Ref<RoutineRunner> old(RoutineRunner::Instance());
    RoutineRunner::Instance().StartRoutine(CountFrames(frames));
    // This only requests the load. The next step resumes the routine once and then swaps the
    // scene, which is why frames ends at 1 and not 0.
    SceneManager::LoadScene("Game");
    harness.Step(1);
    EXPECT_FALSE(old);
    harness.Step(2);
    EXPECT_EQ(frames, 1) << "stopped with the runner's object at the load";

    RoutineRunner& fresh = RoutineRunner::Instance();
    // Ids are compared rather than addresses, since a new object may be given the memory of the
    // destroyed one.
    EXPECT_NE(fresh.id(), old.id());
    EXPECT_EQ(fresh.gameObject().name, "Coroutine Manager");
    EXPECT_EQ(CountObjectsNamed(harness.scene(), "Coroutine Manager"), 1u);
}

TEST(RoutineRunner, StopOneLeavesRoutinesOfOtherComponentsAlone) {
    test::Harness harness;
    int mine = 0, theirs = 0;
    class Host : public Component {};
    Host& other = GameObject::Create("Other").AddComponent<Host>();
    RoutineHandle onRunner = RoutineRunner::Instance().StartRoutine(CountFrames(mine));
    RoutineHandle onOther = other.StartRoutine(CountFrames(theirs));
    // The handle belongs to another component, so the runner must ignore it: theirs still reaches
    // 1 in the next step and 2 in the one after.
    RoutineRunner::StopOne(onOther);
    harness.Step(1);
    EXPECT_EQ(theirs, 1);
    RoutineRunner::StopOne(onRunner);
    harness.Step(1);
    EXPECT_EQ(mine, 1);
    EXPECT_EQ(theirs, 2);
}

// Reaches the runner for the first time from a teardown hook, as a dying mob that starts a fade on the runner does.
class StartsOnTheRunnerWhenDestroyed : public Component {
public:
    // Must be set before the object is destroyed, because OnDestroy dereferences it.
    int* frames = nullptr;
    void OnDestroy() override { RoutineRunner::Instance().StartRoutine(CountFrames(*frames)); }
};

TEST(RoutineRunner, ARunnerFirstReachedWhileTheSceneUnloadsGoesWithTheOldScene) {
    test::Harness harness;
    // Starts at a count the scene would not give, so reading 0 later also proves that the builder
    // ran.
    size_t runnersSeenByBuilder = 99;
    harness.engine.scenes().Register(
        "Game", [&](Scene& scene) { runnersSeenByBuilder = CountObjectsNamed(scene, "Coroutine Manager"); });
    int frames = 0;
    GameObject::Create("Mob").AddComponent<StartsOnTheRunnerWhenDestroyed>().frames = &frames;
    SceneManager::LoadScene("Game");
    // The load destroys the mob, whose hook creates a runner in the scene being torn down. That
    // runner is gone before the builder counts, and the remaining frames show that its routine
    // never resumes.
    harness.Step(3);
    EXPECT_EQ(runnersSeenByBuilder, 0u);
    EXPECT_EQ(frames, 0) << "its routine stopped with it";
    EXPECT_EQ(harness.scene().objectCount(), 0u);
    EXPECT_EQ(RoutineRunner::Instance().gameObject().name, "Coroutine Manager") << "the next use makes a fresh one";
}

}  // namespace
