// Animators: clip events fire once at their moment, triggers fire one transition and wait until one can take
// them, clip ends hand the rest of the frame on, layers play side by side, and events reach the object's
// components. Driven through real frames with the animation system plugged in.
#include "engine/animation/AnimationEventReceiver.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "tests/support/Harness.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace engine;

/// Answers the named clip events by noting "name" in `calls` and the game time in `times`, then runs `then`.
class Listener : public Component, public AnimationEventReceiver {
public:
    std::vector<std::string> calls;
    // Runs parallel to `calls`: entry i is the game time of call i. Events fired within one frame
    // share the same time.
    std::vector<float> times;
    // Empty unless a test sets it, hence the check before the call, as calling an empty
    // std::function throws.
    std::function<void(const std::string&)> then;

    // The name is captured by value because the handler runs long after this call returns. The
    // call is noted before `then` runs, so it counts even when `then` throws.
    void Answer(const std::string& name) {
        AnswerAnimationEvent(name, [this, name] {
            calls.push_back(name);
            times.push_back(Time::time);
            if (then) then(name);
        });
    }
};

// A plain struct built inside each test rather than a fixture, so that a test can choose its own
// frame time. Tests add parameters and states to the controller first, then call Spawn, then step
// the harness.
struct Rig {
    test::Harness harness;
    AnimationSystem animation;
    std::shared_ptr<AnimatorController> controller = std::make_shared<AnimatorController>("Test");
    GameObject* object = nullptr;
    Animator* animator = nullptr;
    Listener* listener = nullptr;

    explicit Rig(float frameTime = Engine::kDefaultFrameTime) : harness(frameTime) {
        harness.engine.SetAnimation(&animation);
    }
    /// Puts the controller (built by the test) on a new object with a listener for `events`.
    Animator& Spawn(std::vector<std::string> events = {}) {
        // The three pointers are null until this runs, so `listener->then` can be set only after
        // Spawn.
        object = &GameObject::Create("Hero");
        animator = &object->AddComponent<Animator>();
        animator->controller = controller;
        listener = &object->AddComponent<Listener>();
        for (const std::string& e : events) listener->Answer(e);
        return *animator;
    }
};

TEST(Animator, ClipEventFiresOnceAtItsMomentOfEachPlay) {
    struct Case {
        const char* name;
        bool loop;
        float clipLength;
        float frameTime;
        int frames;
        size_t expectedCalls;
        float firstNotBefore, firstBefore;
    };
    // Event places are fractions of the clip. The second case plays 150 / 60 = 2.5 s and meets the
    // event at 0.4, 1.4 and 2.4 s: three calls. In the third the event lies at 0.04 s of each 0.1
    // s cycle, so 0.5 s holds 0.04, 0.14, 0.24, 0.34 and 0.44: three calls in the first frame and
    // two in the second. The first call is noted at 0.25 s, since game time moves by whole frames.
    const Case cases[] = {
        {"one-shot 1 s clip, 60 frames a second, for 2 s", false, 1.0f, 1.0f / 60.0f, 120, 1, 0.4f, 0.42f},
        {"looping 1 s clip, for 2.5 s", true, 1.0f, 1.0f / 60.0f, 150, 3, 0.4f, 0.42f},
        {"looping 0.1 s clip, frames of 0.25 s spanning cycles", true, 0.1f, 0.25f, 2, 5, 0.25f, 0.2501f},
    };
    for (const Case& c : cases) {
        Rig rig(c.frameTime);
        rig.controller->baseLayer().AddState("Cast", c.clipLength, c.loop).AddEvent(0.4f, "OnCast");
        rig.Spawn({"OnCast"});
        rig.harness.Step(c.frames);
        // Must be an ASSERT: with no calls, front() below would read an empty vector.
        ASSERT_EQ(rig.listener->calls.size(), c.expectedCalls) << c.name;
        EXPECT_GE(rig.listener->times.front(), c.firstNotBefore) << c.name;
        EXPECT_LT(rig.listener->times.front(), c.firstBefore) << c.name;
    }
}

