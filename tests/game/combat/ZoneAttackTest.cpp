// The hero's zone attacks in a real physics world: repeated hits on one timer per volume, the lines of ZoneFix
// (at once and one after the other), the beam of ZonePlayerBim turning with the hero, ZonePlayer following it.
#include "game/combat/HeroAttackKinds.h"
#include "tests/game/combat/CombatScene.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using combattest::CombatFixture;

// Plays the hero's zone attacks around a hero at the origin facing +z. Tests add an attack, set
// its fields, call StartAttack and then read mob life for the damage or zone positions for the
// layout. Several look at the zones before any step, because those attacks must have laid them
// when StartAttack returns; only the delayed line spreads its zones over later frames. Steps last
// 0.02 s, and waits are chosen to fall before or after a zone's time-out.
class Zones : public CombatFixture {
protected:
    void SetUp() override {
        MakeManagers();
        MakeCarriers();
        hero = &MakeBody();
        harness.Step();
    }
    // Each hit takes 10 from a mob that starts with 1000 life, so the life left tells the number
    // of hits. Fields particular to a kind are set on the returned reference before the strike
    // starts.
    template <class T>
    T& Add() {
        T& attack = hero->AddComponent<T>();
        attack.damage = 10.0f;
        attack.vfxTemplate = engine::Template("Effect", [](engine::GameObject&) {});
        return attack;
    }
    /// Four zones 5 units apart, 0.1 s after one another, each living 2 s.
    ZoneFix& DelayedLine() {
        auto& attack = Add<ZoneFix>();
        attack.distanceRepeat = 5.0f;
        attack.nbrZones = 4;
        attack.delayBetweenZones = 0.1f;
        // The line takes about 0.3 s to lay, so a 2 s life keeps all four zones present while the
        // tests count them.
        attack.timeOut = 2.0f;
        return attack;
    }
    /// How far ahead (+z) and aside (+x) of the origin each zone lies, in creation order.
    std::vector<engine::Vector3> ZonePositions() const {
        std::vector<engine::Vector3> out;
        for (Zone* z : Carriers<Zone>()) out.push_back(z->transform().position());
        return out;
    }
    engine::GameObject* hero = nullptr;
};

// Hits fall on entry, at 1 s and at 2 s. The zone ends at 2.5 s, before a fourth at 3 s, which
// leaves 970 life.
TEST_F(Zones, AZoneWithFrequencyOneOverAMobFor2Point5SecondsHitsOnEntryThenTwice) {
    engine::GameObject& mob = MakeMob({0, 0, 0.5f});
    auto& zone = Add<ZonePlayer>();
    zone.frequencyDamage = 1.0f;
    zone.timeOut = 2.5f;
    zone.StartAttack();
    harness.Step(150);  // 3 s: the zone is gone by then
    EXPECT_EQ(Count<Zone>(), 0u);
    EXPECT_EQ(mob.GetComponent<MobData>()->life, 1000.0f - 3 * 10.0f);
}

// Both mobs lose 10 on entry, then the volume deals one hit at 1 s and one at 2 s, 40 in all. A
// timer for each mob would give 60.
TEST_F(Zones, TwoMobsInOneVolumeAreBothHitOnEntryThenShareOneRepeatTimer) {
    engine::GameObject& a = MakeMob({0.3f, 0, 0.3f});
    engine::GameObject& b = MakeMob({-0.3f, 0, -0.3f});
    auto& zone = Add<ZonePlayer>();
    // The larger volume holds both mobs, which stand about 0.42 units from its centre on opposite
    // sides.
    zone.damageZoneScale = 3.0f;
    zone.frequencyDamage = 1.0f;
    zone.timeOut = 2.5f;
    zone.StartAttack();
    harness.Step(5);
    EXPECT_EQ(a.GetComponent<MobData>()->life, 990.0f);
    EXPECT_EQ(b.GetComponent<MobData>()->life, 990.0f);
    harness.Step(145);
    // Only the sum is checked, since the test does not settle which of the two takes a repeated
    // hit.
    const float lost = 2000.0f - a.GetComponent<MobData>()->life - b.GetComponent<MobData>()->life;
    EXPECT_EQ(lost, 20.0f + 2 * 10.0f) << "two entry hits, then one hit per second between them";
}

