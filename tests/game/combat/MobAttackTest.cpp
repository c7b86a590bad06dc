// The mobs' attack kinds in a real physics world: the wind-up of a mob's shot, ZoneFixMob's warning and arming
// window, its casting effects, ZoneAroundMob following its mob, overlapping strikes, and carriers outliving their mob.
#include "game/combat/HeroAttackKinds.h"
#include "game/combat/MobAttackKinds.h"
#include "tests/game/combat/CombatScene.h"

#include <gtest/gtest.h>

namespace {

using combattest::CombatFixture;

// Plays mob attack components against a hero body in a stepped physics scene. The fixture sets the
// mob 6 units up the z axis, facing the hero, and notes the hero's life once the scene has run a
// frame. Each test then adds an attack to the mob, calls StartAttack, steps the harness and reads
// the life lost, the carriers alive or the effects left. A frame lasts 0.02 s, so 50 steps make
// one second, and the expected times below are built on that.
engine::Template Effect(const char* name) {
    return engine::Template(name, [](engine::GameObject&) {});
}

class MobAttacks : public CombatFixture {
protected:
    // The starting life is read last, after a frame has run, so that Lost() counts only what
    // happens in the test body.
    void SetUp() override {
        MakeManagers();
        MakeCarriers();
        hero = &MakeBody();
        mob = &MakeMob({0, 0, 6}, 1000.0f, "Caster");
        mob->transform().SetEulerAngles({0, 180, 0});  // facing the hero
        harness.Step();
        startLife = playerManager->GetLife();
    }
    // The damage of 10 makes a single hit show up as exactly 10 in Lost(). The attack belongs to
    // the mob, so the returned reference must not be used after the mob is destroyed.
    template <class T>
    T& Add() {
        T& attack = mob->AddComponent<T>();
        attack.isMobAttack = true;
        attack.damage = 10.0f;
        return attack;
    }
    // Timeline of one strike with these values: the mark appears 1 s after StartAttack, it arms 1
    // s later at 2 s, and the zone goes 3 s after the mark, at 4 s. The last step runs the
    // component's start before a test calls StartAttack.
    ZoneFixMob& AddZoneFix() {
        auto& attack = Add<ZoneFixMob>();
        attack.delayAttack = 1.0f;
        attack.vfxTemplateOnZoneDelay = 1.0f;
        attack.timeOut = 3.0f;
        attack.vfxTemplateOnMob = Effect("Casting");
        attack.vfxTemplateOnZoneIndic = Effect("Warning");
        attack.vfxTemplateOnZone = Effect("Armed");
        harness.Step();  // started
        return attack;
    }
    float Lost() const { return startLife - playerManager->GetLife(); }

