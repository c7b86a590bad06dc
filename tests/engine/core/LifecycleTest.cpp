// Lifecycle rules: wake order when a template is instantiated, Start on the next frame, activation and
// deactivation of subtrees, enable switches, and destruction at the end of the frame, children first.
#include "engine/core/Engine.h"
#include "tests/engine/core/Recorder.h"
#include "tests/support/Harness.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;
using test::CallLog;
using test::Record;

// Checks the order and timing of component hooks by letting recorders append each call to a
// CallLog and comparing the whole list after a chosen number of frames. A typical test builds
// objects under a live Harness, clears the log once the startup hooks are in it, then acts, steps
// and compares. The log is declared before the harness because locals are destroyed in reverse
// order and the harness still calls hooks that write to it. Small components cover what a recorder
// can't show: settings seen in Awake, spawning during Update, a throwing hook and siblings in
// teardown.
class ReadsSettingInAwake : public Component {
public:
    int setting = 0;
    // Starts at -1 so that a failure tells two cases apart: -1 means Awake never ran, 0 means it
    // ran before the template filled in the setting.
    int seenInAwake = -1;
    void Awake() override { seenInAwake = setting; }
};

TEST(Lifecycle, InstantiateWakesParentBeforeChildrenEachComponentAwakeThenOnEnable) {
    CallLog calls;
    test::Harness harness;
    Template tree("Root", [&](GameObject& root) {
        Record(root, calls, "root1");
        Record(root, calls, "root2");
        GameObject& child = GameObject::Create("Child", &root.transform());
        Record(child, calls, "child");
        GameObject& hidden = GameObject::Create("Hidden", &root.transform());
        Record(hidden, calls, "hidden");
        // Switched off while the template is still being built, so it is inactive when the
        // instance wakes and its recorder adds nothing to the expected list.
        hidden.SetActive(false);
        EXPECT_TRUE(calls.empty()) << "nothing wakes while the template is being built";
    });

    Instantiate(tree);

    // root2.Awake comes after root1.OnEnable: each component gets both hooks before its neighbour
    // wakes, instead of all the Awakes coming first.
    EXPECT_EQ(calls, (CallLog{"root1.Awake", "root1.OnEnable", "root2.Awake", "root2.OnEnable", "child.Awake",
                              "child.OnEnable"}));
}

TEST(Lifecycle, SettingsFilledByTheTemplateAreVisibleInAwake) {
    test::Harness harness;
    Template withSetting("Thing", [](GameObject& root) { root.AddComponent<ReadsSettingInAwake>().setting = 7; });
    GameObject& made = Instantiate(withSetting);
    EXPECT_EQ(made.GetComponent<ReadsSettingInAwake>()->seenInAwake, 7);
}

TEST(Lifecycle, StartRunsAtTheBeginningOfTheNextFrameBeforeTheFirstUpdate) {
    CallLog calls;
    test::Harness harness;
    GameObject& object = GameObject::Create("A");
    Record(object, calls);
    EXPECT_EQ(calls, (CallLog{"A.Awake", "A.OnEnable"})) << "AddComponent at run time wakes at once";

    harness.Step(1);
    EXPECT_EQ(calls, (CallLog{"A.Awake", "A.OnEnable", "A.Start", "A.Update", "A.LateUpdate"}));
}

class SpawnsInUpdate : public Component {
public:
    test::CallLog* calls = nullptr;
    // Without this guard every Update would create another Late, and the second Step would log
    // hooks of more than one.
    bool spawned = false;
    void Update() override {
        if (spawned) return;
        spawned = true;
        GameObject& late = GameObject::Create("Late");
        Record(late, *calls);
        // Written after Record returns, so its place in the list shows that Awake and OnEnable run
        // nested inside the creating Update, while Start does not.
        calls->push_back("spawner returned");
    }
};

TEST(Lifecycle, ComponentCreatedDuringAFrameStartsAfterItsCreatorReturnedAndNotBeforeNextFrame) {
    CallLog calls;
    test::Harness harness;
    // The pointer is set only after AddComponent has returned, too late for Awake; Update is its
    // only reader and first runs in the Step below.
    GameObject::Create("Spawner").AddComponent<SpawnsInUpdate>().calls = &calls;

    harness.Step(1);  // Spawner starts and updates; Late is created during its Update
    EXPECT_EQ(calls, (CallLog{"Late.Awake", "Late.OnEnable", "spawner returned"}));
    harness.Step(1);
    EXPECT_EQ(calls, (CallLog{"Late.Awake", "Late.OnEnable", "spawner returned", "Late.Start", "Late.Update",
                              "Late.LateUpdate"}));
}

