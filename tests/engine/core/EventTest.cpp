#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"

namespace {
using engine::Event;
using engine::ListenerId;

struct Listener {
    std::vector<std::string>* out;
    std::string name;
    void OnValue(int v) { out->push_back(name + std::to_string(v)); }
};

TEST(EventTest, RaisesOverASnapshotOfItsListeners) {
    Event<int> evt;
    std::vector<std::string> calls;
    ListenerId second = 0;
    ListenerId third = 0;
    evt.Add([&](int v) {
        calls.push_back("a" + std::to_string(v));
        evt.Remove(second);  // removed during the raise: still runs in this one
        evt.Add([&](int w) { calls.push_back("late" + std::to_string(w)); });
    });
    second = evt.Add([&](int v) { calls.push_back("b" + std::to_string(v)); });
    third = evt.Add([&](int v) {
        calls.push_back("c" + std::to_string(v));
        evt.Remove(third);  // a listener removing itself
    });
    evt(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b1", "c1"}));
    calls.clear();
    evt(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"a2", "late2"}));
}

TEST(EventTest, DuplicatesAreAllowedAndRemovalTakesTheLastMatchingOne) {
    Event<int> evt;
    std::vector<std::string> calls;
    Listener x{&calls, "x"};
    Listener y{&calls, "y"};
    evt.Add(&x, &Listener::OnValue);
    evt.Add(&y, &Listener::OnValue);
    evt.Add(&x, &Listener::OnValue);
    evt(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"x1", "y1", "x1"}));
    calls.clear();
    evt.Remove(&x, &Listener::OnValue);
    evt(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"x2", "y2"}));
    evt.Remove(&x, &Listener::OnValue);
    evt.Remove(&y, &Listener::OnValue);
    evt.Remove(&y, &Listener::OnValue);  // not there any more: nothing happens
    EXPECT_FALSE(evt.HasListeners());
    calls.clear();
    evt(3);
    EXPECT_TRUE(calls.empty());
}

TEST(EventTest, ANestedRaiseSeesTheListWhenItBegan) {
    Event<int> evt;
    std::vector<std::string> calls;
    ListenerId b = 0;
    ListenerId c = 0;
    evt.Add([&](int v) {
        calls.push_back("a" + std::to_string(v));
        if (v != 1) return;
        evt.Remove(b);  // before the inner raise: the outer one still runs it, the inner one not
        evt.Add([&](int w) { calls.push_back("d" + std::to_string(w)); });
        evt(2);
        evt.Remove(c);  // already seen by the inner raise, still due in the outer one
    });
    b = evt.Add([&](int v) { calls.push_back("b" + std::to_string(v)); });
    c = evt.Add([&](int v) { calls.push_back("c" + std::to_string(v)); });
    evt(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "a2", "c2", "d2", "b1", "c1"}));
    EXPECT_EQ(evt.ListenerCount(), 2u);
}

TEST(EventTest, AnEventDestroyedOrClearedDuringItsRaiseFinishesThatRaise) {
    std::vector<std::string> calls;
    auto evt = std::make_unique<Event<>>();
    evt->Add([&] {
        calls.push_back("a");
        evt.reset();
    });
    evt->Add([&] { calls.push_back("b"); });
    (*evt)();
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b"}));

    calls.clear();
    Event<> cleared;
    cleared.Add([&] {
        calls.push_back("a");
        cleared.Clear();
        cleared.Add([&] { calls.push_back("late"); });
    });
    cleared.Add([&] { calls.push_back("b"); });
    cleared();
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b"}));
    calls.clear();
    cleared();
    EXPECT_EQ(calls, (std::vector<std::string>{"late"}));
}

// Many listeners come and go (the list is packed on the way): the rest keep
// their order, and removal by key still takes the newest of that key.
TEST(EventTest, ChurnKeepsTheOrderOfTheRemainingListeners) {
    Event<int> evt;
    std::vector<std::string> calls;
    std::vector<Listener> keyed;
    keyed.reserve(4);
    for (int k = 0; k < 4; ++k) keyed.push_back(Listener{&calls, "k" + std::to_string(k)});
    std::vector<ListenerId> ids;
    std::vector<std::string> expected;
    for (int i = 0; i < 200; ++i) {
        if (i % 50 == 0) {
            evt.Add(&keyed[static_cast<std::size_t>(i / 50)], &Listener::OnValue);
            expected.push_back(keyed[static_cast<std::size_t>(i / 50)].name + "7");
        }
        std::string name = "n" + std::to_string(i);
        ids.push_back(evt.Add([&calls, name](int v) { calls.push_back(name + std::to_string(v)); }));
        if (i % 10 == 3) expected.push_back(name + "7");
    }
    for (int i = 0; i < 200; ++i)
        if (i % 10 != 3) evt.Remove(ids[static_cast<std::size_t>(i)]);
    evt.Remove(&keyed[1], &Listener::OnValue);
    std::erase(expected, "k17");
    evt.Add(&keyed[0], &Listener::OnValue);
    evt.Remove(&keyed[0], &Listener::OnValue);  // the newer of the two
    evt(7);
    EXPECT_EQ(calls, expected);
    EXPECT_EQ(evt.ListenerCount(), expected.size());
}

// Ids find their listeners across many packings of the list; an id already
// removed, or never given, removes nothing.
TEST(EventTest, RemovalByIdFindsItsListenerAfterPacking) {
    Event<int> evt;
    std::vector<int> calls;
    std::vector<ListenerId> ids;
    for (int i = 0; i < 300; ++i) ids.push_back(evt.Add([&calls, i](int) { calls.push_back(i); }));
    for (int i = 0; i < 300; ++i)
        if (i % 7 != 0) evt.Remove(ids[static_cast<std::size_t>(i)]);
    for (int i = 300; i < 320; ++i) ids.push_back(evt.Add([&calls, i](int) { calls.push_back(i); }));
    evt.Remove(ids[1]);
    evt.Remove(ids.back() + 1000);
    std::vector<int> expected;
    for (int i = 0; i < 300; i += 7) expected.push_back(i);
    for (int i = 300; i < 320; ++i) expected.push_back(i);
    evt(0);
    EXPECT_EQ(calls, expected);
    // The survivors leave one by one from the newest, each raise seeing the rest in order.
    while (!expected.empty()) {
        evt.Remove(ids[static_cast<std::size_t>(expected.back())]);
        expected.pop_back();
        calls.clear();
        evt(0);
        ASSERT_EQ(calls, expected);
    }
    EXPECT_FALSE(evt.HasListeners());
}

TEST(EventTest, CopyOfAnEventStartsWithoutListeners) {
    Event<> evt;
    int count = 0;
    evt.Add([&] { ++count; });
    Event<> copy(evt);
    copy();
    EXPECT_EQ(count, 0);
    EXPECT_TRUE(evt.HasListeners());
    EXPECT_FALSE(copy.HasListeners());
}

}  // namespace
