// Particle systems: play and stop state over one-shot and looping cycles, what the emitters emit, the ground
// plane, particles carried by a moving local system, and the same particles from the same seed.
#include "engine/core/Engine.h"
#include "engine/render/ParticleSystem.h"
#include "tests/support/Harness.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;

// The tests drive particle systems with a fixed time step, so the time reached is the number of
// steps times the step, and the expected states and counts follow from that. Each test sets up its
// harness, configures a system, calls Play, steps, then reads the count, the flags or the
// particles themselves. MakeSystem turns continuous emission off, so particles come from a test's
// bursts alone unless it sets a rate.
ParticleSystem& MakeSystem(const char* name, Transform* parent = nullptr) {
    ParticleSystem& system = GameObject::Create(name, parent).AddComponent<ParticleSystem>();
    system.rateOverTime = 0.0f;
    return system;
}

TEST(ParticleSystem, OneShotPlaysThroughItsDurationThenUntilItsLastParticleDies) {
    test::Harness harness(0.1f);
    ParticleSystem& hit = MakeSystem("HitMob");
    hit.duration = 1.0f;
    // The lifetime falls between two multiples of the 0.1 s step, so a death does not hang on
    // rounding. A particle born at the very end of emission, at 1.0 s, ends at 1.55 s and is gone
    // by the sixteenth step.
    hit.startLifetime = {0.55f, 0.55f};
    hit.rateOverTime = 10.0f;
    EXPECT_FALSE(hit.isPlaying()) << "not playing until told";

    hit.Play();
    EXPECT_TRUE(hit.isPlaying());
    harness.Step(5);
    EXPECT_TRUE(hit.isEmitting());
    hit.Play();  // already playing: nothing restarts
    // Five steps of 0.1 s make 0.5; a second Play that restarted the cycle would have put the time
    // back to 0.
    EXPECT_NEAR(hit.time(), 0.5f, 1e-4f);

    harness.Step(5);  // the duration is over: no more emission, particles still alive
    EXPECT_FALSE(hit.isEmitting());
    EXPECT_TRUE(hit.isPlaying());
    EXPECT_GT(hit.particleCount(), 0);
    harness.Step(6);
    EXPECT_EQ(hit.particleCount(), 0);
    EXPECT_FALSE(hit.isPlaying());
}

TEST(ParticleSystem, StopEndsPlayingAtOnceAndLetsLiveParticlesFinish) {
    test::Harness harness(0.1f);
    ParticleSystem& aura = MakeSystem("Aura");
    aura.loop = true;
    aura.startLifetime = {0.5f, 0.5f};
    aura.bursts = {{0.0f, 8}};
    aura.Play();
    harness.Step(3);
    ASSERT_EQ(aura.particleCount(), 8);

    aura.Stop();
    EXPECT_FALSE(aura.isPlaying());
    EXPECT_FALSE(aura.isEmitting());
    // The burst came in the first step, so after four steps its particles are at most 0.4 s old,
    // short of their 0.5 s. Two more steps take them past it.
    harness.Step(1);
    EXPECT_EQ(aura.particleCount(), 8) << "still alive after the stop";
    harness.Step(2);
    EXPECT_EQ(aura.particleCount(), 0);

    aura.Play();
    // Clearing between Play and the first step must not use up the burst at time 0: it is emitted
    // by the step, so the count is 8 again.
    aura.Clear();
    harness.Step(1);
    EXPECT_EQ(aura.particleCount(), 8) << "played again: a new cycle, its burst again";
}

TEST(ParticleSystem, EmittersEmitTheirRateAndBurstsEachCycleUpToTheLimit) {
    struct Case {
        const char* name;
        bool loop;
        float rate;
        std::vector<ParticleBurst> bursts;
        int maxParticles;
        int frames;
        int expected;
    };
    // The looping case runs 24 steps, or 2.4 s with a 1 s cycle: bursts fall at 0, 0.5, 1.0, 1.5
    // and 2.0 s, and the one at 2.5 s is not reached, giving 21. In the first case 20 per second
    // for one second gives 20, and the remaining half second adds nothing.
    const Case cases[] = {
        {"rate only, one cycle", false, 20.0f, {}, 1000, 15, 20},
        {"bursts at 0 and mid-cycle", false, 0.0f, {{0.0f, 5}, {0.5f, 3}}, 1000, 15, 8},
        {"looping: every cycle's bursts", true, 0.0f, {{0.0f, 5}, {0.5f, 3}}, 1000, 24, 5 + 3 + 5 + 3 + 5},
        {"rate and burst beyond the limit", true, 100.0f, {{0.0f, 50}}, 60, 25, 60},
    };
    for (const Case& c : cases) {
        test::Harness harness(0.1f);
        ParticleSystem& fx = MakeSystem(c.name);
        fx.duration = 1.0f;
        fx.loop = c.loop;
        fx.startLifetime = {10.0f, 10.0f};  // nothing dies during the test
        fx.rateOverTime = c.rate;
        fx.bursts = c.bursts;
        fx.maxParticles = c.maxParticles;
        fx.Play();
        harness.Step(c.frames);
        EXPECT_EQ(fx.particleCount(), c.expected) << c.name;
    }
}

