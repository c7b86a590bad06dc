// The frame order: input, starts, physics steps (FixedUpdate, simulate, contacts), Update, routines, animation,
// LateUpdate, render, destructions, scene load. Checked with stand-in stages that write into one list.
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "tests/engine/core/Recorder.h"
#include "tests/support/Harness.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using namespace engine;
using test::CallLog;

struct Stages : InputStage, PhysicsStage, AnimationStage, RenderStage {
    CallLog* calls;
    explicit Stages(CallLog& c) : calls(&c) {}
    void Sample() override { calls->push_back("input"); }
    void Simulate(float step) override {
        EXPECT_FLOAT_EQ(Time::deltaTime, step) << "deltaTime reads the step during a physics step";
        calls->push_back("simulate");
    }
    void DispatchContacts() override { calls->push_back("contacts"); }
    void Advance(float) override { calls->push_back("animation"); }
    void Draw(Scene&) override { calls->push_back("render"); }
};

Routine NoteAfterAFrame(CallLog& calls) {
    co_await NextFrame();
    calls.push_back("routine");
}

TEST(FrameOrder, StagesRunInTheirFixedOrder) {
    CallLog calls;
    test::Harness harness(0.02f);  // one physics step per frame
    Stages stages(calls);
    harness.engine.SetInput(&stages);
    harness.engine.SetPhysics(&stages);
    harness.engine.SetAnimation(&stages);
    harness.engine.SetRenderer(&stages);
    harness.engine.scenes().Register("Boot", [&](Scene&) { calls.push_back("scene built"); });

    GameObject& object = GameObject::Create("A");
    test::Recorder& recorder = test::Record(object, calls, {}, true);
    recorder.StartRoutine(NoteAfterAFrame(calls));
    Destroy(object);
    SceneManager::LoadScene("Boot");
    calls.clear();

    harness.Step(1);
    EXPECT_EQ(calls, (CallLog{"input", "A.Start", "A.FixedUpdate", "simulate", "contacts", "A.Update", "routine",
                              "animation", "A.LateUpdate", "render", "A.OnDisable", "A.OnDestroy", "scene built"}));
}

TEST(FrameOrder, PhysicsStepsAtFixedGameTimesAsOftenAsTheFrameTimeAllows) {
    CallLog calls;
    test::Harness harness(0.05f);  // 2.5 steps of 0.02 s per frame
    GameObject& object = GameObject::Create("A");
    test::Record(object, calls, {}, true);
    std::vector<int> stepsPerFrame;
    for (int frame = 0; frame < 4; ++frame) {
        calls.clear();
        harness.Step(1);
        stepsPerFrame.push_back(static_cast<int>(std::count(calls.begin(), calls.end(), "A.FixedUpdate")));
    }
    EXPECT_EQ(stepsPerFrame, (std::vector<int>{2, 3, 2, 3}));
    EXPECT_FLOAT_EQ(Time::deltaTime, 0.05f) << "the frame's time is back after the steps";
}

TEST(FrameOrder, TimeScaleZeroFreezesGameTimeAndPhysics) {
    CallLog calls;
    test::Harness harness(0.02f);
    test::Record(GameObject::Create("A"), calls, {}, true);
    harness.Step(1);
    Time::timeScale = 0.0f;
    float frozenAt = Time::time;
    calls.clear();
    harness.Step(5);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "A.FixedUpdate"), 0);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "A.Update"), 5);
    EXPECT_FLOAT_EQ(Time::time, frozenAt);
    EXPECT_FLOAT_EQ(Time::deltaTime, 0.0f);
    EXPECT_GT(Time::unscaledTime, frozenAt);
}

// A frame time that is not a number (a bad option, a broken clock) counts as no time rather than poisoning every
// time after it; one too long counts as the longest frame.
TEST(FrameOrder, AFrameTimeThatIsNotANumberCountsAsNoTime) {
    test::Harness harness(0.02f);
    harness.Step(1);
    const float before = Time::time;
    harness.engine.RunFrame(std::numeric_limits<float>::quiet_NaN());
    EXPECT_FLOAT_EQ(Time::deltaTime, 0.0f);
    EXPECT_FLOAT_EQ(Time::time, before);
    harness.engine.RunFrame(std::numeric_limits<float>::infinity());
    EXPECT_FLOAT_EQ(Time::deltaTime, Engine::kMaxFrameTime);
    harness.Step(1);
    EXPECT_FLOAT_EQ(Time::time, before + Engine::kMaxFrameTime + 0.02f);
}

}  // namespace
