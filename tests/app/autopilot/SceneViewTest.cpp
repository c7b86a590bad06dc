// The scene as the autopilot reads it, in small scenes of the game's own pieces: the next goal is a closed crate
// before the detector whose volume is on; the run is won on the end platform and lost once a life it had runs
// out; a hero frozen by an opened crate asks for the crate panel's key.
#include "app/autopilot/SceneView.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/Prefs.h"
#include "game/arena/Crate.h"
#include "game/arena/PlatformEndAnimation.h"
#include "game/arena/ZoneDetector.h"
#include "game/player/PlayerManager.h"
#include "game/player/PlayerMovement.h"
#include "game/progress/DataPlayerManager.h"
#include "tests/support/Harness.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace engine;
using app::autopilot::Goal;
using app::autopilot::RunState;
using app::autopilot::SceneView;

struct Looking : ::testing::Test {
    test::Harness harness;
    std::unique_ptr<KeyValueStore> store = KeyValueStore::OpenInMemory();
    SceneView view;
    GameObject& hero = GameObject::Create("Player");
    Looking() {
        Prefs::Use(store.get());
        hero.tag = "Player";
    }
    ~Looking() override { Prefs::Use(nullptr); }

    static ZoneDetector& Detector(const Vector3& at, bool on) {
        GameObject& object = GameObject::Create("ZoneDetector");
        object.transform().SetPosition(at);
        Collider& volume = object.AddComponent<BoxCollider>();
        volume.isTrigger = true;
        ZoneDetector& detector = object.AddComponent<ZoneDetector>();
        volume.SetEnabled(on);
        return detector;
    }
    static Crate& MakeCrate(const Vector3& at) {
        GameObject& object = GameObject::Create("Crate");
        object.transform().SetPosition(at);
        return object.AddComponent<Crate>();
    }
};

TEST_F(Looking, TheNextGoalIsAClosedCrateThenTheDetectorWhoseVolumeIsOn) {
    Detector({0.0f, 1.0f, 3.0f}, false);
    EXPECT_FALSE(view.NextGoal()) << "a detector still switched off shows no way";
    Detector({0.0f, 1.0f, 8.0f}, true);
    ASSERT_TRUE(view.NextGoal());
    EXPECT_EQ(view.NextGoal()->kind, Goal::Kind::Detector);
    EXPECT_FLOAT_EQ(view.NextGoal()->position.z, 8.0f);

    Crate& crate = MakeCrate({-2.0f, 0.4f, 12.0f});
    EXPECT_EQ(view.NextGoal()->kind, Goal::Kind::Crate) << "the reward first, even farther away";
    crate.isOpen = true;
    EXPECT_EQ(view.NextGoal()->kind, Goal::Kind::Detector) << "an opened crate is done with";
    view.Observe();
    EXPECT_EQ(view.Facts().cratesOpened, 1);
}

TEST_F(Looking, TheRunIsWonOnTheEndPlatformAndLostWhenALifeItHadRunsOut) {
    GameObject::Create("DataPlayerManager").AddComponent<DataPlayerManager>();  // the card levels it reads
    PlayerManager& player = GameObject::Create("PlayerManager").AddComponent<PlayerManager>();
    view.Observe();
    EXPECT_EQ(view.State(), RunState::Playing) << "no life yet is not a loss: the manager has not started";
    harness.Step(1);
    view.Observe();
    ASSERT_TRUE(view.HeroLife());
    EXPECT_GT(*view.HeroLife(), 0.0f);
    EXPECT_EQ(view.State(), RunState::Playing);
    player.RemoveLife(*view.HeroLife() + 1.0f);
    EXPECT_EQ(view.State(), RunState::Lost);

    view.BeginRun();
    GameObject& platform = GameObject::Create("PlatformEndAnimation");
    platform.AddComponent<PlatformEndAnimation>();
    hero.transform().SetParent(&platform.transform(), true);
    EXPECT_EQ(view.State(), RunState::Won);
}

TEST_F(Looking, AHeroFrozenByAnOpenedCrateAsksForTheCratePanelsKey) {
    PlayerMovement& movement = hero.AddComponent<PlayerMovement>();
    Crate& crate = MakeCrate({1.0f, 0.4f, 1.0f});
    movement.controlsAreFreezed = true;  // as the crate's opening leaves it
    EXPECT_FALSE(view.KeyToPress()) << "frozen, but no crate opened";
    crate.isOpen = true;
    EXPECT_EQ(view.KeyToPress(), Key::C);
    movement.controlsAreFreezed = false;
    EXPECT_FALSE(view.KeyToPress()) << "free to go on";
}

}  // namespace
