/*
 * Builds small mobs with MakeMob and checks their core behaviour: life, damage, death, coins,
 * attack rhythm and the pause in walking during an attack. A test makes its mob, runs a step so
 * that its components start, then drives them by direct calls such as RemoveLife or by letting
 * frames pass. The outcome is read back from MobData, from events, from the log or from the scene.
 * The managers come from SetUp and are needed before a mob is made.
 */
#include "tests/game/mobs/MobScene.h"

#include "game/arena/CoinSpawner.h"

#include <memory>
#include <string>
#include <vector>

namespace {

using engine::GameObject;
using engine::Vector3;

class MobCore : public mobtest::MobFixture {
protected:
    void SetUp() override { MakeManagers(); }
};

// The expected figures fit 200 x player level x mob level for life and 5 x both levels for damage:
// 200 x 3 x 2 = 1200 and 5 x 3 x 2 = 30.
struct LifeCase {
    const char* name;
    int playerLevel;
    int mobLevel;
    float life;
    float damage;
};

TEST_F(MobCore, LifeAndDamageComeFromThePlayerLevelAndTheMobLevel) {
    const LifeCase cases[] = {
        {"a level-1 mob at player level 1", 1, 1, 200.0f, 5.0f},
        {"a level-2 mob at player level 3", 3, 2, 1200.0f, 30.0f},
        {"a level-0 mob", 4, 0, 0.0f, 0.0f},
    };
    for (const LifeCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The player level is read from the stored preferences, so it has to be written before the
        // mob is made and started.
        engine::Prefs::SetInt(Constants::KEY_PLAYER_LEVEL, c.playerLevel);
        GameObject& mob = MakeMob(Vector3(0.0f), c.mobLevel);
        harness.Step();
        const MobData& data = *mob.GetComponent<MobData>();
        EXPECT_EQ(data.life, c.life);
        EXPECT_EQ(data.damage, c.damage);
        // A mob with a start life of 0 must report a ratio of 0, not the NaN that 0 / 0 would
        // give.
        EXPECT_EQ(data.GetPercentLife(), c.life > 0.0f ? 1.0f : 0.0f);
    }
    EXPECT_TRUE(harness.log.Contains(engine::LogLevel::Warning, "Level of mob Mob is set to 0"));
}

TEST_F(MobCore, LifeStaysBetweenZeroAndTheStartLife) {
    GameObject& mob = MakeMob(Vector3(0.0f), 1);
    harness.Step();
    MobData& data = *mob.GetComponent<MobData>();
    int added = 0;
    data.OnAddLife.Add([&](GameObject&) { ++added; });

    data.AddLife(50.0f);
    EXPECT_EQ(data.life, 200.0f) << "at full life an addition changes nothing";
    EXPECT_EQ(added, 1) << "but it is still announced";

    // 200 - 50 leaves 150, and 150 / 200 is 0.75. The next blow of 1000 would reach -850 without
    // the lower limit.
    data.RemoveLife(50.0f);
    EXPECT_EQ(data.GetPercentLife(), 0.75f);
    data.RemoveLife(1000.0f);
    EXPECT_EQ(data.life, 0.0f) << "an overkill stops at 0";
    EXPECT_FALSE(mob.activeSelf());
}

TEST_F(MobCore, ADeathAnnouncesTheHitThenTheKillThenDeactivatesTheMob) {
    GameObject& mob = MakeMob(Vector3(0.0f), 1);
    harness.Step();
    MobData& data = *mob.GetComponent<MobData>();
    std::vector<std::string> order;
    // The handlers note whether the mob is active at the moment of the call, so one list proves
    // both the order of the events and that deactivation comes after them.
    data.OnRemoveLife.Add([&](GameObject& go) { order.push_back(go.activeSelf() ? "hit, active" : "hit, inactive"); });
    data.OnKill.Add([&](GameObject& go) { order.push_back(go.activeSelf() ? "kill, active" : "kill, inactive"); });

    // Exactly the start life: reaching 0 is enough to die, no overkill is needed.
    data.RemoveLife(200.0f);

    EXPECT_EQ(order, (std::vector<std::string>{"hit, active", "kill, active"}));
    EXPECT_FALSE(mob.activeSelf());
}

TEST_F(MobCore, ADyingMobBurstsItsCoinsOnceUnderThePropsContainer) {
    engine::GameObject& props = engine::GameObject::Create("Props");
    game->propsContainer = &props.transform();
    game->coinTemplate = engine::Template("Coin", [](GameObject& root) { root.tag = "Coin"; });
    GameObject& mob = MakeMob(Vector3(0.0f), 1, [](GameObject& root) {
        root.AddComponent<CoinSpawner>().nbCoins = 3;
        root.AddComponent<MobManager>();
    });
    harness.Step();
    MobData& data = *mob.GetComponent<MobData>();

    data.RemoveLife(1000.0f);
    data.RemoveLife(1000.0f);  // a blow after death bursts nothing more
    // This step gives coins that would arrive a frame late the chance to be counted too.
    harness.Step();

    EXPECT_EQ(props.transform().childCount(), 3);
}

// An attack kind that records the game time of each strike.
class CountingAttack : public CombatAttack {
public:
    std::shared_ptr<std::vector<float>> strikes = std::make_shared<std::vector<float>>();
    void StartAttack() override { strikes->push_back(engine::Time::time); }
    void EndAttack() override {}
    bool isMelee() override { return true; }
};

struct RhythmCase {
    const char* name;
    bool melee;
    bool range;
    float distance;  // hero to mob
    size_t strikesIn3s;
};

// The last row pins the choice when both flags are set: range wins, so the distance of 20 does not
// stop the strikes.
TEST_F(MobCore, AMeleeMobStrikesOnlyWithinReachARangeMobAtAnyDistance) {
    // freqenceAttack 1, distanceAttack 1: one strike a little after each second.
    const RhythmCase cases[] = {
        {"a melee mob 1.5 away", true, false, 1.5f, 0},
        {"a melee mob 0.5 away", true, false, 0.5f, 2},
        {"a range mob 20 away", false, true, 20.0f, 2},
        {"a mob flagged melee and range, 20 away", true, true, 20.0f, 2},
    };
    MakeBody(Vector3(0.0f));
    for (const RhythmCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Filled in while the mob's pieces are built, so it is set once MakeMob returns, and it is
        // good until the mob is destroyed at the end of the case.
        CountingAttack* attack = nullptr;
        GameObject& mob = MakeMob(Vector3(0.0f, 0.0f, c.distance), 1, [&](GameObject& root) {
            auto& combat = root.AddComponent<MobCombatController>();
            combat.isMeleeAttack = c.melee;
            combat.isRangeAttack = c.range;
            attack = &root.AddComponent<CountingAttack>();
        });
        harness.Step();
        const float started = engine::Time::time;
        // 150 frames of 0.02 s make 3 s. If a wait ends one frame past the second, strikes fall
        // near 1.02, 2.04 and 3.06 s, so the third is outside the window and 2 are expected.
        harness.Step(150);
        ASSERT_EQ(attack->strikes->size(), c.strikesIn3s);
        // The mob out of reach has no strikes, and front() on an empty vector is undefined.
        if (!attack->strikes->empty()) {
            EXPECT_GT(attack->strikes->front() - started, 1.0f) << "never before freqenceAttack";
            EXPECT_EQ(attack->damage, 5.0f) << "the attack deals the mob's damage";
        }
        engine::Destroy(mob);
        harness.Step();
    }
}

TEST_F(MobCore, AnAttackHaltsTheWalkUntilTheTriggerIsTaken) {
    auto controller = std::make_shared<engine::AnimatorController>("Mob");
    controller->AddTrigger("Attack");
    controller->AddBool("Run");
    controller->baseLayer().AddState("Idle", 1.0f, true);
    controller->baseLayer().AddState("Attack", 0.5f, false);
    controller->baseLayer().AddAnyStateTransition("Attack").OnTrigger("Attack");
    GameObject& mob = MakeMob(Vector3(0.0f), 1, [&](GameObject& root) {
        root.AddComponent<engine::Animator>().controller = controller;
        root.AddComponent<MobMoveAwayFromPlayer>();
        root.AddComponent<MobManager>();
    });
    harness.Step();
    auto& movement = *mob.GetComponent<MobMovement>();
    auto& manager = *mob.GetComponent<MobManager>();
    manager.StartAttack();
    // Checked with no step in between: StartAttack itself must stop the walk, before the animator
    // has run.
    EXPECT_FALSE(movement.canMove);
    harness.Step(2);
    EXPECT_TRUE(movement.canMove) << "free again once the animator took the trigger";
    EXPECT_EQ(mob.GetComponent<engine::NavigationAgent>()->speed, 5.0f) << "the agent walks at the mob's speed";
}

}  // namespace
