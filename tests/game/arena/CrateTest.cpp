// The crate (its lid, opening once, going away) and the end of a level on the end platform.
#include "tests/game/arena/ArenaFixture.h"

#include "engine/core/Time.h"
#include "game/arena/EndArena.h"
#include "game/arena/PlatformEndAnimation.h"
#include "game/arena/StartArena.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using gametest::ArenaFixture;

// Opens and removes a single crate, then plays the end of a level on the moving platform. OnSpot
// places a crate and sets whether it belongs to a level before spawning it, since that flag
// decides how long the lid waits. The tests move a hero onto the crate or into the end zone and
// read lid angle, haptics, scale or position after a chosen number of steps of 0.02 s. Step counts
// are picked to fall shortly before or after a delay ends.
struct Crates : ArenaFixture {
    Crate& OnSpot(bool isInLevel) {
        GameObject& spot = harness.scene().CreateObject("Spot");
        spot.transform().SetPosition(Vector3(0.0f, 0.0f, 5.0f));
        Crate& crate = *Crate::CreateOn(spot.transform());
        crate.isInLevel = isInLevel;
        crate.SpawnCrate();
        return crate;
    }
    // The angle of a rotation has no sign, so this tells how far the lid has turned but not which
    // way.
    static float LidTurn(const Crate& crate) { return glm::degrees(glm::angle(crate.topPartChest->localRotation())); }
};

TEST_F(Crates, TheStartZoneLidOpensAtOnceABridgeLidWaitsHalfASecondAndACrateOpensOnce) {
    struct Case {
        bool isInLevel;
        float delay;
    };
    for (const Case& k : {Case{false, 0.0f}, Case{true, 0.5f}}) {
        SCOPED_TRACE(k.isInLevel);
        Crate& crate = OnSpot(k.isInLevel);
        // The crate hangs on the spot and is raised 0.4 above it.
        EXPECT_EQ(crate.transform().localPosition(), Vector3(0.0f, 0.4f, 0.0f));
        haptics.Clear();
        GameObject& hero = MakeHero(Vector3(0.0f));
        PutAt(hero, crate.transform().position(), 1);
        EXPECT_TRUE(crate.isOpen);
        // In the second case the crate of the first still stands on the same spot. It is already
        // open and stays silent, so exactly one impact is expected.
        EXPECT_EQ(haptics.played, (std::vector<engine::HapticKind>{engine::HapticKind::HeavyImpact}));

        // About 5 steps for the crate without delay and about 30 for the one with half a second.
        harness.Step(int((k.delay + 0.1f) / 0.02f));  // 0.1 s after the lid was due to move
        EXPECT_GT(LidTurn(crate), 1.0f);
        if (k.delay > 0.0f) {
            // Still closed shortly before its delay ran out.
            Crate& again = OnSpot(true);
            // The second crate stands where the hero already is. Moving the hero far down and back
            // makes the touch a fresh entry.
            PutAt(hero, Vector3(0.0f, -20.0f, 0.0f), 1);
            PutAt(hero, again.transform().position(), 1);
            // About 20 steps, or 0.4 s, which is 0.1 s before this lid may move.
            harness.Step(int((k.delay - 0.1f) / 0.02f));
            EXPECT_NEAR(LidTurn(again), 0.0f, 1e-3f);
        }
        // Another 0.6 s lets the lid finish its turn at 30 degrees.
        harness.Step(30);
        EXPECT_NEAR(LidTurn(crate), 30.0f, 0.1f);

        // Leaving and touching it again does nothing more.
        haptics.Clear();
        PutAt(hero, Vector3(0.0f, -20.0f, 0.0f));
        PutAt(hero, crate.transform().position());
        EXPECT_TRUE(haptics.played.empty());
        engine::Destroy(hero);
    }
}

TEST_F(Crates, ContinuingShrinksTheCrateAwayInAThirdOfASecond) {
    Crate& crate = OnSpot(false);
    // The crate destroys itself below, so its fate is followed through a reference that turns
    // false, not through crate.
    engine::Ref<GameObject> object = crate.gameObject();
    crate.OnContinueButton();
    harness.Step(10);  // 0.2 s: still shrinking
    ASSERT_TRUE(object);
    EXPECT_LT(object->transform().localScale().x, 1.0f);
    // 20 steps make 0.4 s in all, just past the third of a second the shrinking takes.
    harness.Step(10);
    EXPECT_FALSE(object);
}

struct EndOfLevel : ArenaFixture {};

TEST_F(EndOfLevel, TheHeroLosesBodyAndAgentDropsOntoThePlatformRidesItAndTheLevelCountsAsFinished) {
    EndArena& end = *engine::Instantiate(content::EndArenaTemplate()).GetComponent<EndArena>();
    end.ResetMeshCollider();
    end.BuildNavMeshNavigationPath();
    // Init leaves the detector's collider off, so the activation must follow or the hero's arrival
    // would go unnoticed.
    end.zoneDetector->Init();
    end.zoneDetector->ActiveZoneDetector();
    PlatformEndAnimation& platform = *end.zoneDetector->PlatformEndAnimation;
    const Vector3 platformStart = platform.transform().position();

    // The agent is asked for here so that its removal on arrival can be observed.
    GameObject& hero = MakeHero(Vector3(0.0f), /*withAgent=*/true);
    CameraManager::Instance()->SetPlayer(hero.transform());
    const Vector3 at = end.zoneDetector->transform().position() - Vector3(0.0f, 0.9f, 0.0f);
    // Moved by hand with a single step after it, so that the checks see the state right at
    // arrival.
    hero.transform().SetPosition(at);
    haptics.Clear();
    harness.Step(1);

    EXPECT_EQ(hero.transform().parent(), &platform.transform());
    // The hero is set 0.2 lower than where it arrived, as it becomes a child of the platform.
    EXPECT_NEAR(hero.transform().position().y, at.y - 0.2f, 1e-4f);
    EXPECT_EQ(hero.GetComponent<engine::Rigidbody>(), nullptr);
    EXPECT_EQ(hero.GetComponent<engine::NavigationAgent>(), nullptr);
    EXPECT_EQ(DataPlayerManager::Instance()->GetPlayerXP(), 100);  // before the platform moves
    EXPECT_FALSE(CameraManager::Instance()->canMoveCamera);
    EXPECT_EQ(haptics.played, (std::vector<engine::HapticKind>{engine::HapticKind::Success}));

    // The closing shot: behind and above the hero where it stood on arrival.
    const Vector3 hero0 = hero.transform().position();
    // 0.6 s is enough for the camera to settle and still inside the platform's one second of
    // waiting.
    harness.Step(30);
    const Vector3 shot = CameraManager::Instance()->GameCamera->transform().position();
    const Vector3 expected = hero0 - 4.0f * hero.transform().forward() + 2.0f * hero.transform().up();
    EXPECT_NEAR(glm::length(shot - expected), 0.0f, 1e-3f);

    // The platform waits a second, then travels 5 units down its own up axis in 3 s, the hero with it.
    EXPECT_NEAR(glm::length(platform.transform().position() - platformStart), 0.0f, 1e-4f);
    // 4 s more make about 4.6 s since arrival, past the 1 s wait and the 3 s ride.
    harness.Step(200);
    EXPECT_NEAR(platform.transform().position().y, platformStart.y - 5.0f, 1e-3f);
    EXPECT_NEAR(hero.transform().position().y, hero0.y - 5.0f, 1e-3f);
}

}  // namespace
