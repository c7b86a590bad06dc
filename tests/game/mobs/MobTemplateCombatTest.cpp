// The game's own mob templates in a fight: a hero's damage volume meets a mob's capsule (which has no body of its
// own), and a zone mob's strike lands where the hero stood, warns first and hurts only a hero who stayed.
#include "content/mobs/MobTemplates.h"
#include "game/combat/MobAttackKinds.h"
#include "tests/game/mobs/MobScene.h"

#include <vector>

namespace {

using content::MobKind;
using engine::GameObject;
using engine::Vector3;

class MobTemplateCombat : public mobtest::MobFixture {
protected:
    void SetUp() override {
        MakeManagers();
        MakeCarriers();
    }

    GameObject& MakeGameMob(MobKind kind, int level, const Vector3& position) {
        for (const content::MobTemplate& t : content::MobTemplates(content::MobsSettings()))
            if (t.kind == kind && t.level == level)
                return engine::Instantiate(t.mob, position, engine::math::Identity());
        ADD_FAILURE() << "no such template";
        return engine::GameObject::Create("Missing");
    }
};

TEST_F(MobTemplateCombat, AHeroZoneHurtsEveryKindOfMobThoughItsCapsuleHasNoBody) {
    MakeBody(Vector3(0.0f, 0.0f, -20.0f));
    for (MobKind kind : {MobKind::melee, MobKind::range, MobKind::zone}) {
        GameObject& mob = MakeGameMob(kind, 1, Vector3(0.0f, 0.0f, 10.0f));
        SCOPED_TRACE(mob.name);
        harness.Step();
        // A hero's zone (hurting mobs) laid on the mob.
        GameObject& caster = engine::GameObject::Create("HeroZone");
        caster.transform().SetPosition(mob.transform().position());
        auto& zone = caster.AddComponent<ZoneAroundMob>();
        zone.damage = 50.0f;
        zone.timeOut = 0.5f;
        zone.StartAttack();
        harness.Step(3);
        EXPECT_EQ(mob.GetComponent<MobData>()->life, 150.0f) << "one hit of 50 on a life of 200";
        engine::Destroy(mob);
        engine::Destroy(caster);
        harness.Step(30);
    }
}

TEST_F(MobTemplateCombat, AZoneMobStrikesWhereTheHeroStoodWarningFirst) {
    const content::MobsSettings s;
    struct Case {
        const char* name;
        bool heroStays;
        float lost;
    };
    for (const Case& c : {Case{"the hero stays", true, 5.0f}, Case{"the hero steps away", false, 0.0f}}) {
        SCOPED_TRACE(c.name);
        GameObject& hero = MakeBody(Vector3(0.0f));
        playerManager->ResetLife();
        const float startLife = playerManager->GetLife();
        GameObject& mob = MakeGameMob(MobKind::zone, 1, Vector3(0.0f, 0.0f, 6.0f));
        harness.Step();
        auto& attack = *mob.GetComponent<ZoneFixMob>();
        // Past the first attack and its wind-up: the mark is down where the hero stands, not hurting yet.
        const int toMark = static_cast<int>((s.freqenceAttackZone + s.delayAttackZone) / 0.02f) + 3;
        harness.Step(toMark);
        ASSERT_TRUE(attack.mainGoZone());
        EXPECT_NEAR(glm::length(attack.mainGoZone()->transform().position() - hero.transform().position()), 0.0f,
                    1e-3f);
        EXPECT_EQ(playerManager->GetLife(), startLife) << "a warning first";
        if (!c.heroStays) hero.transform().SetPosition(Vector3(8.0f, 0.0f, 0.0f));
        harness.Step(static_cast<int>(s.warningZone / 0.02f) + 5);
        EXPECT_EQ(startLife - playerManager->GetLife(), c.lost) << "a level-1 mob's damage at player level 1";
        engine::Destroy(mob);
        engine::Destroy(hero);
        harness.Step(int(s.hurtZone / 0.02f) + 5);
    }
}

}  // namespace