TEST(Animator, TriggerSetTwiceBeforeItIsConsumedFiresOneTransition) {
    Rig rig;
    rig.controller->AddTrigger("SwordSlash");
    AnimatorLayer& base = rig.controller->baseLayer();
    base.AddState("Idle", 1.0f, true);
    base.AddState("SwordSlash", 1.0f, false).AddEvent(0.0f, "OnSlashStart");
    // A trigger may re-enter the state already playing, which is what would expose a second
    // pending trigger: the slash would start again on the next frame and OnSlashStart would be
    // noted twice.
    base.AddAnyStateTransition("SwordSlash").OnTrigger("SwordSlash");  // may restart itself
    Animator& animator = rig.Spawn({"OnSlashStart"});

    animator.SetTrigger("SwordSlash");
    // A trigger is a flag, not a counter, so setting it again while it is pending adds nothing.
    animator.SetTrigger("SwordSlash");
    EXPECT_TRUE(animator.GetBool("SwordSlash")) << "a trigger reads true while pending";
    rig.harness.Step(30);

    EXPECT_EQ(rig.listener->calls.size(), 1u) << "entered once, not restarted by a second pending trigger";
    EXPECT_FALSE(animator.GetBool("SwordSlash"));
    // 30 frames of 1/60 s. The full half second shows that the transition was taken at the start
    // of the first frame, which then played in the new state.
    EXPECT_NEAR(animator.GetCurrentStateInfo().time, 0.5f, 1e-4f);
}

TEST(Animator, PendingTriggerWaitsForATransitionThatCanTakeIt) {
    Rig rig(0.1f);
    rig.controller->AddTrigger("Attack");
    AnimatorLayer& base = rig.controller->baseLayer();
    // The state added first is the one a layer starts in, so the order of these calls matters.
    base.AddState("GetHit", 0.35f, false);
    base.AddState("Idle", 1.0f, true);
    base.AddState("Attack", 1.0f, false);
    base.AddTransition("GetHit", "Idle").AtClipEnd();
    base.AddTransition("Idle", "Attack").OnTrigger("Attack");
    Animator& animator = rig.Spawn();

    animator.SetTrigger("Attack");
    rig.harness.Step(3);  // 0.3 s: the hit reaction has no way to Attack
    EXPECT_TRUE(animator.IsInState("GetHit"));
    EXPECT_TRUE(animator.GetBool("Attack")) << "still pending";
    // The fourth frame reaches 0.4 s, so Idle is entered with 0.05 s left over. The trigger is not
    // taken in that remainder, although Idle has a transition for it.
    rig.harness.Step(1);  // the clip ends at 0.35 s: Idle
    EXPECT_TRUE(animator.IsInState("Idle"));
    rig.harness.Step(1);  // the next frame's transitions take the trigger
    EXPECT_TRUE(animator.IsInState("Attack"));
    EXPECT_FALSE(animator.GetBool("Attack"));
}

TEST(Animator, ResetTriggerWithdrawsAPendingTrigger) {
    Rig rig(0.1f);
    rig.controller->AddTrigger("Attack");
    rig.controller->baseLayer().AddState("Idle", 1.0f, true);
    rig.controller->baseLayer().AddState("Attack", 1.0f, false);
    rig.controller->baseLayer().AddTransition("Idle", "Attack").OnTrigger("Attack");
    Animator& animator = rig.Spawn();

    animator.SetTrigger("Attack");
    // Without this the first frame would take the transition to Attack, as nothing else stands in
    // its way.
    animator.ResetTrigger("Attack");
    rig.harness.Step(2);

    EXPECT_TRUE(animator.IsInState("Idle"));
}

