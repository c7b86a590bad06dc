// Events: subscription order, duplicates, removal of the last match, and raises that are not disturbed by
// handlers subscribing or unsubscribing while they run.
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "tests/support/Harness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace engine;

// Checks Event by letting handlers append to one shared list and comparing the whole list, which
// covers order, number of calls and arguments at once. Listener serves the tests that subscribe an
// object with a member function; the others use lambdas, removed by token or by a Connection. The
// last test needs a Harness, because its subscriber is a component destroyed by the engine.
struct Listener {
    std::vector<std::string>* calls;
    std::string name;
    void OnValue(int v) { calls->push_back(name + ":" + std::to_string(v)); }
};

TEST(Event, HandlersRunInSubscriptionOrderAndTheSameHandlerTwiceRunsTwice) {
    std::vector<std::string> calls;
    Listener a{&calls, "a"};
    Listener b{&calls, "b"};
    Event<int> changed;
    changed.Add(&a, &Listener::OnValue);
    changed.Add(&b, &Listener::OnValue);
    changed.Add(&a, &Listener::OnValue);
    changed.Raise(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"a:1", "b:1", "a:1"}));
}

TEST(Event, RemoveTakesAwayTheLastMatchingSubscriptionOnly) {
    std::vector<std::string> calls;
    Listener a{&calls, "a"};
    Listener b{&calls, "b"};
    Event<int> changed;
    changed.Add(&a, &Listener::OnValue);
    changed.Add(&b, &Listener::OnValue);
    changed.Add(&a, &Listener::OnValue);
    // Object and method together pick the subscription. Of a, b, a the last one goes, so a still
    // runs before b.
    changed.Remove(&a, &Listener::OnValue);
    changed.Raise(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"a:2", "b:2"}));
    changed.Remove(&b, &Listener::OnValue);
    changed.Remove(&b, &Listener::OnValue);  // nothing left to remove: no effect
    EXPECT_EQ(changed.count(), 1u);
}

TEST(Event, HandlerThatRemovesItselfAndOthersDoesNotDisturbTheCurrentRaise) {
    std::vector<std::string> calls;
    Event<> fired;
    // Declared ahead of the handlers because the first lambda captures them by reference and reads
    // them during the raise, when all are set. Captured by value, they would be copied before Add
    // returned.
    EventToken first, second, third;
    first = fired.Add([&] {
        calls.push_back("first");
        fired.Remove(first);
        fired.Remove(third);
    });
    second = fired.Add([&] { calls.push_back("second"); });
    third = fired.Add([&] { calls.push_back("third"); });

    fired.Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second", "third"})) << "the raise calls its snapshot";
    calls.clear();
    fired.Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"second"}));
}

TEST(Event, HandlerAddedDuringARaiseRunsFromTheNextRaise) {
    std::vector<std::string> calls;
    Event<> fired;
    fired.Add([&] {
        calls.push_back("outer");
        // The size check lets only the first raise subscribe; without it each raise would add
        // another handler.
        if (calls.size() == 1) fired.Add([&] { calls.push_back("added"); });
    });
    fired.Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"outer"}));
    fired.Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"outer", "outer", "added"}));
}

TEST(Event, ScopedConnectionUnsubscribesWhenDestroyedEvenAfterTheEventIsGone) {
    int calls = 0;
    auto event = std::make_unique<Event<>>();
    {
        // Here the connection dies before the event, so the second raise must not count. The case
        // below reverses the order.
        Event<>::Connection connection = event->Connect([&] { ++calls; });
        event->Raise();
    }
    event->Raise();
    EXPECT_EQ(calls, 1);

    Event<>::Connection outlives = event->Connect([&] { ++calls; });
    event.reset();  // the connection must not touch the dead event
}

class Subscriber : public Component {
public:
    int calls = 0;
    void OnFired() { ++calls; }
};

TEST(Event, AComponentDestroyedWithoutUnsubscribingIsSkippedWithAWarning) {
    test::Harness harness;
    Event<> fired;
    Subscriber& subscriber = GameObject::Create("Leaky").AddComponent<Subscriber>();
    fired.Add(&subscriber, &Subscriber::OnFired);
    fired.Raise();
    EXPECT_EQ(subscriber.calls, 1);
    Destroy(subscriber.gameObject());
    // Destroy takes effect at the end of a frame, so this step is what removes the component. The
    // `subscriber` reference is dead afterwards and must not be read.
    harness.Step(1);

    fired.Raise();  // would call into freed memory
    EXPECT_TRUE(harness.log.Contains(LogLevel::Warning,
                                     "Event: skipped a handler whose owner was destroyed without removing it"));
}

}  // namespace
