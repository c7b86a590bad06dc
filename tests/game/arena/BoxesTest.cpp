// Boxes and coins: which coin spawners of a group stay live, a box broken by a hero attack, the box spawner
// going with its last box, a resting box freed by the hero, and a coin's pull across the hero leaving and coming
// back.
#include "tests/game/arena/ArenaFixture.h"

#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "game/arena/ArenaLayers.h"
#include "game/arena/Box.h"
#include "game/arena/BoxSpawner.h"
#include "game/arena/Boxes.h"
#include "game/arena/Coin.h"
#include "game/arena/CoinSpawner.h"
#include "game/combat/DamageCollider.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using gametest::ArenaFixture;

// Breaks boxes and follows the coins they release until these reach the stored balance. The
// fixture gives the game manager a coin template and installs the break hook through which a
// damage volume destroys a box. Tests build a group with Group, register a hero with Hero when
// coins or boxes must react to one, then step the engine and count what is left in the scene.
// Boxes leave their group's list as they break, so loops that break them work on copies.
struct BoxesAndCoins : ArenaFixture {
    BoxesAndCoins() {
        gameManager->coinTemplate = content::CoinTemplate();
        Box::InstallBreakHook();
    }
    // The hook is static and would outlive the fixture, so it is cleared before another test runs.
    ~BoxesAndCoins() override { DamageCollider::boxDestroy = nullptr; }

    Boxes& Group(int boxCount, const Vector3& at = Vector3(0.0f)) {
        content::BoxGroupDef def;
        def.boxCount = boxCount;
        return *engine::Instantiate(content::BoxGroupTemplate(def), at, engine::math::Identity()).GetComponent<Boxes>();
    }
    GameObject& Hero(const Vector3& at) {
        GameObject& hero = MakeHero(at);
        // MakeHero only puts the object in the scene. The tests in which coins fly to the hero or
        // boxes are freed also need it registered as the player.
        gameManager->player = hero;
        return hero;
    }
    // Walks the scene's objects instead of keeping a tally, so a coin stops counting once the
    // engine has removed it.
    int CoinsInScene() {
        int count = 0;
        for (const auto& object : harness.scene().objects())
            if (object->GetComponent<Coin>()) ++count;
        return count;
    }
    // Reads the saved value from the store, not the manager's copy, so it proves that the coins
    // were written.
    int StoredBalance() const { return store->GetInt(Constants::KEY_PLAYER_COINS); }
};

TEST_F(BoxesAndCoins, OnlyTheLastCoinSpawnersOfAGroupStayLiveAndTheOthersGiveNoCoins) {
    struct Case {
        int nbrCoinSpawner;
        std::vector<bool> live;
    };
    // With five spawners, index a is live when a >= 5 - n. For n = 2 that leaves 3 and 4, for n =
    // 0 none, and n = 7 must be capped at the five there are.
    const Case cases[] = {
        {2, {false, false, false, true, true}},
        {0, {false, false, false, false, false}},
        {7, {true, true, true, true, true}},  // more than there are: all of them
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.nbrCoinSpawner);
        Boxes& group = Group(5);
        group.InitBoxes(k.nbrCoinSpawner, 4);
        ASSERT_EQ(group.coinSpawners().size(), 5u);
        for (size_t a = 0; a < 5; ++a) {
            EXPECT_EQ(group.coinSpawners()[a]->enabled(), k.live[a]) << a;
            // Switched-off spawners receive the coin count as well, so only their enabled state
            // keeps them from paying out.
            EXPECT_EQ(group.coinSpawners()[a]->nbCoins, 4) << a;
        }
        // Breaking every box bursts only the live spawners' coins.
        const int before = CoinsInScene();
        // BoxDestroy takes the box out of listBoxes, so the loop needs its own copy to iterate
        // over.
        for (const engine::Ref<Box>& box : std::vector(group.listBoxes)) box->BoxDestroy();
        harness.Step(1);
        const int live = int(std::count(k.live.begin(), k.live.end(), true));
        // Four coins for each live spawner: 8, 0 and 20 in the three cases.
        EXPECT_EQ(CoinsInScene() - before, 4 * live);
    }
}