TEST(Animator, BoolsDriveTransitionsAndAnAnyStateBoolDoesNotRestartThePlayingState) {
    Rig rig(0.1f);
    rig.controller->AddBool("NeutralRun");
    rig.controller->AddBool("Dead");
    AnimatorLayer& base = rig.controller->baseLayer();
    base.AddState("Idle", 1.0f, true);
    base.AddState("NeutralRun", 0.6f, true);
    base.AddState("Dead", 2.0f, false);
    base.AddTransition("Idle", "NeutralRun").When("NeutralRun", true);
    base.AddTransition("NeutralRun", "Idle").When("NeutralRun", false);
    // Unlike a trigger, a bool is not used up by the transition and stays true on later frames. A
    // transition that could re-enter its own state would therefore restart Dead on each frame and
    // hold its time near zero.
    base.AddAnyStateTransition("Dead").When("Dead", true);
    Animator& animator = rig.Spawn();

    animator.SetBool("NeutralRun", true);
    rig.harness.Step(8);  // 0.8 s of a 0.6 s loop
    AnimatorStateInfo run = animator.GetCurrentStateInfo();
    EXPECT_TRUE(run.IsName("NeutralRun"));
    // normalizedTime goes on counting over the cycles (1.333), while clipPosition wraps to the
    // place within the current one (0.333).
    EXPECT_NEAR(run.normalizedTime, 0.8f / 0.6f, 1e-4f) << "one cycle played and a third of the next";
    EXPECT_NEAR(run.clipPosition, 0.2f / 0.6f, 1e-4f);

    animator.SetBool("NeutralRun", false);
    rig.harness.Step(1);
    EXPECT_TRUE(animator.IsInState("Idle"));

    animator.SetBool("Dead", true);
    rig.harness.Step(5);
    AnimatorStateInfo dead = animator.GetCurrentStateInfo();
    EXPECT_TRUE(dead.IsName("Dead"));
    EXPECT_NEAR(dead.time, 0.5f, 1e-4f) << "the bool stays true but the state is not entered again";
    // 25 frames make 2.5 s, past the end of the 2 s clip. With no transition out of Dead, the
    // position stays at 1 instead of wrapping.
    rig.harness.Step(20);
    EXPECT_FLOAT_EQ(animator.GetCurrentStateInfo().clipPosition, 1.0f) << "a one-shot holds its last pose";
}

TEST(Animator, ClipEndHandsTheRestOfTheFrameToTheNextState) {
    Rig rig(0.1f);
    AnimatorLayer& base = rig.controller->baseLayer();
    // An event at 1.0 sits exactly on the clip's end and has to fire before the state is left. One
    // at 0.0 fires on entry, even when that happens in the middle of a frame.
    base.AddState("Spawn", 0.25f, false).AddEvent(1.0f, "OnSpawnEnd");
    base.AddState("Idle", 1.0f, true).AddEvent(0.0f, "OnIdle").AddEvent(0.1f, "OnIdleStep");
    base.AddTransition("Spawn", "Idle").AtClipEnd();
    Animator& animator = rig.Spawn({"OnSpawnEnd", "OnIdle", "OnIdleStep"});

    rig.harness.Step(3);  // 0.3 s: Spawn ends at 0.25 s, Idle has played 0.05 s

    EXPECT_TRUE(animator.IsInState("Idle"));
    EXPECT_NEAR(animator.GetCurrentStateInfo().time, 0.05f, 1e-4f);
    EXPECT_EQ(rig.listener->calls, (std::vector<std::string>{"OnSpawnEnd", "OnIdle"}));
    // Idle goes from 0.05 to 0.15 s and passes its event at 0.1 s. Had the rest of the third frame
    // been lost, Idle would have started later.
    rig.harness.Step(1);
    EXPECT_EQ(rig.listener->calls.back(), "OnIdleStep");
}

