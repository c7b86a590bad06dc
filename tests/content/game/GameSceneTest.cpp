// The scene "Game" as the boot scene opens it: every subsystem's objects are there under the names the builders
// publish, the saved-data managers are running, and a reload builds it again without a second analytics object.
#include "content/Scenes.h"
#include "content/game/BuildAnalytics.h"
#include "content/game/BuildCamera.h"
#include "content/game/BuildFlow.h"
#include "content/game/BuildLab.h"
#include "content/game/BuildPlayer.h"
#include "content/game/BuildProgress.h"
#include "content/game/BuildUI.h"
#include "engine/core/SceneManager.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Canvas.h"
#include "game/progress/DataPlayerManager.h"
#include "tests/support/Harness.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using engine::GameObject;

struct GameScene : ::testing::Test {
    // Declared before the harness and so destroyed after it, which keeps the store alive while the
    // scene is torn down.
    std::unique_ptr<engine::KeyValueStore> store = engine::KeyValueStore::OpenInMemory();
    test::Harness harness;

    GameScene() {
        // Prefs gets a bare pointer and the fixture stays the owner. It is set before the scene
        // loads, so the managers start from this empty store.
        engine::Prefs::Use(store.get());
        // The debug start-up that switches nothing, so both roots stay as built (the shipped settings open the
        // lab, whose start-up hides the run root).
        content::GameSettings settings;
        settings.flow.isDebugMode = true;
        settings.flow.isStartGame = false;
        // The scenes must be registered before one can be loaded by name.
        content::RegisterScenes(harness.engine.scenes(), settings);
        EXPECT_TRUE(engine::SceneManager::LoadScene(content::kBootScene));
        harness.Step(3);  // Boot's frame, then Game's build and its starts
    }

    // Walks the whole scene and adds 1 for each match. GameObject::Find hands back a single object
    // and so could not reveal a duplicate.
    int CountNamed(const char* name) {
        int count = 0;
        for (const auto& object : harness.scene().objects()) count += object->name == name;
        return count;
    }
};

TEST_F(GameScene, BootOpensItWithTheObjectsOfEverySubsystem) {
    EXPECT_EQ(engine::SceneManager::activeSceneName(), content::kGameScene);
    // Exactly one of each: 0 means a builder did not run, 2 that something was built twice.
    for (const char* name :
         {content::kGameManager, content::kLabRoot, content::kRunRoot, content::kPlayerData, content::kCameraManager,
          content::kVFXManager, content::kPlayerManager, content::kUIManager, content::kAnalytics})
        EXPECT_EQ(CountNamed(name), 1) << name;
    const engine::Transform& cameras = GameObject::Find(content::kCameraManager)->transform();
    EXPECT_NE(cameras.Find(content::kLabCamera), nullptr);
    EXPECT_NE(cameras.Find(content::kGameCamera), nullptr);
    EXPECT_NE(GameObject::Find(content::kLabRoot)->transform().Find(content::kLabManager), nullptr)
        << "the lab's objects go with the lab root when a run starts";
}

TEST_F(GameScene, TheLevelContainersAreTheRunRootsChildrenInOrder) {
    const engine::Transform& run = GameObject::Find(content::kRunRoot)->transform();
    // Checked first and fatal, so the index below cannot run past the end of kLevelContainers.
    ASSERT_EQ(run.childCount(), int(std::size(content::kLevelContainers)));
    for (int i = 0; i < run.childCount(); ++i)
        EXPECT_EQ(run.GetChild(i).gameObject().name, content::kLevelContainers[i]);
}

TEST_F(GameScene, ItsThreeCanvasesDrawTheRunOverlayUnderTheScreens) {
    auto order = [](const char* name) { return GameObject::Find(name)->GetComponent<engine::Canvas>()->sortingOrder; };
    // A canvas with a lower order is drawn first and ends up underneath. The two screens share one
    // order, so neither is meant to cover the other.
    EXPECT_LT(order(content::kCanvasInGame), order(content::kCanvasGame));
    EXPECT_EQ(order(content::kCanvasGame), order(content::kCanvasLab));
}

TEST_F(GameScene, TheSavedDataManagersHaveStarted) {
    ASSERT_TRUE(DataPlayerManager::Instance());
    // The store is empty, so these levels are the managers' first-launch values and not something
    // read back.
    EXPECT_EQ(DataPlayerManager::Instance()->GetPlayerLocalLevel(), 1);
    EXPECT_EQ(DataPlayerManager::Instance()->GetLevelCard(Constants::AnimeType::DRAGONBALL), 1)
        << "a first launch unlocks the first theme";
}

TEST_F(GameScene, AReloadBuildsItAgainAndKeepsTheOneAnalyticsObject) {
    // The references are taken before the reload and turn false once their object is destroyed, so
    // they can be tested afterwards where a plain pointer would dangle.
    engine::Ref<GameObject> lab(*GameObject::Find(content::kLabRoot));
    engine::Ref<GameObject> analytics(*GameObject::Find(content::kAnalytics));
    EXPECT_TRUE(engine::SceneManager::LoadScene(content::kGameScene));
    // The outcome is read two frames after the request, once the old scene has gone and the new
    // one has been built.
    harness.Step(2);
    EXPECT_FALSE(lab) << "the old lab is gone";
    EXPECT_NE(GameObject::Find(content::kLabRoot), nullptr) << "and a new one is built";
    // The old reference still holds, so this is the same object as before the reload. The count of
    // 1 below adds that the second build did not create another beside it.
    EXPECT_TRUE(analytics);
    EXPECT_EQ(CountNamed(content::kAnalytics), 1);
}

}  // namespace