TEST_F(Zones, AnInactiveVolumeNeitherHurtsNorRaisesItsEvent) {
    engine::GameObject& mob = MakeMob({0, 0, 0.5f});
    auto& zone = Add<ZonePlayer>();
    zone.StartAttack();
    DamageCollider* volume = FindDamageCollider(*zone.zone());
    // The volume is switched off before any frame runs, so it never meets the mob while active.
    volume->activeDamage = false;
    int raised = 0;
    volume->OnDamageTriggerEnter.Add([&](engine::GameObject&) { ++raised; });
    harness.Step(20);
    EXPECT_EQ(mob.GetComponent<MobData>()->life, 1000.0f);
    EXPECT_EQ(raised, 0);
}

// The expected places follow distance + distanceRepeat × n, with n counted from 1. The single zone
// lies at 5 + 0 × 1 = 5, and the last of the twelve at 0 + 2 × 12 = 24.
struct LineCase {
    const char* name;
    float distance;
    float distanceRepeat;
    int nbrZones;
    std::vector<float> ahead;
};

class ZoneFixLine : public Zones, public ::testing::WithParamInterface<LineCase> {};

TEST_P(ZoneFixLine, AStrikeWithoutDelayLaysItsWholeLineAtOnceAheadOfTheHero) {
    auto& attack = Add<ZoneFix>();
    attack.distance = GetParam().distance;
    attack.distanceRepeat = GetParam().distanceRepeat;
    attack.nbrZones = GetParam().nbrZones;
    attack.StartAttack();
    // Positions are read without a step in between, because a strike without delay must have its
    // whole line laid on return.
    const std::vector<engine::Vector3> zones = ZonePositions();
    ASSERT_EQ(zones.size(), GetParam().ahead.size());
    for (size_t i = 0; i < zones.size(); ++i) {
        EXPECT_NEAR(zones[i].z, GetParam().ahead[i], 1e-4f) << "zone " << i;
        EXPECT_NEAR(zones[i].x, 0.0f, 1e-4f) << "zone " << i;
    }
    // One frame has to pass before the destroyed reference object reads as gone.
    harness.Step();
    EXPECT_FALSE(attack.zoneStartRef()) << "the reference object goes with the strike";
}

