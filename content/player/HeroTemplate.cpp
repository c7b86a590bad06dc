#include "content/player/HeroTemplate.h"

#include "content/camera/EffectTemplates.h"
#include "content/lab/OutfitCatalogue.h"
#include "content/player/HeroPose.h"
#include "engine/animation/Animator.h"
#include "engine/animation/PosedFigure.h"
#include "engine/core/GameObject.h"
#include "engine/core/Material.h"
#include "engine/core/Mesh.h"
#include "engine/navigation/NavigationAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "game/combat/PlayerAutoTarget.h"
#include "game/combat/PlayerCombat.h"
#include "game/combat/PlayerCombatController.h"
#include "game/flow/Constants.h"
#include "game/lab/ClothManager.h"
#include "game/player/PlayerAnimatorController.h"
#include "game/player/PlayerConfigurator.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerMovement.h"
#include "game/player/PlayerVFX.h"
#include "game/player/PlayerWeapon.h"

#include <memory>
#include <string>

namespace content {

std::span<const CombatClip> HeroCombatClips() {
    // The blow lands where the move peaks; the end comes a little before the clip's last pose so the next attack
    // of the queue follows without a pause.
    // clang-format off
    static const CombatClip clips[8] = {
        {"1HMagic01", 0.6f, 0.40f, 0.90f},  {"OnePiece", 0.8f, 0.40f, 0.90f},   {"SwordSlash", 0.6f, 0.45f, 0.90f},
        {"SlashBig", 0.8f, 0.45f, 0.90f},   {"OnePunch", 0.7f, 0.50f, 0.90f},   {"Firescratch", 0.7f, 0.40f, 0.90f},
        {"Kamehameha", 1.2f, 0.45f, 0.95f}, {"GroundPunch", 0.9f, 0.55f, 0.92f},
    };
    // clang-format on
    return clips;
}

engine::AnimatorControllerPtr HeroAnimatorController(const PlayerSettings& settings) {
    auto controller = std::make_shared<engine::AnimatorController>("Hero");
    for (const CombatClip& clip : HeroCombatClips()) controller->AddTrigger(clip.name);
    controller->AddTrigger(Constants::ANIM_CANCELCOMBAT);
    controller->AddTrigger(Constants::ANIM_GETHIT);
    controller->AddBool(Constants::ANIM_NEUTRALRUN);
    controller->AddBool(Constants::ANIM_NARUTORUN);

    engine::AnimatorLayer& base = controller->baseLayer();
    base.AddState("Idle", 1.5f, true);
    base.AddState(Constants::ANIM_NEUTRALRUN, 0.7f, true);
    base.AddState(Constants::ANIM_NARUTORUN, 0.6f, true);
    for (const std::string& run : {Constants::ANIM_NEUTRALRUN, Constants::ANIM_NARUTORUN}) {
        base.AddTransition("Idle", run).When(run, true);
        base.AddTransition(run, "Idle").When(run, false);
    }
    // "CancelCombat" takes the hero back to locomotion, running again if the stick is still held. It is checked
    // from any state and before the combat triggers: the end of one combat animation may still be pending when
    // the next one is asked for, and must be used up first rather than cut the new one short.
    for (const std::string& run : {Constants::ANIM_NEUTRALRUN, Constants::ANIM_NARUTORUN})
        base.AddAnyStateTransition(run).OnTrigger(Constants::ANIM_CANCELCOMBAT).When(run, true);
    base.AddAnyStateTransition("Idle").OnTrigger(Constants::ANIM_CANCELCOMBAT);
    for (const CombatClip& clip : HeroCombatClips()) {
        base.AddState(clip.name, clip.length * settings.combatSpeed, false)
            .AddEvent(clip.blow, "OnAnimationCombatStart")
            .AddEvent(clip.end, "OnAnimationCombatEnd");
        base.AddAnyStateTransition(clip.name).OnTrigger(clip.name);
    }
    // The hit reaction plays on a layer of its own, so it never cuts a combat animation short (whose end event
    // frees the combat loop).
    engine::AnimatorLayer& hit = controller->AddLayer("Hit");
    hit.AddState("None", 1.0f, true);
    hit.AddState(Constants::ANIM_GETHIT, settings.hitLength, false);
    hit.AddAnyStateTransition(Constants::ANIM_GETHIT).OnTrigger(Constants::ANIM_GETHIT);
    hit.AddTransition(Constants::ANIM_GETHIT, "None").AtClipEnd();
    return controller;
}

// The bare arms from the shoulders to the hands, in skin colour, so a sleeveless outfit still shows two arms that
// swing with the pose.
void AddArms(engine::Transform& model) {
    engine::MaterialPtr skin = engine::Material::Create("Arm");
    skin->color = engine::Color(0.98f, 0.84f, 0.70f, 1.0f);
    const engine::MeshPtr mesh = engine::MakeCapsule(0.065f, 0.46f, 8);
    for (float side : {-1.0f, 1.0f}) {
        engine::GameObject& arm = engine::GameObject::Create(side < 0 ? "ArmLeft" : "ArmRight", &model);
        arm.transform().SetLocalPosition(engine::Vector3((kShoulderX + 0.04f) * side, kShoulderY - 0.2f, 0.0f));
        arm.transform().SetLocalEulerAngles(engine::Vector3(0.0f, 0.0f, 7.0f * side));
        auto& renderer = arm.AddComponent<engine::MeshRenderer>();
        renderer.mesh = mesh;
        renderer.SetSharedMaterial(skin);
    }
}

engine::Template HeroTemplate(const PlayerSettings& settings) {
    const engine::AnimatorControllerPtr animator = HeroAnimatorController(settings);
    return engine::Template("Player", [settings, animator](engine::GameObject& root) {
        root.tag = "Player";

        auto& agent = root.AddComponent<engine::NavigationAgent>();
        agent.agentType = engine::NavigationAgentType::Hero;
        agent.radius = settings.agentRadius;
        agent.height = settings.agentHeight;
        agent.baseOffset = settings.agentBaseOffset;
        agent.speed = 0.0f;  // the movement's ramp counter

        auto& body = root.AddComponent<engine::Rigidbody>();
        body.isKinematic = true;
        body.useGravity = false;
        auto& capsule = root.AddComponent<engine::CapsuleCollider>();
        capsule.radius = settings.colliderRadius;
        capsule.height = settings.colliderHeight;
        capsule.center = engine::Vector3(0.0f, settings.colliderHeight * 0.5f, 0.0f);

        root.AddComponent<engine::Animator>().controller = animator;
        root.AddComponent<PlayerAnimatorController>().animationRun = Constants::ANIM_NEUTRALRUN;

        const CharacterModel model = AddCharacterModel(root);
        AddArms(*model.model);
        auto& figure = root.AddComponent<engine::PosedFigure>();
        figure.figure = model.model;
        figure.poses = HeroPoses();
        root.AddComponent<ClothManager>().CharacterTransform = root.transform();
        root.AddComponent<PlayerWeapon>().ListWeapons = AddWeapons(model);

        auto& combat = root.AddComponent<PlayerCombat>();
        for (bool special : {false, true}) {
            engine::GameObject& holder =
                engine::GameObject::Create(special ? "SpecialStrikeVFX" : "NormalStrikeVFX", &root.transform());
            auto& vfx = holder.AddComponent<PlayerVFX>();
            vfx.vfxTemplate = StrikeAuraEffect(special);
            vfx.vfxOffset = special ? settings.specialStrikeVfxOffset : settings.normalStrikeVfxOffset;
            vfx.vfxScale = special ? settings.specialStrikeVfxScale : settings.normalStrikeVfxScale;
            (special ? combat.specialAttackPlayerVFX : combat.normalAttackPlayerVFX) = vfx;
        }
        root.AddComponent<PlayerCombatController>();

        // The joystick and the speed range are the game flow's: it hands them over when it creates the hero.
        root.AddComponent<PlayerMovement>();
        root.AddComponent<PlayerAutoTarget>();
        root.AddComponent<PlayerController>();
        root.AddComponent<PlayerConfigurator>();
    });
}

}  // namespace content
