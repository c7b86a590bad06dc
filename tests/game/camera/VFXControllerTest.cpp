// The effect controller: placing an effect under its creator with an offset and a compounding scale, and
// starting and stopping it with or without a particle effect; the hero's own strike effect built on it.
#include "game/camera/VFXController.h"

#include "engine/render/ParticleSystem.h"
#include "game/player/PlayerVFX.h"
#include "tests/support/Harness.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;

// The flag is captured by value because the returned template keeps the lambda after this function
// has ended.
Template Effect(bool withParticles) {
    return Template("Effect", [withParticles](GameObject& root) {
        root.AddComponent<VFXController>();
        if (withParticles) root.AddComponent<ParticleSystem>().rateOverTime = 50.0f;
    });
}

TEST(VFXController, InitVFXPlacesTheEffectAtTheOffsetAndMultipliesItsScale) {
    test::Harness harness;
    GameObject& attack = GameObject::Create("Attack");
    // With the parent away from the origin, local and world positions differ, so an effect placed
    // in the wrong space fails one of the two position checks.
    attack.transform().SetPosition(Vector3(5.0f, 0.0f, 0.0f));
    struct Case {
        const char* what;
        Vector3 templateScale;
        Vector3 offset;
        float scale;
        int calls;
        Vector3 expectedScale;
    };
    // The scale multiplies but the offset is only set: two calls with scale 2 give 1 * 2 * 2 = 4,
    // while the offset stays (0, 0, 3) and does not become (0, 0, 6). On the scaled template each
    // axis is halved on its own, (1, 2, 3) to (0.5, 1, 1.5).
    const Case cases[] = {
        {"once", Vector3(1.0f), Vector3(0, 2, 0), 1.5f, 1, Vector3(1.5f)},
        {"twice compounds", Vector3(1.0f), Vector3(0, 0, 3), 2.0f, 2, Vector3(4.0f)},
        {"on a scaled template", Vector3(1, 2, 3), Vector3(0.078f, 7, 0), 0.5f, 1, Vector3(0.5f, 1, 1.5f)},
    };
    for (const Case& c : cases) {
        GameObject& effect = Instantiate(Effect(false), &attack.transform());
        // This must come before InitVFX, which multiplies whatever local scale it finds.
        effect.transform().SetLocalScale(c.templateScale);
        auto& controller = *effect.GetComponent<VFXController>();
        for (int i = 0; i < c.calls; ++i) controller.InitVFX(c.offset, c.scale);
        EXPECT_EQ(effect.transform().localPosition(), c.offset) << c.what;
        EXPECT_EQ(effect.transform().position(), Vector3(5, 0, 0) + c.offset) << c.what;
        EXPECT_EQ(effect.transform().localScale(), c.expectedScale) << c.what;
        EXPECT_EQ(controller.offset(), c.offset) << c.what;
        // The controller reports the factor of the last call, 2 in the compounding case, and not
        // the resulting scale of 4.
        EXPECT_EQ(controller.scale(), c.scale) << c.what;
    }
}

TEST(VFXController, ActivateAndStopSwitchTheObjectAndItsParticlesWhenItHasThem) {
    test::Harness harness;
    for (bool withParticles : {true, false}) {
        GameObject& effect = Instantiate(Effect(withParticles));
        auto& controller = *effect.GetComponent<VFXController>();
        // Stopping first makes the effect inactive, so the check after ActivateVFX proves that the
        // call switched it on.
        controller.StopVFX();
        EXPECT_FALSE(effect.activeSelf());
        controller.ActivateVFX();
        EXPECT_TRUE(effect.activeSelf());
        if (auto* particles = effect.GetComponent<ParticleSystem>()) {
            EXPECT_TRUE(particles->isPlaying());
            controller.StopVFX();
            EXPECT_FALSE(particles->isPlaying());
        } else {
            controller.StopVFX();  // only deactivates
        }
        EXPECT_FALSE(effect.activeSelf());
        // The effect is inactive by now; the rotation must still reach its transform.
        controller.RotateVFX(math::Euler(0.0f, 90.0f, 0.0f));
        EXPECT_NEAR(effect.transform().localEulerAngles().y, 90.0f, 1e-3f);
    }
}

TEST(PlayerVFX, StartCreatesTheEffectUnderTheHeroPlacedByItsSettingsAndLeavesItForActivate) {
    test::Harness harness;
    Template hero("Player", [](GameObject& root) {
        PlayerVFX& vfx = root.AddComponent<PlayerVFX>();
        // The hero's template holds a second template, and PlayerVFX makes the effect from it when
        // it starts, in the one frame stepped below.
        vfx.vfxTemplate = Effect(true);
        vfx.vfxOffset = Vector3(0, 1, 0);
        vfx.vfxScale = 2.0f;
    });
    GameObject& player = Instantiate(hero, Vector3(3, 0, 0), math::Euler(0, 90, 0));
    harness.Step(1);
    PlayerVFX& vfx = *player.GetComponent<PlayerVFX>();
    // An assertion that ends the test, because the lines after it dereference the effect.
    ASSERT_TRUE(vfx.mainVFX());
    EXPECT_EQ(vfx.mainVFX()->transform().parent(), &player.transform());
    // The hero stands at x = 3 and is turned by 90 degrees, but the settings apply in its local
    // space, so the expected values are the plain offset and scale.
    EXPECT_EQ(vfx.mainVFX()->transform().localPosition(), Vector3(0, 1, 0));
    EXPECT_EQ(vfx.mainVFX()->transform().localScale(), Vector3(2.0f));
    auto& particles = *vfx.mainVFX()->GetComponent<ParticleSystem>();
    // Creating the effect must not play it; the particles wait for ActivateVFX.
    EXPECT_FALSE(particles.isPlaying());
    vfx.ActivateVFX();
    EXPECT_TRUE(particles.isPlaying());
    vfx.StopVFX();
    // Stopping deactivates the effect without destroying it, so the reference can still be
    // followed.
    EXPECT_FALSE(vfx.mainVFX()->activeSelf());
}

}  // namespace
