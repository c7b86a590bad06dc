#include "content/mobs/MobTemplates.h"

#include "content/mobs/MobFeedback.h"
#include "content/mobs/MobLooks.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Material.h"
#include "engine/core/Mesh.h"
#include "engine/navigation/NavigationAgent.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "game/arena/CoinSpawner.h"
#include "game/combat/CombatLayers.h"
#include "game/combat/HeroAttackKinds.h"
#include "game/combat/MobAttackKinds.h"
#include "game/mobs/MobCombatController.h"
#include "game/mobs/MobData.h"
#include "game/mobs/MobManager.h"
#include "game/mobs/MobMovement.h"

#include <memory>
#include <string>

namespace content {

namespace {

engine::AnimatorControllerPtr MobAnimatorController() {
    auto controller = std::make_shared<engine::AnimatorController>("Mob");
    controller->AddTrigger("Attack");
    controller->AddBool("Run");
    engine::AnimatorLayer& base = controller->baseLayer();
    base.AddState("Idle", 1.0f, true);
    base.AddState("Run", 0.8f, true);
    base.AddState("Attack", 0.8f, false);
    base.AddTransition("Idle", "Run").When("Run", true);
    base.AddTransition("Run", "Idle").When("Run", false);
    base.AddAnyStateTransition("Attack").OnTrigger("Attack");
    base.AddTransition("Attack", "Idle").AtClipEnd();
    return controller;
}

// The marks of a zone strike on the ground: a flat disc, orange while it warns and red while it hurts. Under the
// zone, whose damage volume the attack scales, so the disc is given the volume's size.
engine::Template ZoneMark(const char* name, const engine::Color& color) {
    return engine::Template(name, [color](engine::GameObject& root) {
        auto& renderer = root.AddComponent<engine::MeshRenderer>();
        renderer.mesh = engine::MakeDisc(0.5f);
        engine::MaterialPtr material = engine::Material::Create("ZoneMobMark");
        material->color = color;
        renderer.SetSharedMaterial(material);
    });
}

// What every mob carries whatever its kind.
void AddMobBody(engine::GameObject& root, const MobsSettings& s, int level, float speed,
                const engine::AnimatorControllerPtr& animator) {
    root.tag = "Mob";
    root.layer = combat::kMobLayer;  // the other mobs' attacks pass through it unseen
    auto& data = root.AddComponent<MobData>();
    data.level = level;
    data.speed = speed;

    auto& agent = root.AddComponent<engine::NavigationAgent>();
    agent.agentType = engine::NavigationAgentType::Mob;
    agent.radius = s.agentRadius;
    agent.height = s.agentHeight;
    // Placed first, then enabled by its arena once the mob stands where it was spawned.
    agent.SetEnabled(false);

    // A solid capsule without a rigid body: the hero's damage volumes and the hero carry bodies of their own, so
    // they still meet it, while two mobs (no body on either side) are never a pair for the physics. A kinematic
    // body here would make every two touching mobs of a crowd a contact to compute and report, each step.
    auto& capsule = root.AddComponent<engine::CapsuleCollider>();
    capsule.radius = s.colliderRadius;
    capsule.height = s.colliderHeight;
    capsule.center = engine::Vector3(0.0f, s.colliderHeight * 0.5f, 0.0f);

    root.AddComponent<engine::Animator>().controller = animator;
    root.AddComponent<CoinSpawner>().nbCoins = s.coinsPerMob;
    root.AddComponent<MobManager>();
}

// The combat controller of one kind (`kind` names its flag) and the mob's one attack, which hurts the hero.
template <class Attack>
Attack& AddAttack(engine::GameObject& root, bool MobCombatController::*kind, float freqenceAttack) {
    auto& combat = root.AddComponent<MobCombatController>();
    combat.*kind = true;
    combat.freqenceAttack = freqenceAttack;
    auto& attack = root.AddComponent<Attack>();
    attack.isMobAttack = true;
    return attack;
}

engine::Template MeleeMob(const MobsSettings& s, int level, const engine::AnimatorControllerPtr& animator) {
    return engine::Template("MobMelee" + std::to_string(level), [s, level, animator](engine::GameObject& root) {
        AddMobBody(root, s, level, s.speedMelee, animator);
        AddMobLook(root, s, MobLook::melee, level);
        AddMobFeedback(root);
        root.AddComponent<MobMoveToPlayer>().frequencyRefresh = s.frequencyRefreshMelee;
        auto& attack = AddAttack<MeleeFix>(root, &MobCombatController::isMeleeAttack, s.freqenceAttackMelee);
        root.GetComponent<MobCombatController>()->distanceAttack = s.distanceAttackMelee;
        attack.positionOffset = engine::Vector3(0.0f, s.colliderHeight * 0.5f, s.colliderRadius + 0.5f);
    });
}

engine::Template RangeMob(const MobsSettings& s, int level, const engine::AnimatorControllerPtr& animator) {
    return engine::Template("MobRange" + std::to_string(level), [s, level, animator](engine::GameObject& root) {
        AddMobBody(root, s, level, s.speedRange, animator);
        AddMobLook(root, s, MobLook::range, level);
        AddMobFeedback(root);
        root.AddComponent<MobMoveAwayFromPlayer>().distanceFromPlayer = s.distanceFromPlayerRange;
        auto& attack = AddAttack<RangeSingleMob>(root, &MobCombatController::isRangeAttack, s.freqenceAttackRange);
        attack.delayAttack = s.delayAttackRange;
        attack.projectileOffset = engine::Vector3(0.0f, s.colliderHeight * 0.5f, 0.0f);
    });
}

engine::Template ZoneMob(const MobsSettings& s, int level, const engine::AnimatorControllerPtr& animator) {
    return engine::Template("MobZone" + std::to_string(level), [s, level, animator](engine::GameObject& root) {
        AddMobBody(root, s, level, s.speedZone, animator);
        AddMobLook(root, s, MobLook::zone, level);
        AddMobFeedback(root);
        root.AddComponent<MobMoveToRandom>().frequencyRefresh = s.frequencyRefreshZone;
        // A zone where the hero stood: a warning first, hurting only after a further delay, so it can be dodged.
        auto& attack = AddAttack<ZoneFixMob>(root, &MobCombatController::isZoneAttack, s.freqenceAttackZone);
        attack.delayAttack = s.delayAttackZone;
        attack.vfxTemplateOnZoneDelay = s.warningZone;
        attack.timeOut = s.warningZone + s.hurtZone;
        attack.damageZoneScale = s.scaleZone;
        attack.vfxTemplateOnZoneIndic = ZoneMark("ZoneMobWarning", engine::Color(1.0f, 0.6f, 0.1f, 0.6f));
        attack.vfxTemplateOnZoneIndicScale = s.scaleZone;
        attack.vfxTemplateOnZoneIndicOffset = engine::Vector3(0.0f, 0.02f, 0.0f);  // just above the floor it marks
        attack.vfxTemplateOnZone = ZoneMark("ZoneMobHurt", engine::Color(0.95f, 0.15f, 0.1f, 0.8f));
        attack.vfxTemplateOnZoneScale = s.scaleZone;
        attack.vfxTemplateOnZoneOffset = engine::Vector3(0.0f, 0.03f, 0.0f);
    });
}

}  // namespace

std::vector<MobTemplate> MobTemplates(const MobsSettings& settings) {
    const engine::AnimatorControllerPtr animator = MobAnimatorController();
    std::vector<MobTemplate> templates;
    for (int level = 1; level <= 3; ++level)
        templates.push_back({MeleeMob(settings, level, animator), MobKind::melee, level});
    for (int level = 1; level <= 3; ++level)
        templates.push_back({RangeMob(settings, level, animator), MobKind::range, level});
    for (int level = 1; level <= 3; ++level)
        templates.push_back({ZoneMob(settings, level, animator), MobKind::zone, level});
    return templates;
}

}  // namespace content