TEST_F(BoxesAndCoins, TheLastBoxOfAGroupTakesItsBoxSpawnerWithIt) {
    GameObject& spot = harness.scene().CreateObject("Spot");
    spot.transform().SetPosition(Vector3(3.0f, 0.0f, 0.0f));
    BoxSpawner& spawner = spot.AddComponent<BoxSpawner>();
    content::BoxGroupDef def;
    def.boxCount = 2;
    spawner.templateBoxes = content::BoxGroupTemplate(def);
    spawner.SpawnBoxes();
    ASSERT_TRUE(spawner.boxes);
    EXPECT_EQ(spawner.boxes->transform().parent(), &spot.transform());
    EXPECT_EQ(spawner.boxes->transform().position(), Vector3(3.0f, 0.0f, 0.0f));
    // The list has one entry for the single group, not one for each of its two boxes.
    ASSERT_EQ(spawner.GetListOfBoxes().size(), 1u);

    // The reference turns false when the object is destroyed. After the last box breaks it is the
    // only thing that may still be asked, since spawner then refers to a removed component.
    const engine::Ref<GameObject> alive(spot);
    // Copied so that boxes[0] can still be reached after the group has shortened its own list.
    std::vector<engine::Ref<Box>> boxes = spawner.boxes->listBoxes;
    boxes[1]->BoxDestroy();
    harness.Step(1);
    // The first break must leave the spawner alive, and the next line reads from it, so a failure
    // has to stop the test here.
    ASSERT_TRUE(alive) << "one box is left";
    EXPECT_EQ(spawner.boxes->listBoxes.size(), 1u);
    boxes[0]->BoxDestroy();
    harness.Step(1);
    EXPECT_FALSE(alive);
}

TEST_F(BoxesAndCoins, AHeroAttackBreaksABoxAndItsCoinsFlyToTheHeroAndReachTheBalance) {
    // The balance is stored before InitPlayerDatas so that the manager starts from 10.
    store->SetInt(Constants::KEY_PLAYER_COINS, 10);
    DataPlayerManager::Instance()->InitPlayerDatas();
    GameObject& floor = harness.scene().CreateObject("Floor");
    // The box is 1 high and centred at -0.5, which puts its top surface at y = 0.
    floor.transform().SetPosition(Vector3(0.0f, -0.5f, 0.0f));
    floor.AddComponent<engine::BoxCollider>().size = Vector3(40.0f, 1.0f, 40.0f);
    Boxes& group = Group(1, Vector3(0.0f, 0.0f, 4.0f));
    group.InitBoxes(1, 3);
    Hero(Vector3(0.0f));
    // A bare damage volume: a trigger sphere on a kinematic body, placed right on the box. No hero
    // swing or animation is needed to deliver the hit.
    engine::Template blow("Blow", [](GameObject& root) {
        auto& volume = root.AddComponent<engine::SphereCollider>();
        volume.radius = 0.5f;
        volume.isTrigger = true;
        root.AddComponent<engine::Rigidbody>().isKinematic = true;
        root.AddComponent<DamageCollider>();
    });
    haptics.Clear();
    const engine::Ref<Box> box = group.listBoxes[0];
    engine::Instantiate(blow, box->transform().position(), engine::math::Identity());
    harness.Step(2);
    EXPECT_FALSE(box) << "the attack broke the box";
    EXPECT_EQ(CoinsInScene(), 3);

    harness.Step(250);  // 5 s: out, back to the hero, counted, gone
    EXPECT_EQ(CoinsInScene(), 0);
    // 10 stored at the start plus 3 collected. The level counter below starts at 0, so it shows
    // the 3 alone.
    EXPECT_EQ(StoredBalance(), 13);
    EXPECT_EQ(DataPlayerManager::Instance()->GetCoinsLevel(), 3);
}

// Counts the collisions its object reports with objects named `with`.
struct Touches : engine::Component {
    std::string with;
    int count = 0;
    // The comparison yields 1 or 0, so only collisions with the named object add to the count.
    void OnCollisionEnter(engine::Collision& collision) override { count += collision.gameObject().name == with; }
};

