// The object API: find by name, parents and children, component lookups in hierarchy order, templates and
// copies, and scene loads that keep only what persists.
#include "engine/core/Engine.h"
#include "tests/engine/core/Recorder.h"
#include "tests/support/Harness.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;

// Each test builds its own test::Harness, drives the engine through the public object calls and
// checks lookups, counts, log lines or recorded hook calls. Tagged gives component lookups
// something to find, and Add and Labels let their results be compared as lists of strings. Where
// hooks are recorded, the CallLog is declared before the harness, so it outlives the engine and
// hooks that run during shutdown still have a log to write to. Requested loads and destroys are
// followed by harness.Step, because they are only complete once a frame has ended.
class Tagged : public Component {
public:
    std::string label;
};

// May be called more than once on one object: each call attaches a separate component, which the
// lookup test uses for "second-a" and "second-b".
Tagged& Add(GameObject& object, std::string label) {
    Tagged& t = object.AddComponent<Tagged>();
    t.label = std::move(label);
    return t;
}

// Keeps the order of the input, so comparing the result checks the order of a lookup as well as
// its contents. Each pointer is dereferenced, so the list must hold no null.
std::vector<std::string> Labels(const std::vector<Tagged*>& found) {
    std::vector<std::string> out;
    for (Tagged* t : found) out.push_back(t->label);
    return out;
}

TEST(Scene, FindReturnsTheFirstActiveObjectOfThatName) {
    test::Harness harness;
    // The inactive object is created first, so a lookup that ignored the active state would return
    // this one and fail the test.
    GameObject& hidden = GameObject::Create("Gate");
    hidden.SetActive(false);
    GameObject& shown = GameObject::Create("Gate");
    EXPECT_EQ(GameObject::Find("Gate"), &shown);
    EXPECT_EQ(GameObject::Find("Nothing"), nullptr);
    // Both gates still exist but are now inactive, so the name alone is not enough for a match.
    shown.SetActive(false);
    EXPECT_EQ(GameObject::Find("Gate"), nullptr);
}

TEST(Scene, ChildrenKeepTheirOrderAndCanBeFoundByIndexOrName) {
    test::Harness harness;
    GameObject& root = GameObject::Create("Root");
    GameObject& a = GameObject::Create("A", &root.transform());
    GameObject& b = GameObject::Create("B", &root.transform());
    EXPECT_EQ(root.transform().childCount(), 2);
    EXPECT_EQ(&root.transform().GetChild(1), &b.transform());
    EXPECT_EQ(root.transform().Find("A"), &a.transform());
    // B moves from index 1 to 0, which pushes A from 0 to 1 without A being touched.
    b.transform().SetAsFirstSibling();
    EXPECT_EQ(&root.transform().GetChild(0), &b.transform());
    EXPECT_EQ(a.transform().GetSiblingIndex(), 1);
    // A null parent turns A into a root; the old parent's count falls from 2 to 1 in the same
    // call.
    a.transform().SetParent(nullptr);
    EXPECT_EQ(root.transform().childCount(), 1);
    EXPECT_EQ(a.transform().parent(), nullptr);
}

TEST(Scene, ReparentingUnderItsOwnDescendantIsRefused) {
    test::Harness harness;
    GameObject& root = GameObject::Create("Root");
    GameObject& child = GameObject::Create("Child", &root.transform());
    // Accepting this would close a loop, Root under Child under Root, and a walk up the parents
    // would never reach null. The call leaves the hierarchy as it was and reports through the log.
    root.transform().SetParent(&child.transform());
    EXPECT_EQ(root.transform().parent(), nullptr);
    EXPECT_TRUE(
        harness.log.Contains(LogLevel::Error, "Transform: cannot parent 'Root' under its own descendant 'Child'"));
}

