#pragma once
// Mob scenes: the combat fixture's managers and stand-in hero, and a mob built from pieces chosen by the test.

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/storage/Prefs.h"
#include "game/flow/Constants.h"
#include "game/mobs/MobCombatController.h"
#include "game/mobs/MobData.h"
#include "game/mobs/MobManager.h"
#include "game/mobs/MobMovement.h"
#include "tests/game/combat/CombatScene.h"

#include <functional>

namespace mobtest {

class MobFixture : public combattest::CombatFixture {
protected:
    /// A mob of `level` at `position` with a navigation agent (enabled or not) and no surface, the pieces of
    /// `extra` added after MobData.
    engine::GameObject& MakeMob(const engine::Vector3& position, int level,
                                const std::function<void(engine::GameObject&)>& extra = {}, bool agentOn = true) {
        engine::Template mob("Mob", [level, extra, agentOn](engine::GameObject& root) {
            root.tag = "Mob";
            root.AddComponent<MobData>().level = level;
            root.AddComponent<engine::NavigationAgent>().SetEnabled(agentOn);
            if (extra) extra(root);
        });
        return engine::Instantiate(mob, position, engine::math::Identity());
    }
};

}  // namespace mobtest
