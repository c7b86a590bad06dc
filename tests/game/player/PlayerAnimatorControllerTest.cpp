// The hero's animation facade: locomotion requests that reach the animator only on a change, combat animations
// played one at a time from trigger to blow to end, the time limit that ends one by itself, and end events that
// count once.
#include "game/player/PlayerAnimatorController.h"

#include "engine/animation/AnimationSystem.h"
#include "engine/core/Time.h"
#include "tests/game/player/HeroScene.h"
#include "tests/support/Harness.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

namespace {

using namespace engine;

// Runs the hero's animation facade on an Animator and records what it announces. The fixture
// builds the hero, subscribes to the blow and end events, installs the animation system and steps
// one frame. From there a test either steps the harness, so that clip events and the time limit
// drive the facade, or calls the facade directly and reads the animator's flags before a frame can
// consume them. Both ways append to `events`, so its order is the order of the callbacks.
struct HeroAnimation : testing::Test {
    explicit HeroAnimation(float combatLength = 0.6f)
        : hero(herotest::MakeHero([](GameObject& root) { root.AddComponent<PlayerAnimatorController>(); },
                                  herotest::HeroAnimator(combatLength))),
          facade(*hero.GetComponent<PlayerAnimatorController>()),
          animator(*hero.GetComponent<Animator>()) {
        // The name of the state playing at that moment is stored too, so a blow raised from the
        // wrong state shows up in the comparison.
        facade.OnAnimationCombatStartEvent.Add(
            [this] { events.push_back("blow " + std::string(animator.GetCurrentStateInfo().name())); });
        facade.OnAnimationCombatEndEvent.Add([this] { events.push_back("end"); });
        harness.engine.SetAnimation(&animation);
        harness.Step(1);
    }

