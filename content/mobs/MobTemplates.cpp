#include "content/mobs/MobTemplates.h"

#include "content/mobs/MobLooks.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Material.h"
#include "engine/core/Mesh.h"
#include "engine/navigation/NavigationAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "game/arena/CoinSpawner.h"
#include "game/combat/HeroAttackKinds.h"
#include "game/combat/MobAttackKinds.h"
#include "game/mobs/MobCombatController.h"
#include "game/mobs/MobData.h"
#include "game/mobs/MobManager.h"
#include "game/mobs/MobMovement.h"

#include <string>

#include <memory>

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

// What every mob carries whatever its kind.
void AddMobBody(engine::GameObject& root, const MobsSettings& s, int level, float speed,
                const engine::AnimatorControllerPtr& animator) {
    root.tag = "Mob";
    auto& data = root.AddComponent<MobData>();
    data.level = level;
    data.speed = speed;

    auto& agent = root.AddComponent<engine::NavigationAgent>();
    agent.agentType = engine::NavigationAgentType::Mob;
    agent.radius = s.agentRadius;
    agent.height = s.agentHeight;
    // Placed first, then enabled by its arena once the mob stands where it was spawned.
    agent.SetEnabled(false);

    auto& body = root.AddComponent<engine::Rigidbody>();
    body.isKinematic = true;
    body.useGravity = false;
    auto& capsule = root.AddComponent<engine::CapsuleCollider>();
    capsule.radius = s.colliderRadius;
    capsule.height = s.colliderHeight;
    capsule.center = engine::Vector3(0.0f, s.colliderHeight * 0.5f, 0.0f);

    root.AddComponent<engine::Animator>().controller = animator;
    root.AddComponent<CoinSpawner>().nbCoins = s.coinsPerMob;
    root.AddComponent<MobManager>();
}

engine::Template MeleeMob(const MobsSettings& s, int level, const engine::AnimatorControllerPtr& animator) {
    return engine::Template("MobMelee" + std::to_string(level), [s, level, animator](engine::GameObject& root) {
        AddMobBody(root, s, level, s.speedMelee, animator);
        AddMobLook(root, s, MobLook::melee, level);
        root.AddComponent<MobMoveToPlayer>().frequencyRefresh = s.frequencyRefreshMelee;
        auto& combat = root.AddComponent<MobCombatController>();
        combat.isMeleeAttack = true;
        combat.freqenceAttack = s.freqenceAttackMelee;
        combat.distanceAttack = s.distanceAttackMelee;
        auto& attack = root.AddComponent<MeleeFix>();
        attack.isMobAttack = true;
        attack.positionOffset = engine::Vector3(0.0f, s.colliderHeight * 0.5f, s.colliderRadius + 0.5f);
    });
}

engine::Template RangeMob(const MobsSettings& s, int level, const engine::AnimatorControllerPtr& animator) {
    return engine::Template("MobRange" + std::to_string(level), [s, level, animator](engine::GameObject& root) {
        AddMobBody(root, s, level, s.speedRange, animator);
        AddMobLook(root, s, MobLook::range, level);
        root.AddComponent<MobMoveAwayFromPlayer>().distanceFromPlayer = s.distanceFromPlayerRange;
        auto& combat = root.AddComponent<MobCombatController>();
        combat.isRangeAttack = true;
        combat.freqenceAttack = s.freqenceAttackRange;
        auto& attack = root.AddComponent<RangeSingleMob>();
        attack.isMobAttack = true;
        attack.delayAttack = s.delayAttackRange;
        attack.projectileOffset = engine::Vector3(0.0f, s.colliderHeight * 0.5f, 0.0f);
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
    return templates;
}

}  // namespace content
