// Mob looks: every kind and level builds a figure in which each joint turns parts (a limb named wrongly would
// never move), and a higher level stands taller.
#include "content/mobs/MobLooks.h"
#include "engine/animation/Animator.h"
#include "engine/animation/PosedFigure.h"
#include "engine/core/GameObject.h"
#include "tests/support/Harness.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using content::MobLook;

TEST(MobLooks, EveryKindAndLevelIsAFigureWhoseJointsAllTurnPartsAndHigherLevelsStandTaller) {
    test::Harness harness;
    const content::MobsSettings settings;
    // Indexed by joint number, in the order the loop below counts them; the names appear only in
    // failure messages.
    const char* jointNames[] = {"figure", "spine", "head", "left arm", "right arm", "left leg", "right leg"};
    for (MobLook look : {MobLook::melee, MobLook::range, MobLook::zone}) {
        // Starts again at 0 for each kind, so level 1 only needs a height above zero, while levels
        // 2 and 3 must each be strictly taller than the level before. Heights of different kinds
        // are not compared.
        float lastScale = 0.0f;
        for (int level = 1; level <= 3; ++level) {
            engine::GameObject& root = engine::GameObject::Create("Mob" + std::to_string(level));
            root.AddComponent<engine::Animator>();
            content::AddMobLook(root, settings, look, level);
            harness.Step();
            const auto* figure = root.GetComponent<engine::PosedFigure>();
            ASSERT_NE(figure, nullptr);
            // One joint without parts is enough to fail, and the message names the kind, the level
            // and the joint.
            for (int joint = 0; joint < 7; ++joint)
                EXPECT_GT(figure->PartsOf(joint), 0)
                    << "look " << int(look) << " level " << level << ": the " << jointNames[joint];
            const float scale = root.transform().Find("Body")->localScale().y;
            EXPECT_GT(scale, lastScale) << "look " << int(look) << " level " << level;
            lastScale = scale;
        }
    }
}

}  // namespace