TEST(Lifecycle, ComponentsOnAnInactiveObjectWakeWhenItFirstBecomesActive) {
    CallLog calls;
    test::Harness harness;
    GameObject& parent = GameObject::Create("Parent");
    parent.SetActive(false);
    GameObject& child = GameObject::Create("Child", &parent.transform());
    Record(child, calls);
    harness.Step(3);
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(child.activeInHierarchy());
    // activeSelf is the child's own switch and stays on; activeInHierarchy reads false because the
    // parent is off.
    EXPECT_TRUE(child.activeSelf());

    parent.SetActive(true);
    // Both hooks run inside SetActive, before any frame; Start still waits for the next Step,
    // where it lands at index 2.
    EXPECT_EQ(calls, (CallLog{"Child.Awake", "Child.OnEnable"}));
    harness.Step(1);
    EXPECT_EQ(calls.at(2), "Child.Start");
}

TEST(Lifecycle, DeactivatingDisablesTheSubtreeAtOnceAndReactivatingEnablesWithoutASecondAwakeOrStart) {
    CallLog calls;
    test::Harness harness;
    GameObject& parent = GameObject::Create("P");
    GameObject& child = GameObject::Create("C", &parent.transform());
    GameObject& offChild = GameObject::Create("Off", &parent.transform());
    Record(parent, calls);
    Record(child, calls);
    Record(offChild, calls);
    // Turned off by its own switch, so it must stay silent both when the parent goes off and when
    // it comes back: reactivating a parent does not switch on a child that was off by itself.
    offChild.SetActive(false);
    harness.Step(1);
    calls.clear();

    parent.SetActive(false);
    EXPECT_EQ(calls, (CallLog{"P.OnDisable", "C.OnDisable"}));
    EXPECT_FALSE(child.activeInHierarchy());
    harness.Step(2);
    EXPECT_EQ(calls.size(), 2u) << "no updates while inactive";

    calls.clear();
    parent.SetActive(true);
    harness.Step(1);
    // Awake and Start are missing because they ran before the log was cleared. Each phase passes
    // over both objects before the next begins, so C.Update comes ahead of P.LateUpdate.
    EXPECT_EQ(calls, (CallLog{"P.OnEnable", "C.OnEnable", "P.Update", "C.Update", "P.LateUpdate", "C.LateUpdate"}));
}

TEST(Lifecycle, DisablingOneComponentCallsOnDisableAndSkipsItsUpdates) {
    CallLog calls;
    test::Harness harness;
    GameObject& object = GameObject::Create("A");
    test::Recorder& recorder = Record(object, calls);
    harness.Step(1);
    calls.clear();

    recorder.SetEnabled(false);
    harness.Step(1);
    EXPECT_EQ(calls, (CallLog{"A.OnDisable"}));
    EXPECT_FALSE(recorder.isActiveAndEnabled());
    recorder.SetEnabled(true);
    harness.Step(1);
    EXPECT_EQ(calls, (CallLog{"A.OnDisable", "A.OnEnable", "A.Update", "A.LateUpdate"}));
}

TEST(Lifecycle, ComponentDisabledBeforeItsFirstFrameStartsWhenEnabledLater) {
    CallLog calls;
    test::Harness harness;
    GameObject& object = GameObject::Create("A");
    test::Recorder& recorder = Record(object, calls);
    recorder.SetEnabled(false);
    harness.Step(2);
    // Two frames go by without Start, since the component was disabled before the first of them.
    // Start stays due and comes just before the first Update after enabling.
    EXPECT_EQ(calls, (CallLog{"A.Awake", "A.OnEnable", "A.OnDisable"}));
    recorder.SetEnabled(true);
    harness.Step(1);
    EXPECT_EQ(calls,
              (CallLog{"A.Awake", "A.OnEnable", "A.OnDisable", "A.OnEnable", "A.Start", "A.Update", "A.LateUpdate"}));
}

TEST(Lifecycle, DestroyTakesEffectAtTheEndOfTheFrameChildrenFirst) {
    CallLog calls;
    test::Harness harness;
    GameObject& parent = GameObject::Create("P");
    GameObject& child = GameObject::Create("C", &parent.transform());
    Record(parent, calls);
    Record(child, calls);
    harness.Step(1);
    calls.clear();
    Ref<GameObject> parentRef(parent);
    Ref<GameObject> childRef(child);

    Destroy(parent);
    EXPECT_TRUE(parentRef) << "still there until the end of the frame";
    EXPECT_TRUE(calls.empty());
    harness.Step(1);

    // The parent and child still get the Update and LateUpdate of the frame in which they go.
    // Teardown then finishes the child, OnDisable followed by OnDestroy, before the parent's own
    // pair begins.
    EXPECT_EQ(calls, (CallLog{"P.Update", "C.Update", "P.LateUpdate", "C.LateUpdate", "C.OnDisable", "C.OnDestroy",
                              "P.OnDisable", "P.OnDestroy"}));
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childRef);
}

