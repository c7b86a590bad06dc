// Scene singletons: registration on creation, the later instance winning, the " is NULL" line with the full type
// name, and a reloaded scene registering its own manager.
#include "utility/core/SceneSingleton.h"

#include "engine/core/Engine.h"
#include "tests/support/Harness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace engine;
using PlovanLibrary::Core::SceneSingleton;

// Checks how a component type becomes reachable through a static Instance() and when that access
// comes back empty. The base class registers the object in its creation hook and then calls Init,
// so the helper types record from inside those hooks whether they can already see themselves. Each
// helper derives from the base instantiated with its own type and so has an instance of its own.
// Reading Instance() while it is empty logs an error, so tests that compare the error log must
// account for each such read.
class GameManager : public SceneSingleton<GameManager> {
public:
    bool sawItselfInInit = false;
    int inits = 0;

protected:
    void Init() override {
        ++inits;
        // Reads the instance from inside the hook; if registration came after Init, this would be
        // false and an error would be logged.
        sawItselfInInit = Instance() == this;
    }
};

namespace Sample {
class CameraManager : public SceneSingleton<CameraManager> {
public:
    std::vector<std::string> calls;
    void Awake() override {
        // The base hook does the registering, so it has to run before Instance() is read on the
        // next line.
        SceneSingleton::Awake();
        calls.push_back(Instance() == this ? "Awake after registration" : "Awake before registration");
    }
};
}  // namespace Sample

// Not added to any object in these tests, so its instance stays empty.
class NeverCreated : public SceneSingleton<NeverCreated> {};

TEST(SceneSingleton, RegistersOnCreationThenCallsInit) {
    test::Harness harness;
    GameManager& manager = GameObject::Create("Game").AddComponent<GameManager>();
    EXPECT_EQ(GameManager::Instance(), &manager);
    EXPECT_TRUE(manager.sawItselfInInit);
    EXPECT_EQ(manager.inits, 1);
    EXPECT_TRUE(harness.log.messages(LogLevel::Error).empty());
}

TEST(SceneSingleton, AnOverriddenCreationHookCanCallTheBaseFirst) {
    test::Harness harness;
    auto& camera = GameObject::Create("Camera").AddComponent<Sample::CameraManager>();
    EXPECT_EQ(camera.calls, (std::vector<std::string>{"Awake after registration"}));
}

TEST(SceneSingleton, MissingInstanceLogsItsFullTypeNameOnEveryAccessAndIsEmpty) {
    test::Harness harness;
    EXPECT_FALSE(NeverCreated::Instance());
    EXPECT_FALSE(Sample::CameraManager::Instance());
    EXPECT_FALSE(NeverCreated::Instance());
    // Three reads give three lines, so the error is not limited to the first access. The namespace
    // is joined with a dot, and the unnamed namespace does not appear.
    EXPECT_EQ(
        harness.log.messages(LogLevel::Error),
        (std::vector<std::string>{"NeverCreated is NULL", "Sample.CameraManager is NULL", "NeverCreated is NULL"}));
}

TEST(SceneSingleton, TheLaterInstanceWinsAndTheEarlierOneStaysAlive) {
    test::Harness harness;
    GameManager& first = GameObject::Create("First").AddComponent<GameManager>();
    GameManager& second = GameObject::Create("Second").AddComponent<GameManager>();
    Ref<GameManager> firstRef(first);
    harness.Step(1);
    EXPECT_EQ(GameManager::Instance(), &second);
    EXPECT_TRUE(firstRef);
    // Losing the registration to the second object does not run Init again on the first.
    EXPECT_EQ(first.inits, 1);
}

TEST(SceneSingleton, AnInstanceOnAnInactiveObjectRegistersWhenTheObjectFirstBecomesActive) {
    test::Harness harness;
    GameObject& holder = GameObject::Create("Holder");
    // Deactivated before the component is added, which holds back the creation hook, and with it
    // the registration, until SetActive(true).
    holder.SetActive(false);
    GameManager& manager = holder.AddComponent<GameManager>();
    EXPECT_FALSE(GameManager::Instance());
    holder.SetActive(true);
    EXPECT_EQ(GameManager::Instance(), &manager);
}

TEST(SceneSingleton, DestroyedInstanceReadsEmptyWithTheErrorUntilANewOneIsCreated) {
    test::Harness harness;
    GameObject& holder = GameObject::Create("Game");
    holder.AddComponent<GameManager>();
    Destroy(holder);
    harness.Step(1);
    // Drops earlier messages so that the comparison below sees just the line caused by the next
    // read.
    harness.log.Clear();
    EXPECT_FALSE(GameManager::Instance());
    EXPECT_EQ(harness.log.messages(LogLevel::Error), (std::vector<std::string>{"GameManager is NULL"}));
    GameManager& fresh = GameObject::Create("Game").AddComponent<GameManager>();
    EXPECT_EQ(GameManager::Instance(), &fresh);
}

TEST(SceneSingleton, AReloadedSceneRegistersItsOwnInstance) {
    test::Harness harness;
    // Keeps raw addresses for comparison only; the first one dangles once the reload has destroyed
    // its object.
    std::vector<GameManager*> built;
    harness.engine.scenes().Register(
        "Game", [&](Scene&) { built.push_back(&GameObject::Create("Game").AddComponent<GameManager>()); });
    harness.engine.scenes().LoadNow(harness.scene(), 0);
    Ref<GameManager> before = GameManager::Instance();
    SceneManager::LoadScene("Game");
    harness.Step(1);
    // One entry comes from LoadNow and one from the reload. The assertion also guards
    // built.back(), which is undefined on an empty vector.
    ASSERT_EQ(built.size(), 2u);
    EXPECT_FALSE(before);
    EXPECT_EQ(GameManager::Instance(), built.back());
}

}  // namespace
