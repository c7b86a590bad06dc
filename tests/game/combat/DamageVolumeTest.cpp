// Damage volumes and projectiles in a real physics world: what a projectile meets, the repeat timer shared by a
// volume's targets, the fan of RangeMultiple, and a projectile at the top of the speed range against thin things.
#include "game/combat/HeroAttackKinds.h"
#include "game/combat/MobAttackKinds.h"
#include "tests/game/combat/CombatScene.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using combattest::CombatFixture;

/// A hero at the origin facing +z with one RangeSingle shooting at 1 unit high (the carriers of the game).
class Shots : public CombatFixture {
protected:
    // The order matters: MakeManagers fills in `game`, which MakeCarriers and MakeBody then write
    // to. The last step lets the hero's components start before a test shoots.
    void SetUp() override {
        MakeManagers();
        MakeCarriers();
        hero = &MakeBody();
        single = &hero->AddComponent<RangeSingle>();
        // Against a mob's 1000 life, one hit leaves 900 and a second would leave 800, so the life
        // left tells how often it was hit.
        single->damage = 100.0f;
        single->offset = engine::Vector3(0.0f, 1.0f, 0.0f);
        single->vfxTemplate = engine::Template("Effect", [](engine::GameObject&) {});
        harness.Step();
    }
    engine::GameObject* hero = nullptr;
    RangeSingle* single = nullptr;
};

TEST_F(Shots, APlayerProjectileMeetingAWallIsDestroyedWithItsEffectAndHurtsNothing) {
    MakeSolid("Wall", {0, 1, 3}, {4, 2, 0.2f});
    engine::GameObject& mob = MakeMob({0, 0, 6});
    single->StartAttack();
    // The reference turns false once its object is destroyed. Asserting it first proves that the
    // effect existed, so the later false means it was removed.
    const engine::Ref<engine::GameObject> vfx = single->mainVFX();
    ASSERT_TRUE(vfx);
    // 60 frames are 1.2 s, or 12 units of flight at speed 10. An unstopped shot would have reached
    // the mob at 6, and the 3 s flight time has not run out, so the missing projectile means
    // contact.
    harness.Step(60);
    EXPECT_EQ(Count<Projectile>(), 0u);
    EXPECT_FALSE(vfx);
    EXPECT_EQ(mob.GetComponent<MobData>()->life, 1000.0f);
}

TEST_F(Shots, APlayerProjectileBreaksABoxAndIsDestroyed) {
    std::vector<std::string> broken;
    // The hook is static and captures the local vector by reference, so it is cleared below before
    // the vector goes out of scope; a later test breaking a box would otherwise write to a dead
    // object.
    DamageCollider::boxDestroy = [&](engine::GameObject& box) { broken.push_back(box.name); };
    MakeSolid("Box", {0, 1, 3}, {1, 1, 1});
    single->StartAttack();
    harness.Step(60);
    DamageCollider::boxDestroy = nullptr;
    EXPECT_EQ(broken, std::vector<std::string>{"Box"});
    EXPECT_EQ(Count<Projectile>(), 0u);
}

TEST_F(Shots, APlayerProjectileHitsTheFirstMobOnceAndGoes) {
    engine::GameObject& first = MakeMob({0, 0, 3});
    engine::GameObject& second = MakeMob({0, 0, 5});
    single->StartAttack();
    harness.Step(60);
    EXPECT_EQ(first.GetComponent<MobData>()->life, 900.0f);
    // The second mob is within the 12 units flown in this time, so its full life shows that the
    // projectile ended at the first.
    EXPECT_EQ(second.GetComponent<MobData>()->life, 1000.0f);
    EXPECT_EQ(Count<Projectile>(), 0u);
}

TEST_F(Shots, AProjectileWithoutContactGoesAfterItsFlightTimeWithItsEffect) {
    single->StartAttack();
    const engine::Ref<engine::GameObject> vfx = single->mainVFX();
    harness.Step(140);  // 2.8 s of the 3 s
    EXPECT_EQ(Count<Projectile>(), 1u);
    // Now 160 frames, 3.2 s, have passed, which is beyond the 3 s flight time.
    harness.Step(20);
    EXPECT_EQ(Count<Projectile>(), 0u);
    EXPECT_FALSE(vfx);
}

TEST_F(Shots, AZeroDamageShotWarnsAndStillFlies) {
    single->damage = 0.0f;
    single->StartAttack();
    EXPECT_TRUE(harness.log.Contains(engine::LogLevel::Warning, "Warning, no damage set for RangeSingle Attack"));
    // Counted with no frame in between: the carrier exists as soon as StartAttack returns.
    EXPECT_EQ(Count<Projectile>(), 1u);
}

TEST_F(Shots, AMobWithoutMobDataIsReportedAndNotHurt) {
    // MakeSolid gives the tag but no MobData, and names the object after its tag. The new name
    // shows that the warning reports the object's name.
    engine::GameObject& bare = MakeSolid("Mob", {0, 1, 3}, {1, 2, 1});
    bare.name = "Dummy";
    single->StartAttack();
    harness.Step(30);
    EXPECT_TRUE(harness.log.Contains(engine::LogLevel::Warning, "No MobData on Mob Dummy"));
}

// `size` is used only for walls and gates; a mob brings its own capsule, so its case leaves the
// size empty.
struct FastCase {
    const char* name;
    const char* tag;
    engine::Vector3 size;
};

class FastShots : public Shots, public ::testing::WithParamInterface<FastCase> {};

