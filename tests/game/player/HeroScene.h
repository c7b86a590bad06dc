#pragma once
// Small hero scenes for the player tests: an animator controller with the parameters the hero's facade uses, and a
// hero object built from a template (so its settings are in place before it wakes, as in the game).
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "game/flow/Constants.h"

#include <functional>
#include <memory>
#include <string>

namespace herotest {

/// Idle and the two runs, "GetHit", "CancelCombat" and one combat state per trigger of the outfits; each combat
/// clip lasts `combatLength` seconds with its blow at a third and its end at the last moment.
inline engine::AnimatorControllerPtr HeroAnimator(float combatLength = 0.6f) {
    auto controller = std::make_shared<engine::AnimatorController>("Hero");
    const std::string combats[] = {Constants::ANIM_1HMAGIC01,  Constants::ANIM_ONEPIECE,   Constants::ANIM_SWORDSLASH,
                                   Constants::ANIM_SLASHBIG,   Constants::ANIM_ONEPUNCH,   Constants::ANIM_FIRESCRATCH,
                                   Constants::ANIM_KAMEHAMEHA, Constants::ANIM_GROUNDPUNCH};
    for (const std::string& name : combats) controller->AddTrigger(name);
    controller->AddTrigger(Constants::ANIM_CANCELCOMBAT);
    controller->AddTrigger(Constants::ANIM_GETHIT);
    controller->AddBool(Constants::ANIM_NEUTRALRUN);
    controller->AddBool(Constants::ANIM_NARUTORUN);
    engine::AnimatorLayer& base = controller->baseLayer();
    base.AddState("Idle", 1.0f, true);
    base.AddState(Constants::ANIM_NEUTRALRUN, 0.7f, true);
    base.AddState(Constants::ANIM_NARUTORUN, 0.7f, true);
    base.AddTransition("Idle", Constants::ANIM_NEUTRALRUN).When(Constants::ANIM_NEUTRALRUN, true);
    base.AddTransition("Idle", Constants::ANIM_NARUTORUN).When(Constants::ANIM_NARUTORUN, true);
    base.AddTransition(Constants::ANIM_NEUTRALRUN, "Idle").When(Constants::ANIM_NEUTRALRUN, false);
    base.AddTransition(Constants::ANIM_NARUTORUN, "Idle").When(Constants::ANIM_NARUTORUN, false);
    for (const std::string& name : combats) {
        base.AddState(name, combatLength, false)
            .AddEvent(1.0f / 3.0f, "OnAnimationCombatStart")
            .AddEvent(1.0f, "OnAnimationCombatEnd");
        base.AddAnyStateTransition(name).OnTrigger(name);
        base.AddTransition(name, "Idle").OnTrigger(Constants::ANIM_CANCELCOMBAT);
    }
    return controller;
}

/// Instantiates a hero template whose builder is `build`, after an Animator running `controller`.
inline engine::GameObject& MakeHero(std::function<void(engine::GameObject&)> build,
                                    engine::AnimatorControllerPtr controller = HeroAnimator()) {
    engine::Template hero("Player", [build, controller](engine::GameObject& root) {
        root.tag = "Player";
        root.AddComponent<engine::Animator>().controller = controller;
        build(root);
    });
    return engine::Instantiate(hero);
}

}  // namespace herotest
