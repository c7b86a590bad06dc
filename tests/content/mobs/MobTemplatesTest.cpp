// The mob templates: each kind at each level carries the whole mob (data at its level, manager, the movement and
// attack of its kind, combat controller, coins, a disabled mob agent, animator parameters, a solid capsule without a
// body, the tag "Mob"), and no two templates look alike.
#include "content/mobs/MobTemplates.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Material.h"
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
#include "tests/support/Harness.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace {

using content::MobKind;
using engine::GameObject;

// The look of a mob as a player sees it: the shapes of its parts and their colours.
std::string Look(const GameObject& mob) {
    // Each part adds mesh name, vertex count and colour, in the order the renderers are returned.
    // Size and position are left out, so two mobs that differ only in scale give the same text and
    // count as looking alike. A renderer without a material gets the default colour.
    std::string look;
    for (const engine::MeshRenderer* r : mob.GetComponentsInChildren<engine::MeshRenderer>()) {
        const engine::Color c = r->sharedMaterial() ? r->sharedMaterial()->color : engine::Color{};
        look += r->mesh->name + "/" + std::to_string(r->mesh->vertices.size()) + "/" + std::to_string(c.r) + "," +
                std::to_string(c.g) + "," + std::to_string(c.b) + ";";
    }
    return look;
}

TEST(MobTemplates, EveryKindAtEveryLevelCarriesTheWholeMobAndLooksItsOwn) {
    test::Harness harness;
    const std::vector<content::MobTemplate> templates = content::MobTemplates(content::MobsSettings());
    // Sets, so a repeated kind and level, or a repeated look, adds nothing; the two counts at the
    // end rely on this.
    std::set<std::tuple<MobKind, int>> made;
    std::set<std::string> looks;
    for (const content::MobTemplate& t : templates) {
        // The checks run on an instance, not on the template, so they cover what a spawned mob
        // really carries.
        GameObject& mob = engine::Instantiate(t.mob);
        SCOPED_TRACE(mob.name);
        made.insert({t.kind, t.level});
        EXPECT_EQ(mob.tag, "Mob");
        ASSERT_TRUE(mob.GetComponent<MobData>());
        EXPECT_EQ(mob.GetComponent<MobData>()->level, t.level);
        EXPECT_TRUE(mob.GetComponent<MobManager>());
        EXPECT_TRUE(mob.GetComponent<CoinSpawner>());
        // The count goes through the base class, so it takes in every kind of movement. Together
        // with the check per kind below, it proves that a mob has the movement of its own kind and
        // no second one.
        EXPECT_EQ(mob.GetComponents<MobMovement>().size(), 1u);
        ASSERT_EQ(mob.GetComponents<CombatAttack>().size(), 1u) << "exactly one attack";
        // Taken as the base class here; the casts in the switch then tell which concrete attack it
        // is.
        const CombatAttack& attack = *mob.GetComponent<CombatAttack>();
        EXPECT_TRUE(attack.isMobAttack);
        const MobCombatController& combat = *mob.GetComponent<MobCombatController>();
        switch (t.kind) {
            case MobKind::melee:
                EXPECT_TRUE(mob.GetComponent<MobMoveToPlayer>()) << "melee chases";
                EXPECT_TRUE(dynamic_cast<const MeleeFix*>(&attack));
                // All three flags are checked for each kind, so a mob with the right flag and a
                // second one set by mistake fails too.
                EXPECT_TRUE(combat.isMeleeAttack && !combat.isRangeAttack && !combat.isZoneAttack);
                break;
            case MobKind::range:
                EXPECT_TRUE(mob.GetComponent<MobMoveAwayFromPlayer>()) << "ranged keeps away";
                EXPECT_TRUE(dynamic_cast<const RangeSingleMob*>(&attack));
                EXPECT_TRUE(!combat.isMeleeAttack && combat.isRangeAttack && !combat.isZoneAttack);
                break;
            case MobKind::zone:
                EXPECT_TRUE(mob.GetComponent<MobMoveToRandom>()) << "zone wanders";
                EXPECT_TRUE(dynamic_cast<const ZoneFixMob*>(&attack) || dynamic_cast<const ZoneAroundMob*>(&attack));
                EXPECT_TRUE(!combat.isMeleeAttack && !combat.isRangeAttack && combat.isZoneAttack);
                // A cast to a reference throws std::bad_cast instead of giving null, so a zone
                // attack of either type has to be a ZoneFixMob or derive from it. The comparison
                // is strict: a timeOut equal to the delay fails.
                EXPECT_GT(attack.timeOut, dynamic_cast<const ZoneFixMob&>(attack).vfxTemplateOnZoneDelay)
                    << "its zone hurts before it goes";
                break;
        }
        const auto& agent = *mob.GetComponent<engine::NavigationAgent>();
        EXPECT_EQ(agent.agentType, engine::NavigationAgentType::Mob);
        EXPECT_FALSE(agent.enabled()) << "its arena enables it";
        const engine::Animator& animator = *mob.GetComponent<engine::Animator>();
        ASSERT_TRUE(animator.controller);
        // FindParameter gives an index, so 0 is a valid answer and only a negative one means that
        // the parameter is missing.
        EXPECT_GE(animator.controller->FindParameter("Attack"), 0);
        EXPECT_GE(animator.controller->FindParameter("Run"), 0);
        ASSERT_TRUE(mob.GetComponent<engine::CapsuleCollider>());
        EXPECT_FALSE(mob.GetComponent<engine::CapsuleCollider>()->isTrigger);
        EXPECT_FALSE(mob.GetComponent<engine::Rigidbody>()) << "two mobs are never a pair for the physics";
        looks.insert(Look(mob));
    }
    // Nine distinct pairs can only be reached when each of the three kinds is there at each of the
    // three levels.
    EXPECT_EQ(made.size(), 9u) << "three kinds at levels 1, 2 and 3";
    // Compared with the number of templates, so a single pair of equal looks makes the set smaller
    // and fails.
    EXPECT_EQ(looks.size(), templates.size()) << "a look of its own per kind and level";
}

}  // namespace
