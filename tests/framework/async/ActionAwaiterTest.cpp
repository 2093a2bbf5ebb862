/*
 * Runs ActionAwaiter waits against a real event and checks how they end. A test passes a subscribe
 * and an unsubscribe callback from one Watched, then raises the event or cancels the token. The
 * task's state shows how the wait ended, while the listener check and the call counts show whether
 * the handler was taken off. Nothing here steps an engine, so results are read straight after the
 * call that causes them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Event.h"
#include "framework/async/ActionAwaiter.h"

namespace {
using engine::CancellationTokenSource;
using engine::Event;
using zorez::tools::ActionAwaiter;
using zorez::tools::AwaitHandler;

// An event with counted subscribe and unsubscribe calls.
template <class... A>
struct Watched {
    Event<A...> event;
    int subscribed = 0;
    int unsubscribed = 0;
    // The callback holds a raw this, so the Watched must outlive the wait; the tests declare it
    // before the task.
    auto Subscribe() {
        return [this](const AwaitHandler<A...>& h) {
            ++subscribed;
            event.Add(h.Key, h.Invoke);
        };
    }
    auto Unsubscribe() {
        return [this](const AwaitHandler<A...>& h) {
            // Counts the call even when the key is no longer in the event, which is how a second
            // removal becomes visible.
            ++unsubscribed;
            event.Remove(h.Key);
        };
    }
};

TEST(ActionAwaiterTest, AValueWaitWithAPredicateCompletesWithTheFirstMatchAndUnsubscribes) {
    Watched<int> watched;
    auto task = ActionAwaiter::Wait<int>(watched.Subscribe(), watched.Unsubscribe(), [](const int& v) { return v > 3; });
    for (int v : {1, 2, 3}) {
        watched.event(v);
        EXPECT_FALSE(task.IsCompleted()) << v;
    }
    EXPECT_EQ(watched.unsubscribed, 0);
    watched.event(4);
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.Result(), 4);
    EXPECT_FALSE(watched.event.HasListeners());
    EXPECT_EQ(watched.unsubscribed, 1);
    // The handler is already gone, so this value cannot overwrite the stored 4.
    watched.event(5);
    EXPECT_EQ(task.Result(), 4);
}

TEST(ActionAwaiterTest, AValueWaitWithoutAPredicateTakesTheFirstValue) {
    Watched<std::string> watched;
    auto task = ActionAwaiter::Wait<std::string>(watched.Subscribe(), watched.Unsubscribe(), nullptr);
    watched.event("Gems");
    EXPECT_EQ(task.Result(), "Gems");
    EXPECT_FALSE(watched.event.HasListeners());
}

TEST(ActionAwaiterTest, AnAlreadyCancelledTokenGivesACancelledTaskAndLeavesNoHandler) {
    CancellationTokenSource source;
    source.Cancel();
    Watched<> plain;
    auto task = ActionAwaiter::Wait(plain.Subscribe(), plain.Unsubscribe(), source.Token());
    EXPECT_TRUE(task.IsCanceled());
    // A cancelled token does not skip the subscription: the handler is added and then removed, one
    // call each.
    EXPECT_EQ(plain.subscribed, 1);
    EXPECT_EQ(plain.unsubscribed, 1);
    EXPECT_FALSE(plain.event.HasListeners());

    Watched<int> valued;
    auto valueTask = ActionAwaiter::Wait<int>(valued.Subscribe(), valued.Unsubscribe(), nullptr, source.Token());
    EXPECT_TRUE(valueTask.IsCanceled());
    EXPECT_FALSE(valued.event.HasListeners());
}

// The coroutine keeps notes by reference, so the vector must outlive it. The wait is taken by
// value and so lives in the coroutine's frame while it is suspended.
engine::Task<> AwaitAndNote(engine::Task<> wait, std::vector<std::string>& notes) {
    try {
        co_await wait;
        notes.push_back("completed");
    } catch (const engine::OperationCanceledException&) {
        notes.push_back("cancelled");
    }
}

TEST(ActionAwaiterTest, TheEventResumesTheAwaiterInsideTheRaiseAndLaterCancellationUnsubscribesOnceMore) {
    CancellationTokenSource source;
    Watched<> watched;
    std::vector<std::string> notes;
    auto awaiting = AwaitAndNote(ActionAwaiter::Wait(watched.Subscribe(), watched.Unsubscribe(), source.Token()), notes);
    // Still empty: the coroutine is suspended at its co_await.
    EXPECT_TRUE(notes.empty());
    watched.event();
    EXPECT_EQ(notes, (std::vector<std::string>{"completed"}));
    EXPECT_FALSE(watched.event.HasListeners());
    EXPECT_EQ(watched.unsubscribed, 1);
    // The cancellation registration outlives the completion.
    source.Cancel();
    EXPECT_EQ(watched.unsubscribed, 2);
    EXPECT_EQ(notes.size(), 1u);
}

TEST(ActionAwaiterTest, CancellingAPendingWaitUnsubscribesAndCancelsTheAwaiter) {
    CancellationTokenSource source;
    Watched<> watched;
    std::vector<std::string> notes;
    auto awaiting = AwaitAndNote(ActionAwaiter::Wait(watched.Subscribe(), watched.Unsubscribe(), source.Token()), notes);
    source.Cancel();
    EXPECT_EQ(notes, (std::vector<std::string>{"cancelled"}));
    EXPECT_FALSE(watched.event.HasListeners());
    // A late raise finds no handler, so the awaiter is not resumed again.
    watched.event();
    EXPECT_EQ(notes.size(), 1u);
}

}  // namespace
