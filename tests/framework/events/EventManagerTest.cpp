/*
 * Checks the static EventManager: adding and removing listeners, broadcasting, and waiting for an
 * event as a task. A listener is stored for one event type under a key, and the key decides
 * whether two listeners are the same. A broadcast runs synchronously, so the recorded calls and
 * the task state can be read right after it. The waits add a temporary listener of their own and
 * take it off again when they complete or are cancelled.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/async/CancellationToken.h"
#include "framework/events/BusEvents.h"
#include "framework/events/EventManager.h"
#include "framework/events/EventManagerAsyncExtensions.h"

namespace {
using namespace zorez::events;
using engine::ListenerKey;
using Calls = std::vector<std::string>;

class EventManagerTest : public ::testing::Test {
protected:
    // Cleared at both ends because the manager is static: listeners left by a test would hold
    // pointers to a destroyed fixture.
    EventManagerTest() { EventManager::Clear(); }
    ~EventManagerTest() override { EventManager::Clear(); }

    // A listener named `name` that records its calls.
    void Listen(const std::string& name) {
        EventManager::AddListener<EventShowHint>(Key(name), [this, name](const EventShowHint&) { calls.push_back(name); });
    }
    // The fixture and the name make up the key, so the same name finds the same listener again for
    // removal.
    ListenerKey Key(const std::string& name) { return ListenerKey{this, name}; }

    Calls calls;
};

TEST_F(EventManagerTest, ListenersRunInOrderAddedOnceEachAndTheTypeEntryGoesWithTheLast) {
    Listen("A");
    Listen("B");
    // The repeated key is ignored and A keeps its first place, giving A, B rather than A, B, A.
    Listen("A");
    EventManager::Broadcast(EventShowHint{});
    EXPECT_EQ(calls, (Calls{"A", "B"}));

    EventManager::RemoveListener<EventShowHint>(Key("A"));
    EventManager::Broadcast(EventShowHint{});
    EXPECT_EQ(calls, (Calls{"A", "B", "B"}));

    EventManager::RemoveListener<EventShowHint>(Key("B"));
    EXPECT_FALSE(EventManager::HasListeners<EventShowHint>());
    EventManager::Broadcast(EventShowHint{});
    EXPECT_EQ(calls.size(), 3u);
}

TEST_F(EventManagerTest, DeliveryIsByExactTypeSoABaseClassListenerIsNotCalled) {
    // Lookup does not climb to a base type, so this listener stays silent for an EventShowHint.
    EventManager::AddListener<GameEvent>(Key("base"), [this](const GameEvent&) { calls.push_back("base"); });
    EventManager::AddListener<EventStartControl>(Key("other"), [this](const EventStartControl&) { calls.push_back("other"); });
    Listen("hint");
    EventManager::Broadcast(EventShowHint{});
    EXPECT_EQ(calls, (Calls{"hint"}));
}

TEST_F(EventManagerTest, TheEventReachesTheListenerWithItsFields) {
    EventShowHint received;
    EventManager::AddListener<EventShowHint>(Key("r"), [&received](const EventShowHint& e) { received = e; });
    EventShowHint sent;
    sent.IsShow = true;
    sent.Text = "Saw the tree";
    sent.Duration = 20.f;
    sent.Position = {1, 2, 3};
    EventManager::Broadcast(sent);
    EXPECT_TRUE(received.IsShow);
    EXPECT_EQ(received.Text, "Saw the tree");
    EXPECT_FLOAT_EQ(received.Duration, 20.f);
}

TEST_F(EventManagerTest, ABroadcastCallsTheListenersAsTheyWereWhenItStarted) {
    // During the first broadcast A removes itself and B and adds C. B still runs and C does not,
    // because the set of listeners was fixed at the start; the second broadcast then reaches only
    // C.
    EventManager::AddListener<EventShowHint>(Key("A"), [this](const EventShowHint&) {
        calls.push_back("A");
        EventManager::RemoveListener<EventShowHint>(Key("A"));
        EventManager::RemoveListener<EventShowHint>(Key("B"));
        Listen("C");
    });
    Listen("B");
    EventManager::Broadcast(EventShowHint{});
    EXPECT_EQ(calls, (Calls{"A", "B"}));
    EventManager::Broadcast(EventShowHint{});
    EXPECT_EQ(calls, (Calls{"A", "B", "C"}));
}

struct Popup {
    int shown = 0;
    void OnShowHint(const EventShowHint&) { ++shown; }
    void OnStartControl(const EventStartControl&) { ++shown; }
};

TEST_F(EventManagerTest, AListenerIsItsTargetAndOperationSoTwoMadeSeparatelyAreOne) {
    Popup popup, other;
    EventManager::AddListener(&popup, &Popup::OnShowHint);
    // Same object and same member function, so this is the listener already added, while the one
    // for other is separate.
    EventManager::AddListener(&popup, &Popup::OnShowHint);
    EventManager::AddListener(&other, &Popup::OnShowHint);
    EventManager::Broadcast(EventShowHint{});
    EXPECT_EQ(popup.shown, 1);
    EXPECT_EQ(other.shown, 1);
    EventManager::RemoveListener(&popup, &Popup::OnShowHint);
    EventManager::Broadcast(EventShowHint{});
    EXPECT_EQ(popup.shown, 1);
    EXPECT_EQ(other.shown, 2);
}

TEST_F(EventManagerTest, AKeyIsRegisteredOnceWhateverItsTypeAndUnknownRemovalsDoNothing) {
    EventManager::RemoveListener<EventShowHint>(Key("never added"));
    Listen("A");
    // Key A is already taken under EventShowHint, so this add is ignored although the event type
    // differs, and A2 never appears.
    EventManager::AddListener<EventStartControl>(Key("A"), [this](const EventStartControl&) { calls.push_back("A2"); });
    EventManager::Broadcast(EventStartControl{});
    EventManager::Broadcast(EventShowHint{});
    EXPECT_EQ(calls, (Calls{"A"}));
}

TEST_F(EventManagerTest, WaitForEventCompletesWithTheFirstEventAndRemovesItsListener) {
    auto task = EventManagerAsyncExtensions::WaitForEvent<EventShowHint>();
    EXPECT_TRUE(EventManager::HasListeners<EventShowHint>());
    EventShowHint hint;
    hint.Text = "first";
    EventManager::Broadcast(hint);
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.Result().Text, "first");
    EXPECT_FALSE(EventManager::HasListeners<EventShowHint>());
}

TEST_F(EventManagerTest, WaitForEventWithAPredicateWaitsForAMatchingEvent) {
    auto task = EventManagerAsyncExtensions::WaitForEvent<EventShowHint>(
        [](const EventShowHint& e) { return e.IsShow; });
    // A default event has IsShow false, so the predicate turns it down and the listener stays.
    EventManager::Broadcast(EventShowHint{});
    EXPECT_FALSE(task.IsCompleted());
    EventShowHint show;
    show.IsShow = true;
    EventManager::Broadcast(show);
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_TRUE(task.Result().IsShow);
    EXPECT_FALSE(EventManager::HasListeners<EventShowHint>());
}

TEST_F(EventManagerTest, WaitForEventWithoutAPredicateIsAnArgumentError) {
    // The returned task is discarded, so the catch shows that the call itself throws instead of
    // storing the error in the task. No listener is left behind.
    try {
        (void)EventManagerAsyncExtensions::WaitForEvent<EventShowHint>(std::function<bool(const EventShowHint&)>());
        FAIL() << "no argument error";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "predicate");
    }
    EXPECT_FALSE(EventManager::HasListeners<EventShowHint>());
}

TEST_F(EventManagerTest, CancellingAWaitRemovesItsListenerAndCancelsTheTask) {
    engine::CancellationTokenSource source;
    auto pending = EventManagerAsyncExtensions::WaitForEvent<EventShowHint>(source.Token());
    source.Cancel();
    EXPECT_TRUE(pending.IsCanceled());
    EXPECT_FALSE(EventManager::HasListeners<EventShowHint>());

    // The source stays cancelled, so its token now stands for one cancelled before the wait began.
    auto already = EventManagerAsyncExtensions::WaitForEvent<EventShowHint>(source.Token());
    EXPECT_TRUE(already.IsCanceled());
    EXPECT_FALSE(EventManager::HasListeners<EventShowHint>());
}

}  // namespace