TEST(ParticleSystem, GroundPlaneKeepsParticlesAboveItOrEndsThem) {
    struct Case {
        const char* name;
        float lifetimeLoss;
        bool survive;
    };
    for (const Case& c : {Case{"bouncing", 0.0f, true}, Case{"dying on touch", 1.0f, false}}) {
        test::Harness harness(0.02f);
        ParticleSystem& coins = MakeSystem(c.name);
        coins.transform().SetPosition({0, 2, 0});
        coins.transform().SetEulerAngles({-90, 0, 0});  // forward up: a fountain
        coins.shape = ParticleShape::Cone;
        coins.coneAngle = 30.0f;
        coins.startSpeed = {3.0f, 5.0f};
        // The lifetime outlasts the 150 steps of 0.02 s, which make 3 s, so a particle missing at
        // the end was ended by the ground and not by age.
        coins.startLifetime = {4.0f, 4.0f};
        coins.gravityModifier = 1.0f;
        coins.bursts = {{0.0f, 30}};
        coins.groundPlane = {true, 0.5f, 0.4f, c.lifetimeLoss};
        coins.Play();
        float lowest = 10.0f;
        // The lowest height is gathered after every step, because a dip below the plane in the
        // middle of the run would not show in the final positions.
        for (int frame = 0; frame < 150; ++frame) {
            harness.Step(1);
            for (const Particle& p : coins.particles()) lowest = std::min(lowest, p.position.y);
        }
        EXPECT_GE(lowest, 0.5f) << c.name;
        EXPECT_EQ(coins.particleCount(), c.survive ? 30 : 0) << c.name;
    }
}

TEST(ParticleSystem, LocalSystemCarriesItsParticlesAndWorldSystemLeavesThemBehind) {
    test::Harness harness(0.1f);
    GameObject& hero = GameObject::Create("Hero");
    ParticleSystem& local = MakeSystem("Aura", &hero.transform());
    ParticleSystem& world = MakeSystem("Trail", &hero.transform());
    world.simulationSpace = ParticleSpace::World;
    for (ParticleSystem* fx : {&local, &world}) {
        fx->startSpeed = {0.0f, 0.0f};
        fx->startLifetime = {5.0f, 5.0f};
        fx->bursts = {{0.0f, 1}};
        fx->Play();
    }
    // The particles have to be born before the hero moves; otherwise both systems would emit at x
    // = 4 and the two spaces could not be told apart. Zero speed leaves the move as the only cause
    // of a change in x.
    harness.Step(1);
    hero.transform().SetPosition({4, 0, 0});
    harness.Step(1);

    EXPECT_NEAR(local.particles().at(0).position.x, 4.0f, 1e-4f);
    EXPECT_NEAR(world.particles().at(0).position.x, 0.0f, 1e-4f);
}

TEST(ParticleSystem, SameSeedGivesTheSameParticles) {
    std::vector<Vector3> runs[2];
    for (std::vector<Vector3>& positions : runs) {
        test::Harness harness(0.1f);
        ParticleSystem& fx = MakeSystem("Pow");
        fx.shape = ParticleShape::Sphere;
        fx.shapeRadius = 1.0f;
        fx.startSpeed = {1.0f, 4.0f};
        fx.randomSeed = 42;
        fx.bursts = {{0.0f, 20}};
        fx.Play();
        harness.Step(3);
        for (const Particle& p : fx.particles()) positions.push_back(p.position);
    }
    ASSERT_EQ(runs[0].size(), 20u);
    EXPECT_EQ(runs[0], runs[1]);
    // Two particles of one run must differ, or equal runs would also pass if the seed had no
    // influence and every particle started alike.
    EXPECT_NE(runs[0][0], runs[0][1]);
}

}  // namespace
