// The effect templates: all 25 of VFXManager set, the attack ones with a VFXController at the root over a particle
// effect of their theme's look that waits for ActivateVFX, the flashes playing as soon as they are created.
#include "content/camera/EffectTemplates.h"

#include "content/lab/ThemeLooks.h"
#include "engine/render/ParticleSystem.h"
#include "game/camera/VFXController.h"
#include "tests/support/Harness.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using namespace engine;
using AnimeType = Constants::AnimeType;

TEST(EffectTemplates, AttackEffectsWaitForTheirControllerAndLookLikeTheirTheme) {
    test::Harness harness;
    std::set<std::string> names;
    // Ten themes with two attacks each make the 20 names counted after the loop.
    for (int value = 1; value <= 10; ++value) {
        const AnimeType theme = AnimeType(value);
        // Starts again for each theme, so a special attack is compared with the normal attack of
        // its own theme and not with that of the theme before.
        float normalSize = 0.0f;
        // The order matters: the normal effect runs first and leaves its size for the special one
        // to beat.
        for (bool special : {false, true}) {
            const Template effect = content::AttackEffect(theme, special);
            names.insert(effect.name());
            GameObject& object = Instantiate(effect);
            auto* controller = object.GetComponent<VFXController>();
            auto* particles = object.GetComponent<ParticleSystem>();
            // Ends the test when either component is missing, since both pointers are used without
            // further checks below.
            ASSERT_TRUE(controller && particles) << effect.name();
            // Has to be read before ActivateVFX is called; afterwards it would no longer show that
            // the effect waits.
            EXPECT_FALSE(particles->isPlaying()) << effect.name();
            EXPECT_EQ(particles->startColor, content::LookOf(theme).primary) << effect.name();
            EXPECT_EQ(particles->shape, content::LookOf(theme).effectShape) << effect.name();
            if (special) {
                EXPECT_GT(particles->startSize.max, normalSize) << effect.name() << " is bigger";
            }
            normalSize = particles->startSize.max;
            controller->ActivateVFX();
            // Gives the emitter ten frames after activation, so the effect need not emit on the
            // very first one.
            harness.Step(10);
            EXPECT_GT(particles->particleCount(), 0) << effect.name();
            controller->StopVFX();
        }
    }
    // The set drops duplicates, so two templates sharing a name would leave 19 or fewer.
    EXPECT_EQ(names.size(), 20u);
    EXPECT_TRUE(names.count("OnPunchMan_SpecialAttack"));
    // EMPTY stands for no theme and therefore has no effect to name.
    EXPECT_EQ(content::AttackEffectName(AnimeType::EMPTY, false), "");
}

TEST(EffectTemplates, FillingTheManagerSetsAll25AndTheFlashesPlayOnCreation) {
    test::Harness harness;
    VFXManager& manager = GameObject::Create("VFXManager").AddComponent<VFXManager>();
    content::FillEffectTemplates(manager);
    // Three fields are checked against their own names, because the count of distinct names at the
    // end would still be 20 if two fields had each other's template.
    EXPECT_EQ(manager.DragonBall_NormalAttack.name(), "DragonBall_NormalAttack");
    EXPECT_EQ(manager.MyHeroAcademia_SpecialAttack.name(), "MyHeroAcademia_SpecialAttack");
    EXPECT_EQ(manager.Kakashi_NormalAttack.name(), "Kakashi_NormalAttack");
    // Runs parallel to the names below: entry i of one belongs to entry i of the other, so both
    // lists must change together.
    const Template* flashes[] = {&manager.SmokePoofSoftShade, &manager.Pow, &manager.HitMob, &manager.HitCoin,
                                 &manager.NovaSpawnMob};
    const char* names[] = {"SmokePoofSoftShade", "Pow", "HitMob", "HitCoin", "NovaSpawnMob"};
    for (int i = 0; i < 5; ++i) {
        // An unset field stops the test before it is instantiated.
        ASSERT_TRUE(flashes[i]->valid()) << names[i];
        EXPECT_EQ(flashes[i]->name(), names[i]);
        GameObject& flash = Instantiate(*flashes[i]);
        // With no controller on the object nothing here calls ActivateVFX, so the particles seen
        // after a single frame show that the flash started by itself.
        EXPECT_FALSE(flash.GetComponent<VFXController>()) << names[i];
        harness.Step(1);
        EXPECT_GT(flash.GetComponent<ParticleSystem>()->particleCount(), 0) << names[i];
    }
    // Listed by hand, so a new attack field has to be added here and to the expected count. One
    // template assigned to two fields would give 19 names.
    const Template* attacks[] = {
        &manager.AttackTitan_NormalAttack, &manager.AttackTitan_SpecialAttack,   &manager.Bleach_NormalAttack,
        &manager.Bleach_SpecialAttack,     &manager.DemonSlayer_NormalAttack,    &manager.DemonSlayer_SpecialAttack,
        &manager.DragonBall_NormalAttack,  &manager.DragonBall_SpecialAttack,    &manager.FairyTail_NormalAttack,
        &manager.FairyTail_SpecialAttack,  &manager.MyHeroAcademia_NormalAttack, &manager.MyHeroAcademia_SpecialAttack,
        &manager.Naruto_NormalAttack,      &manager.Naruto_SpecialAttack,        &manager.Kakashi_NormalAttack,
        &manager.Kakashi_SpecialAttack,    &manager.OnPunchMan_NormalAttack,     &manager.OnPunchMan_SpecialAttack,
        &manager.OnePiece_NormalAttack,    &manager.OnePiece_SpecialAttack};
    std::set<std::string> distinct;
    for (const Template* t : attacks) distinct.insert(t->name());
    EXPECT_EQ(distinct.size(), 20u);
}

}  // namespace