TEST(Scene, ComponentLookupsFollowHierarchyOrderAndSkipInactiveObjectsUnlessAsked) {
    test::Harness harness;
    GameObject& root = GameObject::Create("Root");
    GameObject& first = GameObject::Create("First", &root.transform());
    GameObject& grandchild = GameObject::Create("Grandchild", &first.transform());
    GameObject& second = GameObject::Create("Second", &root.transform());
    Add(root, "root");
    // Grandchild gets its component before First does, so the expected "first", "grandchild" can
    // only come from walking the tree, not from the order in which components were attached.
    Add(grandchild, "grandchild");
    Add(first, "first");
    Add(second, "second-a");
    Add(second, "second-b");
    // Second carries two components, so both must vanish from the default lookup and both must
    // return, in the order they were added, when inactive objects are included.
    second.SetActive(false);

    EXPECT_EQ(Labels(root.GetComponentsInChildren<Tagged>()),
              (std::vector<std::string>{"root", "first", "grandchild"}));
    EXPECT_EQ(Labels(root.GetComponentsInChildren<Tagged>(true)),
              (std::vector<std::string>{"root", "first", "grandchild", "second-a", "second-b"}));
    // The search begins at the object itself, so First answers with its own component before
    // Grandchild is considered. The parent search below starts at the object in the same way.
    EXPECT_EQ(first.GetComponentInChildren<Tagged>()->label, "first");
    EXPECT_EQ(grandchild.GetComponentInParent<Tagged>()->label, "grandchild");
    // The object asked is itself inactive, and that is enough to hide its own components unless
    // the argument is true.
    EXPECT_EQ(second.GetComponentInChildren<Tagged>(), nullptr);
    EXPECT_EQ(second.GetComponentInChildren<Tagged>(true)->label, "second-a");

    // Bare has no Tagged of its own, so the upward search must go on to Grandchild, while the
    // plain GetComponent stays on the object and finds nothing.
    GameObject& bare = GameObject::Create("Bare", &grandchild.transform());
    EXPECT_EQ(bare.GetComponentInParent<Tagged>()->label, "grandchild");
    EXPECT_EQ(bare.GetComponent<Tagged>(), nullptr);
}

TEST(Scene, ReparentingUnderAnInactiveParentDisablesAndBackEnables) {
    test::CallLog calls;
    test::Harness harness;
    GameObject& off = GameObject::Create("Off");
    off.SetActive(false);
    GameObject& mover = GameObject::Create("Mover");
    test::Record(mover, calls);
    // Mover's own active setting is not touched; it becomes inactive only through its new parent.
    // That must still run OnDisable, and leaving again must run OnEnable, without a second Awake.
    mover.transform().SetParent(&off.transform());
    EXPECT_FALSE(mover.activeInHierarchy());
    mover.transform().SetParent(nullptr);
    EXPECT_EQ(calls, (test::CallLog{"Mover.Awake", "Mover.OnEnable", "Mover.OnDisable", "Mover.OnEnable"}));
}

TEST(Scene, CopyOfAnObjectReRunsItsTemplate) {
    test::Harness harness;
    int builds = 0;
    // The counter shows whether the builder really ran again: once for the original and once for
    // the copy makes 2. A copy made by cloning components would leave it at 1.
    Template crate("Crate", [&](GameObject& root) {
        ++builds;
        Add(root, "crate");
        GameObject::Create("Lid", &root.transform());
    });
    GameObject& original = Instantiate(crate, Vector3(1, 2, 3), math::Identity());
    // Copying an object can fail, so this form returns a Ref that may be empty and has to be
    // dereferenced; instantiating a template gives a plain reference.
    GameObject& copy = *Instantiate(original);
    EXPECT_EQ(builds, 2);
    EXPECT_EQ(copy.name, "Crate");
    EXPECT_EQ(copy.transform().childCount(), 1);
    // The builder sets no position, so (1, 2, 3) must have been taken over from the original
    // object.
    EXPECT_EQ(copy.transform().position(), Vector3(1, 2, 3));
    EXPECT_EQ(copy.GetComponent<Tagged>()->label, "crate");
}

TEST(Scene, InstantiateUnderAParentKeepsTheTemplatesLocalPlacement) {
    test::Harness harness;
    GameObject& parent = GameObject::Create("Parent");
    parent.transform().SetPosition({10, 0, 0});
    // The builder's position counts as local to the parent: (10, 0, 0) plus (0, 1, 0) gives the
    // world position (10, 1, 0).
    Template offset("Offset", [](GameObject& root) { root.transform().SetLocalPosition({0, 1, 0}); });
    GameObject& made = Instantiate(offset, &parent.transform());
    EXPECT_EQ(made.transform().position(), Vector3(10, 1, 0));
}

TEST(Scene, NestedTemplatesWakeTogetherWithTheirOuterRoot) {
    test::CallLog calls;
    test::Harness harness;
    Template inner("Inner", [&](GameObject& root) { test::Record(root, calls); });
    Template outer("Outer", [&](GameObject& root) {
        test::Record(root, calls);
        // The inner template is built in two ways, through BuildChild and through Instantiate with
        // a parent, and both must hold back their hooks while the outer builder is still running.
        inner.BuildChild(root);
        Instantiate(inner, &root.transform());
        // Checked inside the outer builder, after both inner objects have been made, so a hook
        // that ran too early is caught here and not only in the final order.
        EXPECT_TRUE(calls.empty());
    });
    Instantiate(outer);
    // The outer root wakes first, then the children in order, and each object gets its Awake and
    // OnEnable as a pair before the next one starts.
    EXPECT_EQ(calls, (test::CallLog{"Outer.Awake", "Outer.OnEnable", "Inner.Awake", "Inner.OnEnable", "Inner.Awake",
                                    "Inner.OnEnable"}));
}