// The hero's combat pattern: the blow and end events of a one-shot attack; the end's handler asks to leave it
// with a trigger, which the next frame takes.
TEST(Animator, TriggerSetByAnEventHandlerIsTakenInTheNextFrame) {
    Rig rig(0.1f);
    rig.controller->AddTrigger("Firescratch");
    rig.controller->AddTrigger("CancelCombat");
    AnimatorLayer& base = rig.controller->baseLayer();
    base.AddState("Idle", 1.0f, true);
    base.AddState("Firescratch", 0.5f, false)
        .AddEvent(0.4f, "OnAnimationCombatStart")
        .AddEvent(1.0f, "OnAnimationCombatEnd");
    base.AddAnyStateTransition("Firescratch").OnTrigger("Firescratch");
    // Leaving depends on the trigger alone. There is no AtClipEnd transition, so without the
    // handler the attack would hold its last pose.
    base.AddTransition("Firescratch", "Idle").OnTrigger("CancelCombat");
    Animator& animator = rig.Spawn({"OnAnimationCombatStart", "OnAnimationCombatEnd"});
    // Set after Spawn, which creates the listener. The handler runs inside the animator's own
    // update, so it changes a parameter while that animator is advancing.
    rig.listener->then = [&](const std::string& name) {
        if (name == "OnAnimationCombatEnd") animator.SetTrigger("CancelCombat");
    };

    animator.SetTrigger("Firescratch");
    rig.harness.Step(5);  // the end event at 0.5 s
    EXPECT_EQ(rig.listener->calls, (std::vector<std::string>{"OnAnimationCombatStart", "OnAnimationCombatEnd"}));
    // The trigger was set during this frame, after its transitions had been decided, so the state
    // has not changed yet.
    EXPECT_TRUE(animator.IsInState("Firescratch"));
    rig.harness.Step(1);
    EXPECT_TRUE(animator.IsInState("Idle"));
    EXPECT_FALSE(animator.GetBool("CancelCombat"));
    // Another second of play checks that neither event comes again once the attack has been left.
    rig.harness.Step(10);
    EXPECT_EQ(rig.listener->calls.size(), 2u);
}

TEST(Animator, LayersPlaySideBySideOnSharedParameters) {
    Rig rig(0.1f);
    rig.controller->AddTrigger("OnePunch");
    rig.controller->AddTrigger("GetHit");
    AnimatorLayer& base = rig.controller->baseLayer();
    base.AddState("Idle", 1.0f, true);
    base.AddState("OnePunch", 1.0f, false);
    base.AddAnyStateTransition("OnePunch").OnTrigger("OnePunch");
    base.AddTransition("OnePunch", "Idle").AtClipEnd();
    // Parameters belong to the controller and are shared, but each layer has its own states and
    // current state. Layers are numbered in the order they are added, with the base layer as 0, so
    // this is layer 1 in the calls below.
    AnimatorLayer& hit = rig.controller->AddLayer("Hit");
    hit.AddState("None", 1.0f, true);
    hit.AddState("GetHit", 0.3f, false);
    hit.AddAnyStateTransition("GetHit").OnTrigger("GetHit");
    hit.AddTransition("GetHit", "None").AtClipEnd();
    Animator& animator = rig.Spawn();

    // Both are pending in the same frame, and each is taken by the layer that has a transition for
    // it.
    animator.SetTrigger("OnePunch");
    animator.SetTrigger("GetHit");
    rig.harness.Step(2);
    EXPECT_TRUE(animator.IsInState("OnePunch", 0));
    EXPECT_TRUE(animator.IsInState("GetHit", 1));
    // 0.5 s in all: the 0.3 s reaction has ended and returned to None, while the 1 s punch is half
    // way through.
    rig.harness.Step(3);
    EXPECT_TRUE(animator.IsInState("OnePunch", 0)) << "the hit reaction did not cut the punch short";
    EXPECT_TRUE(animator.IsInState("None", 1));
    EXPECT_NEAR(animator.GetCurrentStateInfo(0).time, 0.5f, 1e-4f);
}

TEST(Animator, ClipEventReachesEveryAnsweringComponentOfItsObjectOnly) {
    Rig rig;
    // OnNobody is answered by no listener. It comes round in both cycles, yet the warning expected
    // below appears once.
    rig.controller->baseLayer().AddState("Wave", 0.5f, true).AddEvent(0.1f, "OnWave").AddEvent(0.2f, "OnNobody");
    rig.Spawn({"OnWave"});
    // Thrown after the call is noted, so this listener still counts two calls. The second listener
    // is on the same object and must be reached all the same.
    rig.listener->then = [](const std::string&) { throw std::runtime_error("boom"); };
    Listener& second = rig.object->AddComponent<Listener>();
    second.Answer("OnWave");
    second.SetEnabled(false);  // an event is a call: it reaches disabled components too
    Listener& elsewhere = GameObject::Create("Other").AddComponent<Listener>();
    elsewhere.Answer("OnWave");

    rig.harness.Step(60);  // two cycles

    EXPECT_EQ(rig.listener->calls.size(), 2u);
    EXPECT_EQ(second.calls.size(), 2u) << "the first receiver's exception did not stop the event";
    EXPECT_TRUE(elsewhere.calls.empty());
    // Compares the first error alone, as the handler throws again in the second cycle.
    EXPECT_EQ(rig.harness.log.messages(LogLevel::Error)[0],
              TypeName(typeid(Listener)) + ".OnWave on 'Hero' threw: boom");
    EXPECT_EQ(rig.harness.log.messages(LogLevel::Warning),
              (std::vector<std::string>{"Animator on 'Hero': no component answers the event OnNobody of state Wave"}));
}