    engine::GameObject* hero = nullptr;
    engine::GameObject* mob = nullptr;
    float startLife = 0.0f;
};

TEST_F(MobAttacks, AMobShotLeavesStrictlyAfterItsWindUp) {
    auto& shot = Add<RangeSingleMob>();
    shot.delayAttack = 0.5f;
    harness.Step();
    const float start = engine::Time::time;
    shot.StartAttack();
    float launched = -1.0f;
    // Forty frames are 0.8 s, enough for a 0.5 s wind-up. Without a launch the time stays at -1,
    // which the assertion after the loop catches.
    for (int i = 0; i < 40 && launched < 0.0f; ++i) {
        harness.Step();
        if (Count<Projectile>() > 0) launched = engine::Time::time;
    }
    ASSERT_GT(launched, 0.0f);
    EXPECT_GT(launched - start, 0.5f);
    // The upper bound allows one 0.02 s frame beyond the wind-up plus a little rounding.
    EXPECT_LE(launched - start, 0.5f + 0.021f);
    EXPECT_EQ(Carriers<Projectile>().front()->gameObject().name, "ProjectileMob");
}

TEST_F(MobAttacks, ZoneFixMobHurtsAHeroStandingStillFromTwoSecondsToFourWhereItStoodAtTheStart) {
    auto& attack = AddZoneFix();
    const float start = engine::Time::time;
    attack.StartAttack();
    // The whole history is kept because the loss has to be checked against the arming time for
    // every frame, not just at the end. The 250 frames cover 5 s, a second more than the zone
    // lives.
    std::vector<std::pair<float, float>> lossAt;  // (seconds after the start, life lost by then)
    bool markShown = false;
    float zoneGoneAt = -1.0f;
    for (int i = 0; i < 250; ++i) {
        harness.Step();
        const float t = engine::Time::time - start;
        if (Count<Zone>() > 0 && !markShown) {
            markShown = true;
            EXPECT_NEAR(t, 1.0f, 0.03f) << "the mark comes after the wind-up";
            EXPECT_NEAR(engine::math::Distance(attack.mainGoZone()->transform().position(), {0, 0, 0}), 0.0f, 1e-4f);
        }
        // No zone exists before the mark either, so an empty count means the end only once the
        // mark has been seen. The first such frame is kept.
        if (markShown && zoneGoneAt < 0.0f && Count<Zone>() == 0) zoneGoneAt = t;
        lossAt.emplace_back(t, Lost());
    }
    for (const auto& [t, lost] : lossAt)
        if (t < 1.95f) {
            EXPECT_EQ(lost, 0.0f) << "disarmed at " << t << " s";
        }
    // Ten is one hit of the damage set in Add(), so the two seconds the hero spends inside the
    // armed zone add no second hit.
    EXPECT_EQ(Lost(), 10.0f) << "hurt once when armed, though the hero was inside already";
    EXPECT_NEAR(zoneGoneAt, 4.0f, 0.1f) << "its own clock: three seconds from the mark, at frame granularity";
}

TEST_F(MobAttacks, AHeroWhoLeftInTheFirstSecondIsNotHurt) {
    auto& attack = AddZoneFix();
    attack.StartAttack();
    // Half a second in, the mark is not yet laid. The 200 frames after the move reach 4.5 s, past
    // the arming at 2 s and the end at 4 s.
    harness.Step(25);
    hero->transform().SetPosition({8, 0, 0});
    harness.Step(200);
    EXPECT_EQ(Lost(), 0.0f);
}

TEST_F(MobAttacks, ZoneFixMobCastsItsEffectsOnEitherSideOfTheMob) {
    auto& attack = AddZoneFix();
    attack.nbrVFXTemplateOnMob = 2;
    attack.offsetXVFXTemplateOnMob = 0.5f;
    attack.StartAttack();
    // 1.1 s is past the wind-up and well before the strike cleans up at 4 s, so the effects can
    // still be inspected.
    harness.Step(55);
    ASSERT_EQ(attack.vfxsOnMob().size(), 2u);
    EXPECT_FLOAT_EQ(attack.vfxsOnMob()[0]->transform().localPosition().x, 0.5f);
    EXPECT_FLOAT_EQ(attack.vfxsOnMob()[1]->transform().localPosition().x, -0.5f);
}

TEST_F(MobAttacks, OverlappingZoneFixMobStrikesEachCleanUpTheirOwnZoneAndEffects) {
    auto& attack = AddZoneFix();
    attack.StartAttack();
    harness.Step(60);  // first zone laid at 1 s
    attack.StartAttack();
    harness.Step(60);  // second zone laid at 2.2 s; the first armed at 2 s
    ASSERT_EQ(Count<Zone>(), 2u);
    const engine::Ref<engine::GameObject> second = attack.mainGoZone();
    // The list is copied, so the test keeps hold of these effects whatever the component does with
    // its own list later. Each reference turns false once its object is destroyed.
    const std::vector<engine::Ref<engine::GameObject>> secondCasting = attack.vfxsOnMob();
    harness.Step(90);  // 4 s: the first zone's time-out
    ASSERT_EQ(Count<Zone>(), 1u);
    EXPECT_TRUE(second) << "the later zone outlives the earlier one's time-out";
    for (const auto& vfx : secondCasting) EXPECT_TRUE(vfx);
    harness.Step(90);
    EXPECT_EQ(Count<Zone>(), 0u);
    for (const auto& vfx : secondCasting) EXPECT_FALSE(vfx);
    // The child count also catches effects of the first strike, which the saved list may not hold.
    EXPECT_EQ(mob->transform().childCount(), 0) << "no casting effect is left on the mob";
}

TEST_F(MobAttacks, ZoneAroundMobFollowsItsMobAndItsFacing) {
    auto& attack = Add<ZoneAroundMob>();
    attack.timeOut = 2.0f;
    attack.StartAttack();
    // The mob moves only after the strike has begun, so the zone can reach this place and angle
    // only by following it.
    mob->transform().SetPosition({3, 0, 4});
    mob->transform().SetEulerAngles({0, 45, 0});
    harness.Step(3);
    ASSERT_TRUE(attack.zone());
    EXPECT_NEAR(engine::math::Distance(attack.zone()->transform().position(), {3, 0, 4}), 0.0f, 1e-4f);
    EXPECT_NEAR(attack.zone()->transform().eulerAngles().y, 45.0f, 1e-2f);
}

TEST_F(MobAttacks, CarriersOutliveTheirMobAndStillCleanThemselvesUp) {
    auto& shot = Add<RangeSingleMob>();
    shot.vfxTemplateOnProjectile = Effect("Flight");
    hero->transform().SetPosition({20, 0, 0});  // out of the way
    auto& zone = Add<ZoneAroundMob>();
    zone.timeOut = 1.0f;
    harness.Step();
    shot.StartAttack();
    zone.StartAttack();
    harness.Step(3);
    ASSERT_EQ(Count<Projectile>(), 1u);
    ASSERT_EQ(Count<Zone>(), 1u);
    engine::Destroy(*mob);
    // Four seconds also cover the zone's 1 s, and with the mob gone since the start of the wait,
    // both carriers have to end on their own clocks.
    harness.Step(200);  // past the projectile's 3 s
    EXPECT_EQ(Count<Projectile>(), 0u);
    EXPECT_EQ(Count<Zone>(), 0u);
    EXPECT_TRUE(harness.log.messages(engine::LogLevel::Warning).empty());
}

}  // namespace