TEST(Lifecycle, DestroyWithADelayWaitsThatLongInGameTime) {
    test::Harness harness(0.1f);
    Ref<GameObject> object(GameObject::Create("Temp"));
    // The delay falls between two frames of 0.1 s: at t = 0.3 it has not run out, at t = 0.4 it
    // has, so the object goes in the fourth frame.
    Destroy(*object, 0.35f);
    harness.Step(3);  // t = 0.3
    EXPECT_TRUE(object);
    harness.Step(1);  // t = 0.4
    EXPECT_FALSE(object);
}

TEST(Lifecycle, DestroyingOneComponentKeepsItsObject) {
    CallLog calls;
    test::Harness harness;
    GameObject& object = GameObject::Create("A");
    test::Recorder& recorder = Record(object, calls);
    Ref<Component> ref(recorder);
    harness.Step(1);
    calls.clear();

    Destroy(recorder);
    harness.Step(1);
    EXPECT_FALSE(ref);
    EXPECT_EQ(object.GetComponent<test::Recorder>(), nullptr);
    EXPECT_EQ(calls, (CallLog{"A.Update", "A.LateUpdate", "A.OnDisable", "A.OnDestroy"}));
    harness.Step(1);
    // Still the four calls from before: a destroyed component gets no further hooks, though its
    // object lives on.
    EXPECT_EQ(calls.size(), 4u);
}

TEST(Lifecycle, ComponentsOfANeverActivatedObjectGetNoHooksWhenDestroyed) {
    CallLog calls;
    test::Harness harness;
    GameObject& object = GameObject::Create("A");
    object.SetActive(false);
    Record(object, calls);
    // Awake never ran on this recorder, so teardown owes it neither OnDisable nor OnDestroy.
    Destroy(object);
    harness.Step(1);
    EXPECT_TRUE(calls.empty());
}

class Throws : public Component {
public:
    void Update() override { throw std::runtime_error("boom"); }
};

TEST(Lifecycle, AnExceptionInAHookIsLoggedAndTheFrameGoesOn) {
    CallLog calls;
    test::Harness harness;
    GameObject::Create("Bad").AddComponent<Throws>();
    Record(GameObject::Create("Good"), calls);
    harness.Step(1);
    // LateUpdate is a later phase than the Update that threw, so finding it last shows that the
    // frame ran on through its remaining phases.
    EXPECT_EQ(calls.back(), "Good.LateUpdate");
    EXPECT_TRUE(harness.log.Contains(LogLevel::Error, "Throws.Update on 'Bad' threw: boom"));
}

// Counts, in each teardown hook, the components of its kind it can still find on its object.
class CountsSiblings : public Component {
public:
    // Has to be set before the first teardown hook, because Note uses it without a null check, and
    // the list has to outlive the component.
    std::vector<std::string>* seen = nullptr;
    std::string label;
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    // The count includes the caller itself, so with two components on the object a result of 1
    // would mean that the other had already been removed.
    void Note(const char* hook) {
        seen->push_back(label + "." + hook + " sees " +
                        std::to_string(gameObject().GetComponents<CountsSiblings>().size()));
    }
};

TEST(Lifecycle, SiblingsFindEachOtherInTheirTeardownHooks) {
    for (bool destroy : {false, true}) {
        std::vector<std::string> seen;  // before the harness: its shutdown still calls the hooks
        test::Harness harness;
        GameObject& object = GameObject::Create("A");
        for (const char* label : {"first", "second"}) {
            CountsSiblings& c = object.AddComponent<CountsSiblings>();
            c.seen = &seen;
            c.label = label;
        }
        if (destroy) {
            Destroy(object);
        } else {
            object.SetActive(false);
        }
        // Needed for the destroy case, which takes effect at the end of a frame. Deactivating has
        // already called its hooks, and this frame adds nothing to them.
        harness.Step(1);
        std::vector<std::string> expected = {"first.OnDisable sees 2", "second.OnDisable sees 2"};
        // Destruction runs both hooks of the first component before those of the second, yet the
        // second still counts 2: components stay findable on the object until the hooks of both
        // have run.
        if (destroy)
            expected = {"first.OnDisable sees 2", "first.OnDestroy sees 2", "second.OnDisable sees 2",
                        "second.OnDestroy sees 2"};
        EXPECT_EQ(seen, expected) << (destroy ? "destroy" : "deactivate");
    }
}

}  // namespace