// 100 units per second, the top of the settings' range: two units per physics step, more than the volume is long.
TEST_P(FastShots, AProjectileAtTheTopSpeedStillMeetsAThinThingBetweenTwoSteps) {
    // Steps of 100 * 0.02 = 2 units counted from z = 0 land on 6 and 8, while the thin wall spans
    // only 7.075 to 7.125. Testing just the positions at each step could miss it.
    game->speedProjectile = 100.0f;
    // The tag is a C string, so it is wrapped in std::string to compare the text and not the
    // pointers.
    engine::GameObject& target = std::string(GetParam().tag) == "Mob"
                                     ? MakeMob({0, 0, 7.1f}, 1000.0f)
                                     : MakeSolid(GetParam().tag, {0, 1, 7.1f}, GetParam().size);
    engine::GameObject& behind = MakeMob({0, 0, 12});
    single->StartAttack();
    harness.Step(30);
    EXPECT_EQ(Count<Projectile>(), 0u) << "stopped by the " << GetParam().tag;
    EXPECT_EQ(behind.GetComponent<MobData>()->life, 1000.0f) << "nothing behind it is hurt";
    // Walls and gates have no MobData, so the life check applies to the mob case alone.
    if (MobData* data = target.GetComponent<MobData>()) {
        EXPECT_EQ(data->life, 900.0f);
    }
}

INSTANTIATE_TEST_SUITE_P(Projectile, FastShots,
                         ::testing::Values(FastCase{"ThinWall", "Wall", {4, 2, 0.05f}},
                                           FastCase{"ThinGate", "Gate", {4, 2, 0.05f}}, FastCase{"Mob", "Mob", {}}),
                         [](const auto& info) { return std::string(info.param.name); });

struct FanCase {
    const char* name;
    int count;
    std::vector<float> sideways;
};

// SidewaysComponent is called without an object, so these cases need no scene or physics.
class Fan : public ::testing::TestWithParam<FanCase> {};

TEST_P(Fan, SidewaysComponentsRunEvenlyFromHalfTheSpreadToMinusHalf) {
    // With a spread of 0.5 and five projectiles the gap is 0.5 / 4 = 0.125, so index 1 gets 0.25 -
    // 0.125 = 0.125. A single projectile has no gap to divide the spread by and must get 0.
    for (int i = 0; i < GetParam().count; ++i)
        EXPECT_FLOAT_EQ(RangeMultiple::SidewaysComponent(0.5f, GetParam().count, i), GetParam().sideways[size_t(i)]);
}

INSTANTIATE_TEST_SUITE_P(RangeMultiple, Fan,
                         ::testing::Values(FanCase{"FiveProjectiles", 5, {0.25f, 0.125f, 0.0f, -0.125f, -0.25f}},
                                           FanCase{"ThreeProjectiles", 3, {0.25f, 0.0f, -0.25f}},
                                           FanCase{"OneProjectileFliesStraightAhead", 1, {0.0f}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Shots, AFanFliesOneProjectilePerDirectionAndASingleOneStraightAhead) {
    auto& fan = hero->AddComponent<RangeMultiple>();
    fan.damage = 1.0f;
    fan.nbrProjectiles = 5;
    fan.StartAttack();
    std::vector<Projectile*> shots = Carriers<Projectile>();
    ASSERT_EQ(shots.size(), 5u);
    // Carriers come in creation order, so the front one has index 0 and half the spread. The hero
    // faces +z, which makes x the sideways axis.
    EXPECT_FLOAT_EQ(shots.front()->direction().x, 0.25f);
    EXPECT_FLOAT_EQ(shots.back()->direction().x, -0.25f);
    for (Projectile* p : shots) engine::Destroy(p->gameObject());
    // The step lets the five destroyed projectiles leave the container, so the next count sees
    // only the new one.
    harness.Step();
    fan.nbrProjectiles = 1;
    fan.StartAttack();
    shots = Carriers<Projectile>();
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_FLOAT_EQ(shots.front()->direction().x, 0.0f);
    // Dividing by count - 1 would be a division by zero for one projectile, and the NaN would
    // spread from the direction into the position.
    EXPECT_FALSE(std::isnan(shots.front()->transform().position().x));
}

TEST_F(Shots, AMobProjectilePassesThroughMobsAndHitsThePlayer) {
    // The mob stands 8 units ahead, facing the hero, another mob between them.
    engine::GameObject& shooter = MakeMob({0, 0, 8}, 1000.0f, "Shooter");
    // Turned by 180 degrees, the shooter faces -z, towards the hero at the origin.
    shooter.transform().SetEulerAngles({0, 180, 0});
    engine::GameObject& between = MakeMob({0, 0, 4});
    auto& attack = shooter.AddComponent<RangeSingleMob>();
    attack.isMobAttack = true;
    attack.damage = 30.0f;
    attack.projectileOffset = engine::Vector3(0.0f, 1.0f, 0.0f);
    attack.vfxTemplateOnMob = engine::Template("Launch", [](engine::GameObject&) {});
    attack.vfxTemplateOnProjectile = engine::Template("Flight", [](engine::GameObject&) {});
    harness.Step();
    // The player's life is not set here, so the damage is checked as a difference from this
    // reading.
    const float lifeBefore = playerManager->GetLife();
    attack.StartAttack();
    harness.Step(90);
    EXPECT_EQ(between.GetComponent<MobData>()->life, 1000.0f);
    EXPECT_EQ(shooter.GetComponent<MobData>()->life, 1000.0f);
    EXPECT_FLOAT_EQ(playerManager->GetLife(), lifeBefore - 30.0f);
    EXPECT_EQ(Count<Projectile>(), 0u);
    // The launch effect is found by its template's name among the shooter's children, after the
    // projectile has gone.
    EXPECT_NE(shooter.transform().Find("Launch"), nullptr) << "the launch effect stays on the mob";
}

}  // namespace