INSTANTIATE_TEST_SUITE_P(
    ZoneFix, ZoneFixLine,
    ::testing::Values(LineCase{"OneZoneFiveAhead", 5, 0, 1, {5}},
                      LineCase{"TwelveZonesTwoToTwentyFour", 0, 2, 12, {2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Zones, ADelayedZoneFixLaysItsLineOneZoneAfterAnotherFromWhereTheHeroStoodEvenIfItTurns) {
    ZoneFix& attack = DelayedLine();
    attack.StartAttack();
    EXPECT_TRUE(ZonePositions().empty()) << "the first zone comes with the next frame";
    // The hero turns and moves before the first zone appears. Zones that followed it would run
    // along +x from x = 3, while the line must keep to x = 0 and z = 5, 10, 15 and 20.
    hero->transform().SetEulerAngles({0, 90, 0});
    hero->transform().SetPosition({3, 0, 0});
    std::vector<float> created;
    // The 0.8 s cover the whole line yet stay below the zones' 2 s life, so none has gone when
    // they are counted.
    for (int frame = 0; frame < 40; ++frame) {
        const size_t before = Count<Zone>();
        harness.Step();
        if (Count<Zone>() > before) created.push_back(engine::Time::time);
    }
    const std::vector<engine::Vector3> zones = ZonePositions();
    ASSERT_EQ(zones.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(zones[i].z, 5.0f * float(i + 1), 1e-4f);
        EXPECT_NEAR(zones[i].x, 0.0f, 1e-4f);
    }
    for (size_t i = 1; i < created.size(); ++i) EXPECT_NEAR(created[i] - created[i - 1], 0.1f, 0.021f);
    EXPECT_FALSE(attack.delayedStrikeInProgress());
    EXPECT_FALSE(attack.zoneStartRef());
}

TEST_F(Zones, ASecondDelayedStrikeRestartsTheLineAndRemovesTheEarlierReferenceObject) {
    ZoneFix& attack = DelayedLine();
    attack.StartAttack();
    // By 0.16 s the first zone and the one 0.1 s after it are laid, and the third is not yet due.
    harness.Step(8);  // two zones of the first line
    ASSERT_EQ(Count<Zone>(), 2u);
    hero->transform().SetPosition({10, 0, 0});
    attack.StartAttack();
    harness.Step(40);
    size_t references = 0;
    // The container is searched by name because the attack hands out a single reference and could
    // not show one left over from the first strike.
    for (engine::Transform* child : game->zonesAttackContainer->children())
        if (child->gameObject().name == "zoneFixStartRef") ++references;
    EXPECT_EQ(references, 0u) << "no reference object is left behind";
    const std::vector<engine::Vector3> zones = ZonePositions();
    // Had the first line gone on, there would be eight zones. The total time of 0.96 s is short of
    // the time-out, so its two zones still count, and index 2 is the first of the new line.
    ASSERT_EQ(zones.size(), 6u) << "two of the first line stay until their time-out, then a whole new line";
    EXPECT_NEAR(zones[2].x, 10.0f, 1e-4f);
    EXPECT_NEAR(zones[2].z, 5.0f, 1e-4f);
}

TEST_F(Zones, ABeamOfZonePlayerBimLiesAheadOfTheHeroAndTurnsWithIt) {
    auto& beam = Add<ZonePlayerBim>();
    beam.distanceRepeat = 2.0f;
    beam.nbrZones = 5;
    beam.vfxByZone = false;
    beam.timeOut = 2.0f;
    beam.StartAttack();
    std::vector<Zone*> zones = hero->GetComponentsInChildren<Zone>();
    ASSERT_EQ(zones.size(), 5u);
    for (size_t i = 0; i < 5; ++i) EXPECT_NEAR(zones[i]->transform().position().z, 2.0f * float(i + 1), 1e-4f);
    // No frame runs between the turn and the checks. The zones hang under the hero, so a quarter
    // turn carries them from +z to +x at once.
    hero->transform().SetEulerAngles({0, 90, 0});
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_NEAR(zones[i]->transform().position().x, 2.0f * float(i + 1), 1e-4f);
        EXPECT_NEAR(zones[i]->transform().position().z, 0.0f, 1e-4f);
    }
    harness.Step(110);
    EXPECT_TRUE(hero->GetComponentsInChildren<Zone>().empty()) << "all gone after their 2 s";
}

TEST_F(Zones, ZonePlayerFollowsTheHeroAndSpinsByItsSpeedEveryFrame) {
    auto& zone = Add<ZonePlayer>();
    zone.zoneRotate = true;
    zone.timeOut = 5.0f;
    zone.StartAttack();
    hero->transform().SetPosition({2, 0, 1});
    harness.Step(10);
    ASSERT_TRUE(zone.zone());
    EXPECT_NEAR(engine::math::Distance(zone.zone()->transform().position(), {2, 0, 1}), 0.0f, 1e-4f);
    // Ten frames at 5 degrees give 50. The spin is counted in frames, not seconds, so another
    // frame length would change its speed but not this result.
    EXPECT_NEAR(zone.zone()->transform().eulerAngles().y, 50.0f, 1e-2f) << "5 degrees a frame";
}

}  // namespace