namespace {

// Hits fall on entry, past 0.5 s and past 1 s. The next would be due at 1.5 s, but the volume goes
// at 1.2 s, which leaves three hits or 30 life.
TEST_F(MobAttacks, AMeleeFixVolumeIsHeldByItsAttackerAtItsOwnSizeAndHurtsByItsFrequencyUntilItsTimeOut) {
    mob->transform().SetLocalScale(engine::Vector3(2.0f));  // a big mob: the volume must not grow with it
    mob->transform().SetPosition({0, 0, 1.5f});
    auto& melee = Add<MeleeFix>();
    melee.positionOffset = engine::Vector3(0.0f, 0.0f, 0.5f);
    melee.frequencyDamage = 0.5f;
    melee.timeOut = 1.2f;
    melee.vfxTemplate = Effect("Slash");
    melee.StartAttack();
    Melee* carrier = mob->GetComponentInChildren<Melee>();
    ASSERT_NE(carrier, nullptr);
    // The volume hangs under a mob scaled by 2, so a world scale of 1 means its local scale has to
    // make up for the parent's.
    EXPECT_NEAR(carrier->transform().lossyScale().x, 1.0f, 1e-5f);
    // The reference is taken now because the carrier is destroyed during the steps below and its
    // pointer must not be read afterwards.
    const engine::Ref<engine::GameObject> vfx = carrier->vfx;
    EXPECT_TRUE(vfx);
    harness.Step(100);  // 2 s
    EXPECT_EQ(mob->GetComponentInChildren<Melee>(), nullptr) << "gone after its time-out";
    EXPECT_FALSE(vfx);
    EXPECT_EQ(Lost(), 3 * 10.0f) << "on entry, then past 0.5 s and past 1 s";
}

}  // namespace