    // Members are initialised in this order: the harness is up before MakeHero instantiates, and
    // `hero` exists before `facade` and `animator` are looked up on it.
    test::Harness harness;
    AnimationSystem animation;
    GameObject& hero;
    PlayerAnimatorController& facade;
    Animator& animator;
    std::vector<std::string> events;
};

TEST_F(HeroAnimation, ACombatAnimationPlaysFromTriggerToBlowToEndThenReturnsToLocomotion) {
    facade.SetCombatAnimation(Constants::ANIM_KAMEHAMEHA, -1.0f);
    EXPECT_TRUE(facade.isCombatBusy);
    harness.Step(1);
    EXPECT_TRUE(animator.IsInState(Constants::ANIM_KAMEHAMEHA));
    // Together with the step above, these must pass 0.2 s, where the blow sits, yet stay short of
    // 0.6 s, where the end event sits.
    harness.Step(20);  // a third of the 0.6 s clip
    EXPECT_EQ(events, (std::vector<std::string>{"blow Kamehameha"}));
    EXPECT_TRUE(facade.isCombatBusy);
    harness.Step(30);
    EXPECT_EQ(events, (std::vector<std::string>{"blow Kamehameha", "end"}));
    EXPECT_FALSE(facade.isCombatBusy);
    harness.Step(2);
    EXPECT_TRUE(animator.IsInState("Idle"));  // "CancelCombat" took it back
}

TEST_F(HeroAnimation, ASecondEndEventForOneCombatAnimationHasNoEffect) {
    facade.SetCombatAnimation(Constants::ANIM_ONEPUNCH, -1.0f);
    // Called by hand with no frame in between, so the "CancelCombat" trigger stays pending and can
    // be read as a bool.
    facade.OnAnimationCombatEnd();
    EXPECT_TRUE(animator.GetBool(Constants::ANIM_CANCELCOMBAT));
    animator.ResetTrigger(Constants::ANIM_CANCELCOMBAT);
    facade.OnAnimationCombatEnd();
    EXPECT_FALSE(animator.GetBool(Constants::ANIM_CANCELCOMBAT));
    EXPECT_EQ(events, (std::vector<std::string>{"end"}));
    facade.OnAnimationCombatStart();  // the blow is not guarded by the busy flag
    EXPECT_EQ(events.size(), 2u);
}

// With 5 s clips the end event sits far beyond the 0.5 s limit, so the end seen in the test comes
// from the limit.
struct LongClips : HeroAnimation {
    LongClips() : HeroAnimation(5.0f) {}
};

TEST_F(LongClips, WithoutAnEndEventTheTimeLimitEndsTheCombatAnimationTheFirstFramePastIt) {
    const float started = Time::time;
    float endedAt = -1.0f;
    facade.OnAnimationCombatEndEvent.Add([&] { endedAt = Time::time; });
    facade.SetCombatAnimation(Constants::ANIM_SLASHBIG, 0.5f);
    harness.Step(60);
    EXPECT_EQ(std::count(events.begin(), events.end(), "end"), 1);
    EXPECT_FALSE(facade.isCombatBusy);
    // The end must come strictly after the limit but within one frame of it; 1e-5 absorbs float
    // rounding. Had the callback not run, `endedAt` would still be -1 and this check would fail.
    EXPECT_GT(endedAt - started, 0.5f);
    EXPECT_LE(endedAt - started, 0.5f + harness.frameTime + 1e-5f);
    EXPECT_TRUE(animator.IsInState("Idle"));
}

TEST_F(HeroAnimation, LocomotionRequestsReachTheAnimatorOnlyOnAChangeOrWhenForced) {
    struct Step {
        const char* what;
        bool run;  // SetCharacterRun, else SetCharacterIdle
        bool force;
        bool before, after;  // "NeutralRun" before and after the request
    };
    // The hero starts marked as running, so the first idle request always applies.
    const Step steps[] = {
        {"first idle request applies", false, false, true, false},
        {"idle again changes nothing", false, false, true, true},
        {"forced idle applies", false, true, true, false},
        {"run from idle applies", true, false, false, true},
        {"run again changes nothing", true, false, false, false},
        {"forced run applies", true, true, false, true},
        {"idle from running applies", false, false, true, false},
    };
    for (const Step& s : steps) {
        // Written behind the facade's back, so a dropped request shows as this value left alone:
        // "idle again" starts at true and stays true. The facade's own state carries over from row
        // to row, so the order of the rows matters.
        animator.SetBool(Constants::ANIM_NEUTRALRUN, s.before);
        if (s.run) facade.SetCharacterRun(s.force);
        else facade.SetCharacterIdle(s.force);
        EXPECT_EQ(animator.GetBool(Constants::ANIM_NEUTRALRUN), s.after) << s.what;
    }
}

TEST_F(HeroAnimation, TheRunRequestSetsTheBoolTheOutfitChoseAndIdleClearsBoth) {
    // The hero starts marked as running, so without this an unforced run request would be dropped
    // as no change.
    facade.SetCharacterIdle(false);
    facade.animationRun = Constants::ANIM_NARUTORUN;
    facade.SetCharacterRun(false);
    EXPECT_TRUE(animator.GetBool(Constants::ANIM_NARUTORUN));
    EXPECT_FALSE(animator.GetBool(Constants::ANIM_NEUTRALRUN));
    harness.Step(2);
    EXPECT_TRUE(animator.IsInState(Constants::ANIM_NARUTORUN));
    facade.SetCharacterIdle(false);
    EXPECT_FALSE(animator.GetBool(Constants::ANIM_NARUTORUN));
}

TEST_F(HeroAnimation, TwoHitsInOneFrameLeaveOneHitReactionPending) {
    facade.SetCharacterHit();
    facade.SetCharacterHit();
    EXPECT_TRUE(animator.GetBool(Constants::ANIM_GETHIT));
    // The test controller has no transition on "GetHit", so stepping would not consume the
    // trigger; it is reset by hand.
    animator.ResetTrigger(Constants::ANIM_GETHIT);
    EXPECT_FALSE(animator.GetBool(Constants::ANIM_GETHIT));  // one pending trigger, consumed once
}

}  // namespace
