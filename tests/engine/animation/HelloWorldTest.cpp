// The smallest use of animation: a mob-like controller that runs on a bool, attacks on a trigger, and tells its
// object when the blow lands through a clip event.
#include "engine/animation/AnimationEventReceiver.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Animator.h"
#include "tests/support/Harness.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;

class Fighter : public Component, public AnimationEventReceiver {
public:
    int blows = 0;
    void Awake() override {
        AnswerAnimationEvent("OnAttackHit", [this] { ++blows; });
    }
};

TEST(AnimationHelloWorld, TriggerPlaysTheAttackWhoseEventReachesTheObject) {
    test::Harness harness;
    AnimationSystem animation;
    harness.engine.SetAnimation(&animation);  // advances every animator after the routines

    auto controller = std::make_shared<AnimatorController>("Mob");
    controller->AddTrigger("Attack");
    controller->AddBool("Run");
    AnimatorLayer& base = controller->baseLayer();
    base.AddState("Idle", 1.0f, true);
    base.AddState("Run", 0.8f, true);
    base.AddState("Attack", 0.5f, false).AddEvent(0.4f, "OnAttackHit");
    base.AddTransition("Idle", "Run").When("Run", true);
    base.AddTransition("Run", "Idle").When("Run", false);
    base.AddAnyStateTransition("Attack").OnTrigger("Attack");
    base.AddTransition("Attack", "Idle").AtClipEnd();

    GameObject& mob = GameObject::Create("Mob");
    Animator& animator = mob.AddComponent<Animator>();
    animator.controller = controller;
    Fighter& fighter = mob.AddComponent<Fighter>();

    animator.SetBool("Run", true);
    harness.Step(1);
    EXPECT_TRUE(animator.IsInState("Run"));

    animator.SetTrigger("Attack");
    harness.Step(1);
    EXPECT_TRUE(animator.IsInState("Attack"));
    EXPECT_FALSE(animator.GetBool("Attack")) << "the transition consumed the trigger";

    harness.Step(40);  // two thirds of a second: the blow at 0.2 s, the clip's end at 0.5 s
    EXPECT_EQ(fighter.blows, 1);
    EXPECT_TRUE(animator.IsInState("Run")) << "back to Idle at the clip's end, then on to Run, as Run is still set";
}

}  // namespace