TEST(Scene, LoadTakesEffectAtTheEndOfTheFrameAndKeepsOnlyPersistentObjects) {
    test::Harness harness;
    SceneRegistry& scenes = harness.engine.scenes();
    int gameBuilds = 0;
    // The order of registration gives the build index: Boot becomes 0 and Game becomes 1, which
    // the loads by number below depend on.
    scenes.Register("Boot", [](Scene&) {});
    scenes.Register("Game", [&](Scene&) {
        ++gameBuilds;
        GameObject::Create("Fresh");
    });
    scenes.LoadNow(harness.scene(), 0);

    // A Ref turns false once its object is destroyed, so it can be tested after the load, when a
    // plain reference would dangle.
    Ref<GameObject> temporary(GameObject::Create("Temporary"));
    GameObject& keeper = GameObject::Create("Keeper");
    GameObject& keeperChild = GameObject::Create("KeeperChild", &keeper.transform());
    DontDestroyOnLoad(keeperChild);  // applies to the whole tree
    Ref<GameObject> keeperRef(keeper);

    // True means only that the request was accepted. The old objects stay and the builder waits
    // until the Step below ends the frame.
    EXPECT_TRUE(SceneManager::LoadScene("Game"));
    EXPECT_TRUE(temporary) << "nothing happens before the end of the frame";
    EXPECT_EQ(gameBuilds, 0);
    harness.Step(1);

    EXPECT_FALSE(temporary);
    EXPECT_TRUE(keeperRef);
    EXPECT_TRUE(keeperRef->persistent());
    EXPECT_EQ(gameBuilds, 1);
    EXPECT_NE(GameObject::Find("Fresh"), nullptr);
    EXPECT_EQ(SceneManager::activeSceneName(), "Game");
    EXPECT_EQ(SceneManager::activeSceneBuildIndex(), 1);

    // Loads the scene that is already active, this time by index. It must be rebuilt in full: the
    // first Fresh goes and a new one comes, so the count is 3, where a surviving old one would
    // make it 4.
    EXPECT_TRUE(SceneManager::LoadScene(1));
    harness.Step(1);
    EXPECT_EQ(gameBuilds, 2);
    EXPECT_EQ(harness.scene().objectCount(), 3u) << "Keeper, KeeperChild and the new Fresh";
}

TEST(Scene, LoadingAnUnknownSceneIsAnErrorAndChangesNothing) {
    test::Harness harness;
    harness.engine.scenes().Register("Boot", [](Scene&) {});
    // Neither a name nor an index that matches nothing may queue a load, so besides the two error
    // lines the registry must report nothing pending.
    EXPECT_FALSE(SceneManager::LoadScene("Nowhere"));
    EXPECT_FALSE(SceneManager::LoadScene(5));
    EXPECT_TRUE(harness.log.Contains(LogLevel::Error, "SceneManager: no scene named 'Nowhere' is registered"));
    EXPECT_TRUE(harness.log.Contains(LogLevel::Error, "SceneManager: no scene has build index 5 (1 registered)"));
    EXPECT_FALSE(harness.engine.scenes().hasPendingLoad());
}

TEST(Scene, ShuttingDownTheEngineDestroysEverythingAndLeaksNothing) {
    // Taken before the harness exists and compared after the inner block has closed, so whatever
    // the engine itself registers has to be gone again too.
    size_t before = ObjectRegistry::liveCount();
    {
        test::CallLog calls;
        test::Harness harness;
        GameObject& keeper = GameObject::Create("Keeper");
        test::Record(keeper, calls);
        // Persistence protects an object from scene loads, not from shutdown, so a persistent
        // object is included on purpose.
        DontDestroyOnLoad(keeper);
        // The template is a temporary that ends with this statement, so the two steps and the
        // shutdown run with the built objects alone.
        Instantiate(Template("T", [](GameObject& root) { GameObject::Create("Child", &root.transform()); }));
        harness.Step(2);
    }
    EXPECT_EQ(ObjectRegistry::liveCount(), before);
}

TEST(Scene, CopyOfAnObjectNotBuiltFromATemplateIsAnErrorAndEmpty) {
    test::Harness harness;
    GameObject& plain = GameObject::Create("Plain");
    Ref<GameObject> copy = Instantiate(plain);
    EXPECT_FALSE(copy);
    // Only Plain is counted, so the refused copy left no half-made object behind in the scene.
    EXPECT_EQ(harness.scene().objectCount(), 1u);
    EXPECT_TRUE(harness.log.Contains(LogLevel::Error,
                                     "Instantiate: 'Plain' was not built from a template and cannot be copied"));
}