TEST_F(BoxesAndCoins, ARestingBoxMeetsNoFloorUntilTheHeroFreesItThenItLandsOnTheFloor) {
    GameObject& floor = harness.scene().CreateObject("Floor");
    // The layer is what this test turns on: a resting box must not meet a floor on the level
    // layer, and a freed box moves to layer 0, where it does.
    floor.layer = arena::kLevelLayer;
    floor.transform().SetPosition(Vector3(0.0f, -0.5f, 0.0f));
    floor.AddComponent<engine::BoxCollider>().size = Vector3(40.0f, 1.0f, 40.0f);
    Boxes& group = Group(3, Vector3(0.0f, 0.0f, 4.0f));
    std::vector<Touches*> touches;
    // touches follows the order of listBoxes, so touches[0] belongs to the box freed below and
    // touches[1] to one left alone.
    for (const engine::Ref<Box>& box : group.listBoxes) {
        touches.push_back(&box->gameObject().AddComponent<Touches>());
        touches.back()->with = "Floor";
    }
    harness.Step(10);
    for (Touches* t : touches) EXPECT_EQ(t->count, 0) << "a resting box stands on the floor without meeting it";

    Box& freed = *group.listBoxes[0];
    // Placed 0.3 below the box's centre so that the two overlap from the first step.
    Hero(freed.transform().position() - Vector3(0.0f, 0.3f, 0.0f));
    harness.Step(2);
    EXPECT_FALSE(freed.gameObject().GetComponent<engine::Rigidbody>()->isKinematic) << "the hero's touch frees it";
    EXPECT_EQ(freed.gameObject().layer, 0);
    harness.Step(100);  // 2 s: pushed out of the hero and fallen
    EXPECT_GT(touches[0]->count, 0) << "the freed box met the floor";
    // The floor's top is at y = 0, so a box that had fallen through would have its centre below
    // that.
    EXPECT_GT(freed.transform().position().y, 0.0f) << "and rests on it";
    EXPECT_EQ(touches[1]->count, 0);
}

TEST_F(BoxesAndCoins, ACoinLeftBehindWaitsWhereItIsAndResumesWithThePullItHadReached) {
    GameObject& hero = Hero(Vector3(0.0f));
    // Only the Coin component, without collider or body, so nothing but its own code can move it.
    // The hero is 15 away, inside the range of 20.
    engine::Template bare("Coin", [](GameObject& root) { root.AddComponent<Coin>().distanceMax = 20.0f; });
    Coin& coin = *engine::Instantiate(bare, Vector3(0.0f, 0.0f, 15.0f), engine::math::Identity()).GetComponent<Coin>();
    // Stops two steps short of the fly-out time, when following must not have begun. The five
    // steps after it pass that moment by about three.
    harness.Step(int(Coin::kFlyOutTime / 0.02f) - 2);
    EXPECT_EQ(coin.transform().position(), Vector3(0.0f, 0.0f, 15.0f)) << "a fresh coin does not follow yet";
    harness.Step(5);
    ASSERT_TRUE(coin.canFollow);
    const float pulled = coin.speed;
    EXPECT_GT(pulled, 3.0f);

    // At least 40 units now lie between hero and coin, twice the range. The step is taken
    // separately below, so that the coin's state can be read right after it.
    PutAt(hero, Vector3(0.0f, 0.0f, -40.0f), 0);
    harness.Step(1);
    // Position and pull are noted one step after the hero left, then compared ten steps later to
    // show that neither drifts.
    const Vector3 left = coin.transform().position();
    const float kept = coin.speed;
    harness.Step(10);
    EXPECT_FALSE(coin.canFollow);
    EXPECT_EQ(coin.transform().position(), left) << "out of range it stays put";
    EXPECT_FLOAT_EQ(coin.speed, kept) << "and its pull does not change";
    PutAt(hero, Vector3(0.0f), 0);
    harness.Step(1);
    EXPECT_TRUE(coin.canFollow);
    // One step back in range adds exactly one growth to the kept pull. A restart from the initial
    // speed would give a smaller value.
    EXPECT_FLOAT_EQ(coin.speed, kept + Coin::kSpeedGrowth) << "the pull goes on from where it was";
}

}  // namespace