TEST(Animator, SwitchingTheAnimatorOffInAnEventStopsTheRestOfItsFrame) {
    // Three frames to the 0.5 s clip, about 0.167 s each. OnFall at 0.05 s and OnDust at 0.1 s
    // both fall within the first, so the stop has to take effect between two events of one frame.
    Rig rig(0.5f / 3.0f);
    rig.controller->baseLayer().AddState("Die", 0.5f, false).AddEvent(0.1f, "OnFall").AddEvent(0.2f, "OnDust");
    Animator& animator = rig.Spawn({"OnFall", "OnDust"});
    rig.listener->then = [&](const std::string& name) {
        if (name == "OnFall") rig.object->SetActive(false);
    };

    rig.harness.Step(1);  // both events lie inside the first frame
    EXPECT_EQ(rig.listener->calls, (std::vector<std::string>{"OnFall"}));
    rig.harness.Step(2);
    EXPECT_EQ(rig.listener->calls.size(), 1u) << "an inactive object's animator does not advance";

    rig.object->SetActive(true);
    // Play resumes from OnFall's moment, not from the end of the interrupted frame, so OnDust
    // still lies ahead. OnFall is not repeated; if it were, its handler would switch the object
    // off again.
    rig.harness.Step(1);
    EXPECT_EQ(rig.listener->calls, (std::vector<std::string>{"OnFall", "OnDust"})) << "it goes on where it stopped";
    EXPECT_TRUE(animator.IsInState("Die"));
}

TEST(Animator, UnknownOrMistypedParametersWarnAndChangeNothing) {
    Rig rig;
    rig.controller->AddTrigger("Attack");
    rig.controller->AddBool("Run");
    rig.controller->baseLayer().AddState("Idle", 1.0f, true);
    Animator& animator = rig.Spawn();

    // No frame is stepped in this test: the warnings come from the calls themselves, in call
    // order.
    animator.SetTrigger("Atack");
    animator.SetBool("Attack", true);
    animator.SetTrigger("Run");
    EXPECT_FALSE(animator.GetBool("Jump"));
    // Reading a trigger through GetBool is allowed and adds no warning; it is false because the
    // SetBool above was refused.
    EXPECT_FALSE(animator.GetBool("Attack"));
    EXPECT_FALSE(animator.GetBool("Run"));

    EXPECT_EQ(rig.harness.log.messages(LogLevel::Warning),
              (std::vector<std::string>{"Animator on 'Hero': SetTrigger names no parameter Atack",
                                        "Animator on 'Hero': Attack is a trigger, not a bool",
                                        "Animator on 'Hero': Run is a bool, not a trigger",
                                        "Animator on 'Hero': GetBool names no parameter Jump"}));
}

TEST(Animator, AnotherControllerStartsAfreshWithItsDefaults) {
    Rig rig;
    rig.controller->AddBool("Run", true);
    rig.controller->baseLayer().AddState("Idle", 1.0f, true);
    Animator& animator = rig.Spawn();
    // Moves Run away from its default, so that a value carried over to the next controller would
    // show.
    animator.SetBool("Run", false);
    rig.harness.Step(10);

    auto lab = std::make_shared<AnimatorController>("Lab");
    lab->AddBool("Run", true);
    lab->baseLayer().AddState("Pose", 2.0f, true);
    // No frame runs between this assignment and the checks, so the new controller has to be in
    // force by the first query. Both controllers have a parameter called Run, and the old false
    // must not survive under the shared name.
    animator.controller = lab;

    EXPECT_TRUE(animator.GetBool("Run"));
    EXPECT_TRUE(animator.IsInState("Pose"));
    EXPECT_FLOAT_EQ(animator.GetCurrentStateInfo().time, 0.0f);
}

}  // namespace