// Creates an object from its OnDisable or OnDestroy, as game code does when it drops loot or effects on teardown.
class SpawnsOnTeardown : public Component {
public:
    enum class Hook { OnDisable, OnDestroy };
    Hook hook = Hook::OnDestroy;
    Transform* parent = nullptr;  // where the new object goes; nullptr makes it a root
    // Has to be set before the chosen hook runs, because Spawn dereferences it unchecked.
    test::CallLog* calls = nullptr;
    void OnDisable() override {
        if (hook == Hook::OnDisable) Spawn();
    }
    void OnDestroy() override {
        if (hook == Hook::OnDestroy) Spawn();
    }

private:
    // The new object gets a recorder, so the log shows whether it went through its whole life or
    // was dropped without its own teardown hooks.
    void Spawn() { test::Record(GameObject::Create("Spawned", parent), *calls); }
};

TEST(Scene, ObjectsCreatedByTeardownHooksAreDestroyedWithTheirHooksBeforeTheNextSceneBuilds) {
    enum class Under { Nothing, Itself, AnEarlierVictim };  // the victim is torn down before the spawner
    struct Case {
        const char* what;
        SpawnsOnTeardown::Hook hook;
        Under under;
        bool byLoad;  // else destroyed by Destroy()
    };
    using enum SpawnsOnTeardown::Hook;
    // The rows vary which hook spawns, where the new object hangs and what starts the teardown.
    // There is no row for a root with Destroy(), since such an object has no dying parent or scene
    // to go down with.
    const std::vector<Case> cases = {
        {"root from OnDisable, load", OnDisable, Under::Nothing, true},
        {"root from OnDestroy, load", OnDestroy, Under::Nothing, true},
        {"child from OnDisable, load", OnDisable, Under::Itself, true},
        {"child from OnDestroy, load", OnDestroy, Under::Itself, true},
        {"child from OnDisable, destroy", OnDisable, Under::Itself, false},
        {"child from OnDestroy, destroy", OnDestroy, Under::Itself, false},
        {"child of a destroyed object, load", OnDestroy, Under::AnEarlierVictim, true},
        {"child of a destroyed object, destroy", OnDestroy, Under::AnEarlierVictim, false},
    };
    for (const Case& c : cases) {
        test::CallLog calls;
        test::Harness harness;
        std::vector<std::string> seenByBuilder;
        // Notes what is in the scene at the moment the builder runs, so a leftover that is cleaned
        // up only after the build still fails the test.
        harness.engine.scenes().Register("Game", [&](Scene& scene) {
            for (const auto& object : scene.objects()) seenByBuilder.push_back(object->name);
        });
        GameObject& keeper = GameObject::Create("Keeper");
        DontDestroyOnLoad(keeper);
        // Created, and in the other branch destroyed, before Dying. In the AnEarlierVictim rows
        // the spawner therefore attaches its object to a parent whose own teardown has already
        // happened.
        GameObject& victim = GameObject::Create("Victim");
        GameObject& dying = GameObject::Create("Dying");
        SpawnsOnTeardown& spawner = dying.AddComponent<SpawnsOnTeardown>();
        spawner.hook = c.hook;
        spawner.parent = c.under == Under::Itself            ? &dying.transform()
                         : c.under == Under::AnEarlierVictim ? &victim.transform()
                                                             : nullptr;
        spawner.calls = &calls;
        if (c.byLoad) {
            SceneManager::LoadScene("Game");
        } else {
            Destroy(victim);
            Destroy(dying);
        }
        harness.Step(1);
        // Each of the four hooks must appear exactly once: the spawned object wakes normally, then
        // is disabled and destroyed within the same step.
        EXPECT_EQ(calls, (test::CallLog{"Spawned.Awake", "Spawned.OnEnable", "Spawned.OnDisable", "Spawned.OnDestroy"}))
            << c.what;
        EXPECT_EQ(harness.scene().objectCount(), 1u) << c.what;
        // The list of roots is checked apart from the object count, so an entry left behind for a
        // spawned root would show.
        EXPECT_EQ(harness.scene().roots().size(), 1u) << c.what;
        // The Destroy() rows request no load, so the builder does not run and its list stays
        // empty.
        if (c.byLoad) {
            EXPECT_EQ(seenByBuilder, (std::vector<std::string>{"Keeper"})) << c.what;
        }
    }
}

}  // namespace
